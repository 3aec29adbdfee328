<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EditWindow</name>
    <message>
        <source>Edit Record</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Set-Name</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Parent-Set</translation>
    </message>
    <message>
        <source>Title En</source>
        <translation>Titel (engl.)</translation>
    </message>
    <message>
        <source>Title Jp</source>
        <translation>Titel (jap.)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FavoritesWindow</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Remove the selected favorites</source>
        <translation>Die ausgewählten Favoriten entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Open the selected game&apos;s page on the information site chosen in the preferences</source>
        <translation>Die Seite des ausgewählten Spiels auf der in den Einstellungen gewählten Informationsseite öffnen</translation>
    </message>
    <message>
        <source>Info Site</source>
        <translation>Infoseite</translation>
    </message>
    <message>
        <source>Grow or shrink the window</source>
        <translation>Fenster vergrößern oder verkleinern</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vorlane Help</source>
        <translation>Vorlane-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Set-Name</translation>
    </message>
    <message>
        <source>Parent:</source>
        <translation>Parent-Set:</translation>
    </message>
    <message>
        <source>History and mameinfo text</source>
        <translation>History- und mameinfo-Text</translation>
    </message>
    <message>
        <source>Look up the set in the Parent field again</source>
        <translation>Das Set im Feld „Parent-Set“ erneut nachschlagen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern …</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Filter by set name or title</source>
        <translation>Nach Set-Name oder Titel filtern</translation>
    </message>
    <message>
        <source>Playable only</source>
        <translation>Nur spielbare</translation>
    </message>
    <message>
        <source>Show only the games the emulator&apos;s ROM check found everything for</source>
        <translation>Nur die Spiele zeigen, für die die ROM-Prüfung des Emulators alles gefunden hat</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Language of the title column</source>
        <translation>Sprache der Titelspalte</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Aspect ratio of the picture</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>Driver status</source>
        <translation>Treiberstatus</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Set-Name</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Parent-Set</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
</context>
<context>
    <name>MiniWindow</name>
    <message>
        <source>Set name</source>
        <translation>Set-Name</translation>
    </message>
    <message>
        <source>Back to the main window</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Start the typed set in the chosen emulator</source>
        <translation>Das eingegebene Set im gewählten Emulator starten</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Launch games using:</source>
        <translation>Spiele starten mit:</translation>
    </message>
    <message>
        <source>SDLMAME program:</source>
        <translation>SDLMAME-Programm:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>MAME OS X application:</source>
        <translation>MAME-OS-X-Programm:</translation>
    </message>
    <message>
        <source>MAME OS X identifier:</source>
        <translation>MAME-OS-X-Kennung:</translation>
    </message>
    <message>
        <source>MacMAME application:</source>
        <translation>MacMAME-Programm:</translation>
    </message>
    <message>
        <source>ROM folder:</source>
        <translation>ROM-Ordner:</translation>
    </message>
    <message>
        <source>Use this ROM folder: colour the rows by the files found and pass it to the emulator</source>
        <translation>Diesen ROM-Ordner verwenden: Zeilen nach den gefundenen Dateien einfärben und den Ordner an den Emulator übergeben</translation>
    </message>
    <message>
        <source>Snapshot folder:</source>
        <translation>Ordner der Schnappschüsse:</translation>
    </message>
    <message>
        <source>Title screen folder:</source>
        <translation>Ordner der Titelbilder:</translation>
    </message>
    <message>
        <source>Flyer folder:</source>
        <translation>Ordner der Flyer:</translation>
    </message>
    <message>
        <source>Picture folder:</source>
        <translation>Bilderordner:</translation>
    </message>
    <message>
        <source>No parent set&apos;s picture for a clone</source>
        <translation>Bei Klonen kein Bild des Parent-Sets</translation>
    </message>
    <message>
        <source>history.dat:</source>
        <translation>history.dat:</translation>
    </message>
    <message>
        <source>mameinfo.dat:</source>
        <translation>mameinfo.dat:</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>Programm zeigen</translation>
    </message>
    <message>
        <source>Show ROM</source>
        <translation>ROM zeigen</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Bild zeigen</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video output:</source>
        <translation>Videoausgabe:</translation>
    </message>
    <message>
        <source>Display mode:</source>
        <translation>Anzeigemodus:</translation>
    </message>
    <message>
        <source>Prescale:</source>
        <translation>Vorskalierung:</translation>
    </message>
    <message>
        <source>Maximize windows</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Uneven stretch</source>
        <translation>Ungleichmäßig strecken</translation>
    </message>
    <message>
        <source>Switch resolution</source>
        <translation>Auflösung umschalten</translation>
    </message>
    <message>
        <source>Wait for vertical sync</source>
        <translation>Auf vertikale Synchronisation warten</translation>
    </message>
    <message>
        <source>Multithreading</source>
        <translation>Multithreading</translation>
    </message>
    <message>
        <source>Frame skip:</source>
        <translation>Bilder überspringen:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spiegeln:</translation>
    </message>
    <message>
        <source>Bilinear filter</source>
        <translation>Bilinearer Filter</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Use effect</source>
        <translation>Effekt verwenden</translation>
    </message>
    <message>
        <source>Effect file:</source>
        <translation>Effektdatei:</translation>
    </message>
    <message>
        <source>Scale option:</source>
        <translation>Skalierungsoption:</translation>
    </message>
    <message>
        <source>Scale mode:</source>
        <translation>Skalierungsmodus:</translation>
    </message>
    <message>
        <source>Crop artwork</source>
        <translation>Artwork beschneiden</translation>
    </message>
    <message>
        <source>Backdrops</source>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Overlays</translation>
    </message>
    <message>
        <source>Bezels</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Antialiased vectors</source>
        <translation>Kantengeglättete Vektoren</translation>
    </message>
    <message>
        <source>Beam width:</source>
        <translation>Strahlbreite:</translation>
    </message>
    <message>
        <source>Vector flicker:</source>
        <translation>Vektorflimmern:</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation>Tonausgabe</translation>
    </message>
    <message>
        <source>Volume (dB):</source>
        <translation>Lautstärke (dB):</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Audio latency:</source>
        <translation>Audiolatenz:</translation>
    </message>
    <message>
        <source>Use samples</source>
        <translation>Samples verwenden</translation>
    </message>
    <message>
        <source>Record sound / movie</source>
        <translation>Ton / Film aufnehmen</translation>
    </message>
    <message>
        <source>WAV file name:</source>
        <translation>Name der WAV-Datei:</translation>
    </message>
    <message>
        <source>MNG file name:</source>
        <translation>Name der MNG-Datei:</translation>
    </message>
    <message>
        <source>AVI file name:</source>
        <translation>Name der AVI-Datei:</translation>
    </message>
    <message>
        <source>I/O Port</source>
        <translation>E/A-Anschluss</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Light gun</source>
        <translation>Lightgun</translation>
    </message>
    <message>
        <source>Offscreen reload</source>
        <translation>Nachladen außerhalb des Bildschirms</translation>
    </message>
    <message>
        <source>Steady key</source>
        <translation>Tasten gleichzeitig halten</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Logging:</source>
        <translation>Protokollierung:</translation>
    </message>
    <message>
        <source>BIOS:</source>
        <translation>BIOS:</translation>
    </message>
    <message>
        <source>Record / replay input</source>
        <translation>Eingaben aufnehmen / abspielen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Record file name:</source>
        <translation>Name der Aufnahmedatei:</translation>
    </message>
    <message>
        <source>Playback file:</source>
        <translation>Abspieldatei:</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Cheats</translation>
    </message>
    <message>
        <source>Skip game information</source>
        <translation>Spielinformationen überspringen</translation>
    </message>
    <message>
        <source>Automatic save state</source>
        <translation>Spielstand automatisch sichern</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Export list:</source>
        <translation>Liste exportieren:</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Unterstützung</translation>
    </message>
    <message>
        <source>Information site:</source>
        <translation>Informationsseite:</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Besuchen</translation>
    </message>
    <message>
        <source>Web page:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>Other site:</source>
        <translation>Andere Seite:</translation>
    </message>
    <message>
        <source>Download site:</source>
        <translation>Download-Seite:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Snapshots:</source>
        <translation>Schnappschüsse:</translation>
    </message>
    <message>
        <source>Title screens:</source>
        <translation>Titelbilder:</translation>
    </message>
    <message>
        <source>Flyers:</source>
        <translation>Flyer:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Fenster:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Window body:</source>
        <translation>Fensterinhalt:</translation>
    </message>
    <message>
        <source>Dark main window</source>
        <translation>Dunkles Hauptfenster</translation>
    </message>
    <message>
        <source>The main, preferences and record windows in the dark look of the other windows</source>
        <translation>Haupt-, Einstellungs- und Eintragsfenster im dunklen Aussehen der übrigen Fenster</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Table text:</source>
        <translation>Tabellentext:</translation>
    </message>
    <message>
        <source>Table text, ROM missing:</source>
        <translation>Tabellentext, ROM fehlt:</translation>
    </message>
    <message>
        <source>Table text, unpacked set:</source>
        <translation>Tabellentext, entpacktes Set:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Table font:</source>
        <translation>Tabellenschrift:</translation>
    </message>
    <message>
        <source>The face of the game table (Edit &gt; Show Fonts chooses it)</source>
        <translation>Die Schrift der Spieletabelle (Bearbeiten &gt; Schriften zeigen wählt sie)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Log text:</source>
        <translation>Protokolltext:</translation>
    </message>
    <message>
        <source>Log background:</source>
        <translation>Protokollhintergrund:</translation>
    </message>
    <message>
        <source>Category files:</source>
        <translation>Kategoriedateien:</translation>
    </message>
    <message>
        <source>The emulator&apos;s categorypath (its ui.ini)</source>
        <translation>Der categorypath des Emulators (aus seiner ui.ini)</translation>
    </message>
    <message>
        <source>The folder of catver.ini, nplayers.ini and the folder-format category files (genre.ini, series.ini, …) the filter panel reads; empty for the emulator&apos;s own categorypath</source>
        <translation>Der Ordner von catver.ini, nplayers.ini und den Kategoriedateien im Ordnerformat (genre.ini, series.ini, …), die der Filterbereich liest; leer für den eigenen categorypath des Emulators</translation>
    </message>
    <message>
        <source>Take every art folder the emulator&apos;s own ui.ini and mame.ini name (folders already set are kept)</source>
        <translation>Alle Artwork-Ordner übernehmen, die ui.ini und mame.ini des Emulators nennen (bereits festgelegte Ordner bleiben erhalten)</translation>
    </message>
    <message>
        <source>Find Picture Folders</source>
        <translation>Bilderordner suchen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Record</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove Records</source>
        <translation>Einträge entfernen</translation>
    </message>
</context>
<context>
    <name>SoftwareWindow</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>List:</source>
        <translation>Liste:</translation>
    </message>
    <message>
        <source>Software list</source>
        <translation>Softwareliste</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Filter by name or title</source>
        <translation>Nach Name oder Titel filtern</translation>
    </message>
    <message>
        <source>Available only</source>
        <translation>Nur verfügbare</translation>
    </message>
    <message>
        <source>Usage and history</source>
        <translation>Benutzung und History</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>Let the emulator check the files of this list&apos;s software (-verifysoftlist)</source>
        <translation>Den Emulator die Dateien der Software dieser Liste prüfen lassen (-verifysoftlist)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run On…</source>
        <translation>Starten auf …</translation>
    </message>
    <message>
        <source>Choose the machine that runs the selected software</source>
        <translation>Die Maschine wählen, die die ausgewählte Software ausführt</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>UtilityWindow</name>
    <message>
        <source>Utility</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Quelldateien</translation>
    </message>
    <message>
        <source>-listxml output:</source>
        <translation>-listxml-Ausgabe:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>mame32jp.lst:</source>
        <translation>mame32jp.lst:</translation>
    </message>
    <message>
        <source>Import from Emulator…</source>
        <translation>Aus dem Emulator importieren …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert…</source>
        <translation>Umwandeln …</translation>
    </message>
    <message>
        <source>Convert builds a new catalogue file from a saved -listxml output and mame32jp.lst.
Import runs the emulator&apos;s -listxml and installs the result as the game catalogue.</source>
        <translation>„Umwandeln“ erstellt aus einer gespeicherten -listxml-Ausgabe und mame32jp.lst eine neue Katalogdatei.
„Importieren“ führt -listxml des Emulators aus und übernimmt das Ergebnis als Spielekatalog.</translation>
    </message>
    <message>
        <source>ROM Existence</source>
        <translation>ROM-Bestand</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>-listfull output:</source>
        <translation>-listfull-Ausgabe:</translation>
    </message>
    <message>
        <source>ROMs folder:</source>
        <translation>ROM-Ordner:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Bericht speichern …</translation>
    </message>
    <message>
        <source>ROM existence report</source>
        <translation>Bericht über den ROM-Bestand</translation>
    </message>
    <message>
        <source>ROM Separation</source>
        <translation>ROM-Trennung</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Move to folder:</source>
        <translation>Verschieben nach:</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>ROM separation list</source>
        <translation>Liste der ROM-Trennung</translation>
    </message>
    <message>
        <source>Verifyroms</source>
        <translation>Verifyroms</translation>
    </message>
    <message>
        <source>-verifyroms output:</source>
        <translation>-verifyroms-Ausgabe:</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Launch Script</source>
        <translation>Startskript</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Emulator:</source>
        <translation>Emulator:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Emulator programs (from the preferences)</source>
        <translation>Emulatorprogramme (aus den Einstellungen)</translation>
    </message>
    <message>
        <source>SDLMAME:</source>
        <translation>SDLMAME:</translation>
    </message>
    <message>
        <source>MAME OS X:</source>
        <translation>MAME OS X:</translation>
    </message>
    <message>
        <source>MacMAME:</source>
        <translation>MacMAME:</translation>
    </message>
    <message>
        <source>The script starts the game selected in the game table.</source>
        <translation>Das Skript startet das in der Spieletabelle ausgewählte Spiel.</translation>
    </message>
    <message>
        <source>Make Script…</source>
        <translation>Skript erstellen …</translation>
    </message>
</context>
<context>
    <name>vorlane::Application</name>
    <message>
        <source>The ROM check was cancelled.</source>
        <translation>Die ROM-Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Gefiltert</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Quit Vorlane</source>
        <translation>Vorlane beenden</translation>
    </message>
    <message>
        <source>Check ROMs</source>
        <translation>ROMs prüfen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Mini Window</source>
        <translation>Minifenster</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>Protokollfenster</translation>
    </message>
    <message>
        <source>Favorites Window</source>
        <translation>Favoritenfenster</translation>
    </message>
    <message>
        <source>Help Window</source>
        <translation>Hilfefenster</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Fensteranordnung zurücksetzen</translation>
    </message>
    <message>
        <source>About Vorlane</source>
        <translation>Über Vorlane</translation>
    </message>
    <message>
        <source>Version %1
A front end for the MAME arcade emulator.</source>
        <translation>Version %1
Eine Oberfläche für den Arcade-Emulator MAME.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <translation>Die Änderungen konnten beim Beenden nicht gespeichert werden. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Software for this system…</source>
        <translation>Software für dieses System …</translation>
    </message>
    <message>
        <source>Vorlane Help</source>
        <translation>Vorlane-Hilfe</translation>
    </message>
</context>
<context>
    <name>vorlane::AtomicFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Die Datei ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>vorlane::CatalogueBuilderController</name>
    <message>
        <source>Install the imported catalogue?</source>
        <translation>Den importierten Katalog übernehmen?</translation>
    </message>
    <message>
        <source>%1 games were read from the emulator. They replace the game catalogue at %2.</source>
        <translation>Aus dem Emulator wurden %1 Spiele gelesen. Sie ersetzen den Spielekatalog in %2.</translation>
    </message>
    <message>
        <source>%1 games were read from the emulator. They become the game catalogue at %2.</source>
        <translation>Aus dem Emulator wurden %1 Spiele gelesen. Sie werden zum Spielekatalog in %2.</translation>
    </message>
    <message>
        <source> Unsaved changes to the game catalogue are lost.</source>
        <translation> Nicht gespeicherte Änderungen am Spielekatalog gehen verloren.</translation>
    </message>
    <message>
        <source>Save XMLlist file</source>
        <translation>XML-Liste speichern</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vorlane::CatalogueFile</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it declares the encoding %1, which cannot be read</source>
        <translation>sie gibt die Kodierung %1 an, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>it is not valid %1 text</source>
        <translation>sie ist kein gültiger %1-Text</translation>
    </message>
    <message>
        <source>it is not a well-formed XML file (%1 at byte %2)</source>
        <translation>sie ist keine wohlgeformte XML-Datei (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>its document type declares entities of its own, which a catalogue file never does</source>
        <translation>ihr Dokumenttyp deklariert eigene Entitäten, was eine Katalogdatei nie tut</translation>
    </message>
    <message>
        <source>it is not a catalogue file (its root element is &lt;%1&gt;, not &lt;database&gt;)</source>
        <translation>sie ist keine Katalogdatei (ihr Wurzelelement ist &lt;%1&gt;, nicht &lt;database&gt;)</translation>
    </message>
    <message>
        <source>it holds text that is not valid UTF-8</source>
        <translation>sie enthält Text, der kein gültiges UTF-8 ist</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>vorlane::CatalogueStore</name>
    <message>
        <source>No catalogue file is open.</source>
        <translation>Es ist keine Katalogdatei geöffnet.</translation>
    </message>
    <message>
        <source>The catalogue file “%1” could not be read when it was opened, so it is not overwritten.</source>
        <translation>Die Katalogdatei „%1“ konnte beim Öffnen nicht gelesen werden und wird daher nicht überschrieben.</translation>
    </message>
    <message>
        <source>The catalogue could not be saved to “%1”: another program is writing it.</source>
        <translation>Der Katalog konnte nicht in „%1“ gespeichert werden: Ein anderes Programm schreibt gerade in die Datei.</translation>
    </message>
    <message>
        <source>The catalogue file “%1” was changed by another program since it was read, so it is not overwritten; reopen it to see that catalogue.</source>
        <translation>Die Katalogdatei „%1“ wurde seit dem Lesen von einem anderen Programm geändert und wird daher nicht überschrieben; öffnen Sie sie erneut, um diesen Katalog zu sehen.</translation>
    </message>
    <message>
        <source>The catalogue could not be saved to “%1”: %2.</source>
        <translation>Der Katalog konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The catalogue file “%1” could not be read: %2.</source>
        <translation>Die Katalogdatei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>vorlane::CatalogueSummary</name>
    <message>
        <source>%1 game</source>
        <translation>%1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>%1 of %2 game</source>
        <translation>%1 von %2 Spiel</translation>
    </message>
    <message>
        <source>%1 of %2 games</source>
        <translation>%1 von %2 Spielen</translation>
    </message>
    <message>
        <source>%1 playable</source>
        <translation>%1 spielbar</translation>
    </message>
    <message>
        <source>no Japanese titles</source>
        <translation>keine japanischen Titel</translation>
    </message>
    <message>
        <source>The language of the title column.</source>
        <translation>Die Sprache der Titelspalte.</translation>
    </message>
    <message>
        <source>The language of the title column. This catalogue has no Japanese titles (it was built without a mame32jp.lst), so Title Jp shows the English titles.</source>
        <translation>Die Sprache der Titelspalte. Dieser Katalog hat keine japanischen Titel (er wurde ohne mame32jp.lst erstellt), daher zeigt „Titel (jap.)“ die englischen Titel.</translation>
    </message>
</context>
<context>
    <name>vorlane::CommandLine</name>
    <message>
        <source>No rotation</source>
        <translation>Keine Drehung</translation>
    </message>
    <message>
        <source>Game orientation</source>
        <translation>Ausrichtung des Spiels</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>No flip</source>
        <translation>Nicht spiegeln</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X spiegeln</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y spiegeln</translation>
    </message>
    <message>
        <source>Flip X and Y</source>
        <translation>X und Y spiegeln</translation>
    </message>
    <message>
        <source>No logging</source>
        <translation>Keine Protokollierung</translation>
    </message>
    <message>
        <source>Emulator setting</source>
        <translation>Einstellung des Emulators</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>OS log</source>
        <translation>Systemprotokoll</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Set-Name</translation>
    </message>
    <message>
        <source>English title</source>
        <translation>Englischer Titel</translation>
    </message>
    <message>
        <source>Japanese title</source>
        <translation>Japanischer Titel</translation>
    </message>
</context>
<context>
    <name>vorlane::DividerGrip</name>
    <message>
        <source>Drag to resize the picture pane</source>
        <translation>Ziehen, um die Größe des Bildbereichs zu ändern</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorFavorites</name>
    <message>
        <source>line %1: the last entry is cut short (%2 of %3 lines)</source>
        <translation>Zeile %1: Der letzte Eintrag ist unvollständig (%2 von %3 Zeilen)</translation>
    </message>
    <message>
        <source>line %1: longer than the emulator reads (%2 bytes at most)</source>
        <translation>Zeile %1: länger, als der Emulator liest (höchstens %2 Byte)</translation>
    </message>
    <message>
        <source>line %1: unknown driver “%2”</source>
        <translation>Zeile %1: unbekannter Treiber „%2“</translation>
    </message>
    <message>
        <source>%1 kept changing while it was written</source>
        <translation>%1 hat sich beim Schreiben immer wieder geändert</translation>
    </message>
    <message>
        <source>1 favorite added</source>
        <translation>1 Favorit hinzugefügt</translation>
    </message>
    <message>
        <source>%1 favorites added</source>
        <translation>%1 Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>1 already there</source>
        <translation>1 bereits vorhanden</translation>
    </message>
    <message>
        <source>%1 already there</source>
        <translation>%1 bereits vorhanden</translation>
    </message>
    <message>
        <source>1 software entry left out</source>
        <translation>1 Software-Eintrag ausgelassen</translation>
    </message>
    <message>
        <source>%1 software entries left out</source>
        <translation>%1 Software-Einträge ausgelassen</translation>
    </message>
    <message>
        <source> (Vorlane&apos;s favorites hold machines)</source>
        <translation> (Vorlanes Favoriten enthalten nur Maschinen)</translation>
    </message>
    <message>
        <source>1 entry that is no game of the list</source>
        <translation>1 Eintrag, der kein Spiel der Liste ist</translation>
    </message>
    <message>
        <source>%1 entries that are no games of the list</source>
        <translation>%1 Einträge, die keine Spiele der Liste sind</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 nach %2.</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorFavoritesController</name>
    <message>
        <source>Import the Emulator’s Favorites</source>
        <translation>Favoriten des Emulators importieren</translation>
    </message>
    <message>
        <source>Export to the Emulator’s Favorites</source>
        <translation>In die Favoriten des Emulators exportieren</translation>
    </message>
    <message>
        <source>The emulator&apos;s favorites.ini</source>
        <translation>favorites.ini des Emulators</translation>
    </message>
    <message>
        <source>The emulator&apos;s favorites could not be read.</source>
        <translation>Die Favoriten des Emulators konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The emulator&apos;s favorites were imported.</source>
        <translation>Die Favoriten des Emulators wurden importiert.</translation>
    </message>
    <message>
        <source>The emulator&apos;s favorites could not be written.</source>
        <translation>Die Favoriten des Emulators konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The favorites were exported to the emulator&apos;s.</source>
        <translation>Die Favoriten wurden in die des Emulators exportiert.</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorPaths</name>
    <message>
        <source>%1 has no readable Contents/Info.plist.</source>
        <translation>%1 hat keine lesbare Contents/Info.plist.</translation>
    </message>
    <message>
        <source>%1: Contents/Info.plist names no executable (CFBundleExecutable).</source>
        <translation>%1: Contents/Info.plist nennt kein ausführbares Programm (CFBundleExecutable).</translation>
    </message>
    <message>
        <source>%1: its executable Contents/MacOS/%2 is missing or not executable.</source>
        <translation>%1: das Programm Contents/MacOS/%2 fehlt oder ist nicht ausführbar.</translation>
    </message>
    <message>
        <source>No program is chosen.</source>
        <translation>Es ist kein Programm gewählt.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a program.</source>
        <translation>%1 ist ein Ordner, kein Programm.</translation>
    </message>
    <message>
        <source>%1 is not executable.</source>
        <translation>%1 ist nicht ausführbar.</translation>
    </message>
    <message>
        <source>Please select the execution file and preserve path.</source>
        <translation>Bitte wählen Sie die ausführbare Datei, damit ihr Pfad gespeichert wird.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>The execution file of SDLMAME is not found.</source>
        <translation>Die ausführbare Datei von SDLMAME wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The execution file of MAME OS X is not found.</source>
        <translation>Die ausführbare Datei von MAME OS X wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The execution file of MacMAME is not found.</source>
        <translation>Die ausführbare Datei von MacMAME wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>MacMAME was not able to launch it.</source>
        <translation>MacMAME konnte es nicht starten.</translation>
    </message>
    <message>
        <source>ROM is not found or ROM directory is wrong.
~/Documents/MacMAME User Data/ROMs</source>
        <translation>Das ROM wurde nicht gefunden, oder der ROM-Ordner ist falsch.
~/Documents/MacMAME User Data/ROMs</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorRunner</name>
    <message>
        <source>Problem generation in MAME.
terminationStatus %1</source>
        <translation>Problem in MAME.
Exit-Status %1</translation>
    </message>
    <message>
        <source>Please refer to &apos;Log&apos; for details.</source>
        <translation>Einzelheiten stehen im Protokoll.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorTask</name>
    <message>
        <source>The emulator was stopped by signal %1.</source>
        <translation>Der Emulator wurde durch Signal %1 beendet.</translation>
    </message>
</context>
<context>
    <name>vorlane::ExistenceReportController</name>
    <message>
        <source>Save Report file</source>
        <translation>Berichtsdatei speichern</translation>
    </message>
    <message>
        <source>ROM Existence Report.txt</source>
        <translation>ROM-Bestandsbericht.txt</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Existence</source>
        <translation>Vorhanden</translation>
    </message>
</context>
<context>
    <name>vorlane::FavoritesFile</name>
    <message>
        <source>Could not write %1 - the folder %2 could not be created</source>
        <translation>%1 konnte nicht geschrieben werden – der Ordner %2 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Could not write %1 - another program (process %2 on %3) keeps it locked; if none is running, remove %4</source>
        <translation>%1 konnte nicht geschrieben werden – ein anderes Programm (Prozess %2 auf %3) hält die Datei gesperrt; läuft keines, entfernen Sie %4</translation>
    </message>
    <message>
        <source>Could not write %1 - another program keeps it locked (%2)</source>
        <translation>%1 konnte nicht geschrieben werden – ein anderes Programm hält die Datei gesperrt (%2)</translation>
    </message>
    <message>
        <source>The favorites could not be turned into a property list.</source>
        <translation>Die Favoriten konnten nicht in eine Property-Liste umgewandelt werden.</translation>
    </message>
    <message>
        <source>Could not move the unreadable favorites file %1 aside to %2 - %3</source>
        <translation>Die unlesbare Favoritendatei %1 konnte nicht nach %2 verschoben werden – %3</translation>
    </message>
    <message>
        <source>Could not write %1 - %2</source>
        <translation>%1 konnte nicht geschrieben werden – %2</translation>
    </message>
</context>
<context>
    <name>vorlane::FavoritesTableModel</name>
    <message>
        <source>Title Jp</source>
        <translation>Titel (jap.)</translation>
    </message>
    <message>
        <source>Title En</source>
        <translation>Titel (engl.)</translation>
    </message>
</context>
<context>
    <name>vorlane::FavoritesWindowController</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>The favorites could not be read.</source>
        <translation>Die Favoriten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1

The list starts empty. The file is kept: before the list is next saved, it is moved to %2.</source>
        <translation>%1

Die Liste beginnt leer. Die Datei bleibt erhalten: Bevor die Liste das nächste Mal gespeichert wird, wird sie nach %2 verschoben.</translation>
    </message>
    <message>
        <source>%1

The list starts empty. The file is left as it is.</source>
        <translation>%1

Die Liste beginnt leer. Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The favorites could not be saved.</source>
        <translation>Die Favoriten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not save favorites while quitting. Quit anyway?</source>
        <translation>Die Favoriten konnten beim Beenden nicht gespeichert werden. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Last played: never</source>
        <translation>Zuletzt gespielt: nie</translation>
    </message>
    <message>
        <source>Last played: %1 (%2)</source>
        <translation>Zuletzt gespielt: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>vorlane::FilterPanelController</name>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filter zeigen</translation>
    </message>
    <message>
        <source>Save View…</source>
        <translation>Ansicht speichern …</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>Ansicht löschen</translation>
    </message>
    <message>
        <source>Name of the view</source>
        <translation>Ansichtsname</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Ansicht speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Show all games</source>
        <translation>Alle Spiele zeigen</translation>
    </message>
    <message>
        <source>Not known until the catalogue is imported again</source>
        <translation>Unbekannt, bis der Katalog erneut importiert wird</translation>
    </message>
    <message>
        <source>Not known here</source>
        <translation>Hier nicht bekannt</translation>
    </message>
    <message>
        <source>From-to, e.g. 1980-1989</source>
        <translation>Von–bis, z. B. 1980-1989</translation>
    </message>
    <message>
        <source>Years from-to</source>
        <translation>Jahre von–bis</translation>
    </message>
    <message>
        <source>Category files: the emulator&apos;s categorypath</source>
        <translation>Kategoriedateien: der categorypath des Emulators</translation>
    </message>
    <message>
        <source>Category files: %1</source>
        <translation>Kategoriedateien: %1</translation>
    </message>
    <message>
        <source> (not known)</source>
        <translation> (unbekannt)</translation>
    </message>
    <message>
        <source> • %1 chosen</source>
        <translation> • %1 gewählt</translation>
    </message>
    <message>
        <source>%1 of %2 games shown</source>
        <translation>%1 von %2 Spielen angezeigt</translation>
    </message>
    <message>
        <source>Parents only</source>
        <translation>Nur Parent-Sets</translation>
    </message>
    <message>
        <source>Files present</source>
        <translation>Dateien vorhanden</translation>
    </message>
    <message>
        <source>Playable (ROM check)</source>
        <translation>Spielbar (ROM-Prüfung)</translation>
    </message>
    <message>
        <source>Arcade (takes coins)</source>
        <translation>Arcade (mit Münzeinwurf)</translation>
    </message>
    <message>
        <source>Software-list systems</source>
        <translation>Systeme mit Softwareliste</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Kürzlich hinzugefügt</translation>
    </message>
    <message>
        <source>BIOS sets</source>
        <translation>BIOS-Sets</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mechanisch</translation>
    </message>
    <message>
        <source>Screenless</source>
        <translation>Ohne Bildschirm</translation>
    </message>
    <message>
        <source>Needing a CHD</source>
        <translation>Mit CHD-Bedarf</translation>
    </message>
    <message>
        <source>Needing samples</source>
        <translation>Mit Sample-Bedarf</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Nur für Erwachsene</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Nur zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Find a %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>Chosen in the preferences, on the General page</source>
        <translation>In den Einstellungen auf der Seite „Allgemein“ gewählt</translation>
    </message>
</context>
<context>
    <name>vorlane::GameCommands</name>
    <message>
        <source>Random Pick</source>
        <translation>Zufallsauswahl</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Zum Anfang blättern</translation>
    </message>
    <message>
        <source>Scroll to End</source>
        <translation>Zum Ende blättern</translation>
    </message>
</context>
<context>
    <name>vorlane::GameFilter</name>
    <message>
        <source>Files present</source>
        <translation>Dateien vorhanden</translation>
    </message>
    <message>
        <source>Playable (ROM check)</source>
        <translation>Spielbar (ROM-Prüfung)</translation>
    </message>
    <message>
        <source>Driver status</source>
        <translation>Treiberstatus</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Parent-Set</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mechanisch</translation>
    </message>
    <message>
        <source>Screenless</source>
        <translation>Ohne Bildschirm</translation>
    </message>
    <message>
        <source>Needs CHD</source>
        <translation>Braucht CHD</translation>
    </message>
    <message>
        <source>Needs samples</source>
        <translation>Braucht Samples</translation>
    </message>
    <message>
        <source>Takes coins</source>
        <translation>Mit Münzeinwurf</translation>
    </message>
    <message>
        <source>Software-list system</source>
        <translation>System mit Softwareliste</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Kürzlich hinzugefügt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Nur für Erwachsene</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Control type</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Arcade games: working parents</source>
        <translation>Arcade-Spiele: funktionierende Parent-Sets</translation>
    </message>
    <message>
        <source>Consoles and computers</source>
        <translation>Konsolen und Computer</translation>
    </message>
    <message>
        <source>Recently played</source>
        <translation>Kürzlich gespielt</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Am häufigsten gespielt</translation>
    </message>
</context>
<context>
    <name>vorlane::GameTableController</name>
    <message>
        <source>There are no games in the catalogue yet.

Vorlane builds it from the games the installed emulator knows. The same import is in the Utility window (Window &gt; Utility), on its Catalogue tab.</source>
        <translation>Der Katalog enthält noch keine Spiele.

Vorlane erstellt ihn aus den Spielen, die der installierte Emulator kennt. Derselbe Import findet sich im Werkzeugfenster (Fenster &gt; Werkzeuge) auf der Registerkarte „Katalog“.</translation>
    </message>
    <message>
        <source>Import from the emulator…</source>
        <translation>Aus dem Emulator importieren …</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
</context>
<context>
    <name>vorlane::GameTableModel</name>
    <message>
        <source>Set name</source>
        <translation>Set-Name</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Parent-Set</translation>
    </message>
    <message>
        <source>Title En</source>
        <translation>Titel (engl.)</translation>
    </message>
    <message>
        <source>Title Jp</source>
        <translation>Titel (jap.)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>Spielbar</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>The emulator&apos;s ROM check found what this set needs</source>
        <translation>Die ROM-Prüfung des Emulators hat alles gefunden, was dieses Set braucht</translation>
    </message>
    <message>
        <source>The emulator&apos;s ROM check did not find what this set needs</source>
        <translation>Die ROM-Prüfung des Emulators hat nicht alles gefunden, was dieses Set braucht</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Play count</source>
        <translation>Wie oft gespielt</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Spielzeit</translation>
    </message>
</context>
<context>
    <name>vorlane::HelpWindowController</name>
    <message>
        <source>Vorlane Help</source>
        <translation>Vorlane-Hilfe</translation>
    </message>
</context>
<context>
    <name>vorlane::HistoryLookup</name>
    <message>
        <source>%1  could not be read (%2).</source>
        <translation>%1  konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1  is not well-formed XML (%2 at line %3).</source>
        <translation>%1  ist kein wohlgeformtes XML (%2 in Zeile %3).</translation>
    </message>
</context>
<context>
    <name>vorlane::HistoryWindowController</name>
    <message>
        <source>History Window</source>
        <translation>History-Fenster</translation>
    </message>
    <message>
        <source>Look Up History</source>
        <translation>History nachschlagen</translation>
    </message>
</context>
<context>
    <name>vorlane::HudWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
</context>
<context>
    <name>vorlane::InfoCommandsController</name>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Run Command</source>
        <translation>Befehl ausführen</translation>
    </message>
    <message>
        <source>Export List…</source>
        <translation>Liste exportieren …</translation>
    </message>
    <message>
        <source>Verify ROMs</source>
        <translation>ROMs prüfen</translation>
    </message>
    <message>
        <source>Verify Samples</source>
        <translation>Samples prüfen</translation>
    </message>
    <message>
        <source>List ROMs</source>
        <translation>ROMs auflisten</translation>
    </message>
    <message>
        <source>List Samples</source>
        <translation>Samples auflisten</translation>
    </message>
    <message>
        <source>List Clones</source>
        <translation>Klone auflisten</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Aufruf zeigen</translation>
    </message>
</context>
<context>
    <name>vorlane::LaunchController</name>
    <message>
        <source>Open ROM File…</source>
        <translation>ROM-Datei öffnen …</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>Programm zeigen</translation>
    </message>
    <message>
        <source>Show ROM</source>
        <translation>ROM zeigen</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Bild zeigen</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>%1 cannot be shown.</source>
        <translation>%1 kann nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>No file manager answered: install one (for example Nautilus, Thunar or PCManFM) to show files from here.</source>
        <translation>Kein Dateimanager hat reagiert: Installieren Sie einen (zum Beispiel Nautilus, Thunar oder PCManFM), um Dateien von hier aus zu zeigen.</translation>
    </message>
    <message>
        <source>No folder is set for it in the preferences.</source>
        <translation>In den Einstellungen ist dafür kein Ordner festgelegt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Das Programm</translation>
    </message>
    <message>
        <source>Nothing exists at %1.</source>
        <translation>Unter %1 gibt es nichts.</translation>
    </message>
</context>
<context>
    <name>vorlane::LaunchFailure</name>
    <message>
        <source>1 ROM file not found</source>
        <translation>1 ROM-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1 ROM files not found</source>
        <translation>%1 ROM-Dateien nicht gefunden</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
</context>
<context>
    <name>vorlane::LaunchPlan</name>
    <message>
        <source>The ROM archive %1.zip is not in %2/ROMs.</source>
        <translation>Das ROM-Archiv %1.zip ist nicht in %2/ROMs.</translation>
    </message>
    <message>
        <source>Software from the software lists is launched with SDL MAME only.</source>
        <translation>Software aus den Softwarelisten wird nur mit SDL MAME gestartet.</translation>
    </message>
</context>
<context>
    <name>vorlane::LogPane</name>
    <message>
        <source>The log&apos;s temporary file in %1 could not be written, and the window no longer holds the run&apos;s first lines.</source>
        <translation>Die temporäre Datei des Protokolls in %1 konnte nicht geschrieben werden, und das Fenster enthält die ersten Zeilen des Laufs nicht mehr.</translation>
    </message>
</context>
<context>
    <name>vorlane::LogWindowController</name>
    <message>
        <source>Save Log…</source>
        <translation>Protokoll speichern …</translation>
    </message>
    <message>
        <source>Bring Log to Front</source>
        <translation>Protokoll nach vorn holen</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Log output.txt</source>
        <translation>Protokollausgabe.txt</translation>
    </message>
    <message>
        <source>The log could not be saved to %1.</source>
        <translation>Das Protokoll konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>vorlane::MachineFactsTable</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The machine facts file “%1” could not be read: %2.</source>
        <translation>Die Datei der Maschinendaten „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The machine facts file “%1” could not be read (%2); it was moved to “%3”.</source>
        <translation>Die Datei der Maschinendaten „%1“ konnte nicht gelesen werden (%2); sie wurde nach „%3“ verschoben.</translation>
    </message>
    <message>
        <source>The machine facts file “%1” could not be read (%2).</source>
        <translation>Die Datei der Maschinendaten „%1“ konnte nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>vorlane::MainSplitBody</name>
    <message>
        <source>Collapse or expand the picture pane</source>
        <translation>Bildbereich ein- oder ausklappen</translation>
    </message>
    <message>
        <source>Picture pane</source>
        <translation>Bildbereich</translation>
    </message>
</context>
<context>
    <name>vorlane::MainWindowController</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Game &gt; Look Up History shows the selected game&apos;s history here.</source>
        <translation>Spiel &gt; History nachschlagen zeigt hier die History des ausgewählten Spiels.</translation>
    </message>
    <message>
        <source>Mameinfo</source>
        <translation>Mameinfo</translation>
    </message>
    <message>
        <source>Its mameinfo entry appears here.</source>
        <translation>Sein mameinfo-Eintrag erscheint hier.</translation>
    </message>
    <message>
        <source>No history.dat or mameinfo.dat file is set.

Choose them in the preferences, on the General page (the history.dat and mameinfo.dat fields). Game &gt; Look Up History then shows the selected game&apos;s entries here.</source>
        <translation>Es ist keine history.dat- oder mameinfo.dat-Datei festgelegt.

Wählen Sie sie in den Einstellungen auf der Seite „Allgemein“ (Felder history.dat und mameinfo.dat). Spiel &gt; History nachschlagen zeigt dann hier die Einträge des ausgewählten Spiels.</translation>
    </message>
    <message>
        <source>Open Preferences…</source>
        <translation>Einstellungen öffnen …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Edit Record…</source>
        <translation>Eintrag bearbeiten …</translation>
    </message>
    <message>
        <source>Remove Record…</source>
        <translation>Eintrag entfernen …</translation>
    </message>
    <message>
        <source>Show Fonts</source>
        <translation>Schriften zeigen</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Collapse First Split</source>
        <translation>Erste Teilung einklappen</translation>
    </message>
    <message>
        <source>Hide Middle Split</source>
        <translation>Mittlere Teilung ausblenden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
</context>
<context>
    <name>vorlane::MappedFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 (%2 MB; at most %3 MB)</source>
        <translation>%1 (%2 MB; höchstens %3 MB)</translation>
    </message>
    <message>
        <source>it became shorter while it was read</source>
        <translation>sie wurde beim Lesen kürzer</translation>
    </message>
</context>
<context>
    <name>vorlane::MiniWindowController</name>
    <message>
        <source>“%1” is not a set of the game list.</source>
        <translation>„%1“ ist kein Set der Spieleliste.</translation>
    </message>
    <message>
        <source>Type a set name as the game table&apos;s Set name column shows it (for example pacman); Window &gt; Main Window brings the table back to look for it.</source>
        <translation>Geben Sie einen Set-Namen so ein, wie ihn die Spalte „Set-Name“ der Spieletabelle zeigt (zum Beispiel pacman); Fenster &gt; Hauptfenster holt die Tabelle zum Nachsehen zurück.</translation>
    </message>
</context>
<context>
    <name>vorlane::OptionTranslator</name>
    <message>
        <source>%1 is not an executable program.</source>
        <translation>%1 ist kein ausführbares Programm.</translation>
    </message>
    <message>
        <source>%1 could not be started to learn its options.</source>
        <translation>%1 konnte nicht gestartet werden, um seine Optionen zu erfahren.</translation>
    </message>
    <message>
        <source>%1 named no options.</source>
        <translation>%1 hat keine Optionen genannt.</translation>
    </message>
</context>
<context>
    <name>vorlane::PictureAreaController</name>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Show the next picture folder: snapshots, title screens, flyers</source>
        <translation>Den nächsten Bilderordner zeigen: Schnappschüsse, Titelbilder, Flyer</translation>
    </message>
</context>
<context>
    <name>vorlane::PictureKinds</name>
    <message>
        <source>Snapshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Title Screen</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Flyer</source>
        <translation>Flyer</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>Marquee</translation>
    </message>
    <message>
        <source>Artwork Preview</source>
        <translation>Artwork-Vorschau</translation>
    </message>
    <message>
        <source>Boss</source>
        <translation>Boss</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Abspann</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punktestände</translation>
    </message>
    <message>
        <source>Select Screen</source>
        <translation>Auswahlbildschirm</translation>
    </message>
    <message>
        <source>Versus</source>
        <translation>Versus</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>vorlane::PictureLoader</name>
    <message>
        <source>No file at %1</source>
        <translation>Keine Datei unter %1</translation>
    </message>
    <message>
        <source>The picture file %1 is empty</source>
        <translation>Die Bilddatei %1 ist leer</translation>
    </message>
    <message>
        <source>The picture %1 is too large to show (%2 x %3 pixels)</source>
        <translation>Das Bild %1 ist zu groß zum Anzeigen (%2 × %3 Pixel)</translation>
    </message>
    <message>
        <source>Could not read the picture %1: %2</source>
        <translation>Das Bild %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The picture %1 is empty</source>
        <translation>Das Bild %1 ist leer</translation>
    </message>
</context>
<context>
    <name>vorlane::PictureRule</name>
    <message>
        <source>Snapshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Title Snapshot</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Game Flyer</source>
        <translation>Flyer</translation>
    </message>
</context>
<context>
    <name>vorlane::Platform</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove selected data?</source>
        <translation>Die ausgewählten Daten entfernen?</translation>
    </message>
    <message>
        <source>If you stop processing, please choose Cancel.</source>
        <translation>Wählen Sie „Abbrechen“, um den Vorgang nicht auszuführen.</translation>
    </message>
    <message>
        <source>%1 will be removed. %2</source>
        <translation>%1 wird entfernt. %2</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>The page cannot be opened.</source>
        <translation>Die Seite kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No web browser answered: install one (for example Firefox or Chromium) to open web pages from here. The address: %1</source>
        <translation>Kein Webbrowser hat reagiert: Installieren Sie einen (zum Beispiel Firefox oder Chromium), um Webseiten von hier aus zu öffnen. Die Adresse: %1</translation>
    </message>
</context>
<context>
    <name>vorlane::PlayFigures</name>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 in all, last on %3</source>
        <translation>%1, insgesamt %2, zuletzt am %3</translation>
    </message>
</context>
<context>
    <name>vorlane::PlayHistory</name>
    <message>
        <source>The play history could not be opened</source>
        <translation>Der Spielverlauf konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The play history “%1” is not a file.</source>
        <translation>Der Spielverlauf „%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>The play history could not be read</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The damaged play history “%1” could not be moved aside.</source>
        <translation>Der beschädigte Spielverlauf „%1“ konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The play history “%1” can only be read.</source>
        <translation>Der Spielverlauf „%1“ kann nur gelesen werden.</translation>
    </message>
    <message>
        <source>The play history could not be updated</source>
        <translation>Der Spielverlauf konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>The play history could not be repaired</source>
        <translation>Der Spielverlauf konnte nicht repariert werden</translation>
    </message>
    <message>
        <source>The session could not be recorded</source>
        <translation>Die Sitzung konnte nicht aufgezeichnet werden</translation>
    </message>
    <message>
        <source>The session could not be completed</source>
        <translation>Die Sitzung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>The play history could not be changed</source>
        <translation>Der Spielverlauf konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The play history could not be read: %1</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>vorlane::PlayHistoryController</name>
    <message>
        <source>Forget Play History</source>
        <translation>Spielverlauf vergessen</translation>
    </message>
    <message>
        <source>Forget All Play History…</source>
        <translation>Gesamten Spielverlauf vergessen …</translation>
    </message>
    <message>
        <source>The play history could not be read.</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It was moved to “%1” and a new one was started.</source>
        <translation>Er wurde nach „%1“ verschoben und ein neuer begonnen.</translation>
    </message>
    <message>
        <source>The play history could not be written: %1</source>
        <translation>Der Spielverlauf konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Forget the play history of “%1”?</source>
        <translation>Den Spielverlauf von „%1“ vergessen?</translation>
    </message>
    <message>
        <source>Its session and its play time are removed. This cannot be undone.</source>
        <translation>Seine Sitzung und seine Spielzeit werden entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n sessions and their play time are removed. This cannot be undone.</source>
        <translation>
            <numerusform>Seine %n Sitzung und ihre Spielzeit werden entfernt. Dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Seine %n Sitzungen und ihre Spielzeit werden entfernt. Dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The play history could not be changed.</source>
        <translation>Der Spielverlauf konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Forget the play history of every game?</source>
        <translation>Den Spielverlauf aller Spiele vergessen?</translation>
    </message>
    <message>
        <source>Every session, play count and play time is removed. This cannot be undone.</source>
        <translation>Alle Sitzungen, Spielanzahlen und Spielzeiten werden entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Forget All</source>
        <translation>Alles vergessen</translation>
    </message>
</context>
<context>
    <name>vorlane::PreferencesWindowController</name>
    <message>
        <source>Emulator builds for macOS</source>
        <translation>Emulatorversionen für macOS</translation>
    </message>
    <message>
        <source>MAME OS X and MacMAME, the two emulator builds that run on macOS only</source>
        <translation>MAME OS X und MacMAME, die beiden Emulatorversionen, die nur unter macOS laufen</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Title screens</source>
        <translation>Titelbilder</translation>
    </message>
    <message>
        <source>Flyers</source>
        <translation>Flyer</translation>
    </message>
    <message>
        <source>System font</source>
        <translation>Systemschrift</translation>
    </message>
</context>
<context>
    <name>vorlane::RomSeparationController</name>
    <message>
        <source>ROM File</source>
        <translation>ROM-Datei</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>vorlane::RomVerification</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a playable-sets file of this emulator and folder.</source>
        <translation>%1 ist keine Datei der spielbaren Sets dieses Emulators und Ordners.</translation>
    </message>
    <message>
        <source>The ROM check could not start the emulator: %1 is not a program.</source>
        <translation>Die ROM-Prüfung konnte den Emulator nicht starten: %1 ist kein Programm.</translation>
    </message>
    <message>
        <source>The ROM check could not start the emulator: %1</source>
        <translation>Die ROM-Prüfung konnte den Emulator nicht starten: %1</translation>
    </message>
    <message>
        <source>The ROM check was stopped by a signal.</source>
        <translation>Die ROM-Prüfung wurde durch ein Signal beendet.</translation>
    </message>
    <message>
        <source>The ROM check failed (exit status %1)%2</source>
        <translation>Die ROM-Prüfung ist fehlgeschlagen (Exit-Status %1)%2</translation>
    </message>
</context>
<context>
    <name>vorlane::ScriptMakerController</name>
    <message>
        <source>Now making...</source>
        <translation>Wird erstellt …</translation>
    </message>
    <message>
        <source>Game is not selected.</source>
        <translation>Es ist kein Spiel ausgewählt.</translation>
    </message>
    <message>
        <source>Save Script file</source>
        <translation>Skriptdatei speichern</translation>
    </message>
    <message>
        <source>Saved a Script file.</source>
        <translation>Die Skriptdatei wurde gespeichert.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>vorlane::SettingsStore</name>
    <message>
        <source>The settings could not be read.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>it holds NUL bytes, so it is not UTF-8 text</source>
        <translation>sie enthält NUL-Bytes und ist daher kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>Zeile %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>line %1 is a section name cut short</source>
        <translation>Zeile %1 ist ein abgeschnittener Abschnittsname</translation>
    </message>
    <message>
        <source>line %1 is not a key and a value</source>
        <translation>Zeile %1 ist kein Schlüssel mit Wert</translation>
    </message>
    <message>
        <source>line %1 has a quoted value cut short</source>
        <translation>Zeile %1 hat einen abgeschnittenen Wert in Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1 has a typed value cut short</source>
        <translation>Zeile %1 hat einen abgeschnittenen typisierten Wert</translation>
    </message>
    <message>
        <source>the initial settings are used and no settings are saved in this run.</source>
        <translation>es werden die Anfangseinstellungen verwendet, und in dieser Sitzung werden keine Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a file; %2</source>
        <translation>Die Einstellungsdatei %1 ist keine Datei; %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2); %3</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden (%2); %3</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2) and could not be kept aside; %3</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt (%2) und konnte nicht beiseitegelegt werden; %3</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged (%2). It was kept as %3, and the initial settings are used.</source>
        <translation>Die Einstellungsdatei %1 war beschädigt (%2). Sie wurde als %3 aufbewahrt, und die Anfangseinstellungen werden verwendet.</translation>
    </message>
</context>
<context>
    <name>vorlane::SnapDownload</name>
    <message>
        <source>No picture folder is set.</source>
        <translation>Es ist kein Bilderordner festgelegt.</translation>
    </message>
    <message>
        <source>Choose the folder of the pictures shown (Preferences, picture folders) before downloading a picture into it.</source>
        <translation>Wählen Sie zuerst den Ordner der angezeigten Bilder (Einstellungen, Bilderordner), bevor Sie ein Bild dorthin herunterladen.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a valid URL.</source>
        <translation>Die Adresse „%1“ ist keine gültige URL.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; does not end in a picture file name.</source>
        <translation>Die Adresse „%1“ endet nicht mit dem Namen einer Bilddatei.</translation>
    </message>
    <message>
        <source>There is a snapshot of the same name.</source>
        <translation>Es gibt bereits einen Schnappschuss mit diesem Namen.</translation>
    </message>
    <message>
        <source>Do you overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Could not write the picture %1: %2</source>
        <translation>Das Bild %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The connection closed after %1 of the %2 bytes announced.</source>
        <translation>Die Verbindung wurde nach %1 der angekündigten %2 Bytes geschlossen.</translation>
    </message>
    <message>
        <source>The snapshot was not found.</source>
        <translation>Der Schnappschuss wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>vorlane::SnapshotController</name>
    <message>
        <source>Next Picture Folder</source>
        <translation>Nächster Bilderordner</translation>
    </message>
    <message>
        <source>Download Picture</source>
        <translation>Bild herunterladen</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>The kinds of picture this game has</source>
        <translation>Die Bildarten, die es zu diesem Spiel gibt</translation>
    </message>
    <message>
        <source>Picture kind</source>
        <translation>Bildart</translation>
    </message>
    <message>
        <source>No pictures</source>
        <translation>Kein Bild</translation>
    </message>
    <message numerus="yes">
        <source>%n kinds</source>
        <translation>
            <numerusform>%n Art</numerusform>
            <numerusform>%n Arten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no %2</source>
        <translation>%1 · kein %2</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareAudit</name>
    <message>
        <source>%1 of %2 available</source>
        <translation>%1 von %2 vorhanden</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a software audit of this emulator and folder.</source>
        <translation>%1 ist keine Softwareprüfung dieses Emulators und Ordners.</translation>
    </message>
    <message>
        <source>The software check could not start the emulator: %1 is not a program.</source>
        <translation>Die Softwareprüfung konnte den Emulator nicht starten: %1 ist kein Programm.</translation>
    </message>
    <message>
        <source>The software check could not start the emulator: %1</source>
        <translation>Die Softwareprüfung konnte den Emulator nicht starten: %1</translation>
    </message>
    <message>
        <source>The software check of %1 was stopped by a signal.</source>
        <translation>Die Softwareprüfung von %1 wurde durch ein Signal beendet.</translation>
    </message>
    <message>
        <source>The software check of %1 ended without its summary (exit status %2)%3</source>
        <translation>Die Softwareprüfung von %1 endete ohne Zusammenfassung (Exit-Status %2)%3</translation>
    </message>
    <message>
        <source>: it printed nothing.</source>
        <translation>: Es wurde nichts ausgegeben.</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareLaunch</name>
    <message>
        <source>The names “%1”, “%2” and “%3” cannot all name files; nothing is launched.</source>
        <translation>Die Namen „%1“, „%2“ und „%3“ können nicht alle Dateien benennen; es wird nichts gestartet.</translation>
    </message>
    <message>
        <source>%1 has no parts to mount.</source>
        <translation>%1 hat keine Teile zum Einbinden.</translation>
    </message>
    <message>
        <source>%1 has no part &quot;%2&quot;.</source>
        <translation>%1 hat kein Teil „%2“.</translation>
    </message>
    <message>
        <source>%1 has no device that takes %2 (the interface of %3), so it cannot run %3.</source>
        <translation>%1 hat kein Gerät, das %2 (die Schnittstelle von %3) aufnimmt, und kann %3 daher nicht ausführen.</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareList</name>
    <message>
        <source>The software list %1 cannot be read: %2</source>
        <translation>Die Softwareliste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The software list %1 is left out: its name “%2” cannot name a folder</source>
        <translation>Die Softwareliste %1 wird ausgelassen: Ihr Name „%2“ kann keinen Ordner benennen</translation>
    </message>
    <message>
        <source>The hash folder %1 is not a folder that can be read</source>
        <translation>Der Hash-Ordner %1 ist kein lesbarer Ordner</translation>
    </message>
    <message>
        <source>The software list cache %1 cannot be read (%2); it is left as it is</source>
        <translation>Der Zwischenspeicher der Softwarelisten %1 kann nicht gelesen werden (%2); er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>The software list cache %1 cannot be written: %2</source>
        <translation>Der Zwischenspeicher der Softwarelisten %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwarePaths</name>
    <message>
        <source>The emulator %1 names no hash folder (its hashpath is empty) and none is chosen in the preferences.</source>
        <translation>Der Emulator %1 nennt keinen Hash-Ordner (sein hashpath ist leer), und in den Einstellungen ist keiner gewählt.</translation>
    </message>
    <message>
        <source>No emulator can be asked for its hash folder and none is chosen in the preferences.</source>
        <translation>Kein Emulator kann nach seinem Hash-Ordner gefragt werden, und in den Einstellungen ist keiner gewählt.</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareSearch</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Japanese Title</source>
        <translation>Japanischer Titel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareTableModel</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>teilweise</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Japanese Title</source>
        <translation>Japanischer Titel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareWindowController</name>
    <message>
        <source>Software Lists</source>
        <translation>Softwarelisten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The check of %1 was cancelled.</source>
        <translation>Die Prüfung von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Reading the software lists…</source>
        <translation>Die Softwarelisten werden gelesen …</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle Listen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (no file in the hash folders)</source>
        <translation>%1 (keine Datei in den Hash-Ordnern)</translation>
    </message>
    <message>
        <source>Any system</source>
        <translation>Jedes System</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
    <message>
        <source>%1 with files</source>
        <translation>%1 mit Dateien</translation>
    </message>
    <message>
        <source>%1: not checked</source>
        <translation>%1: nicht geprüft</translation>
    </message>
    <message>
        <source>%1
%2:%3</source>
        <translation>%1
%2:%3</translation>
    </message>
    <message>
        <source>Clone of %1</source>
        <translation>Klon von %1</translation>
    </message>
    <message>
        <source>Parts: %1</source>
        <translation>Teile: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Benutzung: %1</translation>
    </message>
    <message>
        <source>No history entry.</source>
        <translation>Kein Eintrag in der History.</translation>
    </message>
    <message>
        <source>No machine of the catalogue runs %1:%2. Import the catalogue in the utility window so that the machines and their software lists are known.</source>
        <translation>Keine Maschine des Katalogs führt %1:%2 aus. Importieren Sie den Katalog im Werkzeugfenster, damit die Maschinen und ihre Softwarelisten bekannt sind.</translation>
    </message>
    <message>
        <source>Compatible</source>
        <translation>Kompatibel</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>The catalogue does not know the machine %1.</source>
        <translation>Der Katalog kennt die Maschine %1 nicht.</translation>
    </message>
    <message>
        <source>Not launched: %1</source>
        <translation>Nicht gestartet: %1</translation>
    </message>
    <message>
        <source>%1 has no free device for the other parts of %2: %3</source>
        <translation>%1 hat kein freies Gerät für die übrigen Teile von %2: %3</translation>
    </message>
    <message>
        <source>Checking the files of %1…</source>
        <translation>Die Dateien von %1 werden geprüft …</translation>
    </message>
</context>
<context>
    <name>vorlane::UtilityText</name>
    <message>
        <source>The conversion work is finished.  ( %1 games )</source>
        <translation>Die Umwandlung ist abgeschlossen.  ( %1 Spiele )</translation>
    </message>
    <message>
        <source>The list is not complete: %1. The catalogue was not changed.</source>
        <translation>Die Liste ist nicht vollständig: %1. Der Katalog wurde nicht geändert.</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>sie enthält kein Spiel</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>ein anderes Programm schreibt gerade in die Datei</translation>
    </message>
    <message>
        <source>Now converting...</source>
        <translation>Wird umgewandelt …</translation>
    </message>
    <message>
        <source>listxml.xml file is not found.</source>
        <translation>Die Datei listxml.xml wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>mame32jp.lst file is not found.</source>
        <translation>Die Datei mame32jp.lst wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>Die Umwandlung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Now importing...  ( %1 MB read, %2 games )</source>
        <translation>Wird importiert …  ( %1 MB gelesen, %2 Spiele )</translation>
    </message>
    <message>
        <source>The SDLMAME program could not be started - %1</source>
        <translation>Das SDLMAME-Programm konnte nicht gestartet werden – %1</translation>
    </message>
    <message>
        <source>The SDLMAME program ended with status %1.</source>
        <translation>Das SDLMAME-Programm endete mit Status %1.</translation>
    </message>
    <message>
        <source>The SDLMAME program printed nothing for %1 seconds and was stopped.</source>
        <translation>Das SDLMAME-Programm gab %1 Sekunden lang nichts aus und wurde beendet.</translation>
    </message>
    <message>
        <source>The SDLMAME program printed more than %1 MB, far more than any game list, and was stopped.</source>
        <translation>Das SDLMAME-Programm gab mehr als %1 MB aus, weit mehr als jede Spieleliste, und wurde beendet.</translation>
    </message>
    <message>
        <source>The SDLMAME program did not finish within %1 seconds and was stopped.</source>
        <translation>Das SDLMAME-Programm war nach %1 Sekunden nicht fertig und wurde beendet.</translation>
    </message>
    <message>
        <source>Now importing...</source>
        <translation>Wird importiert …</translation>
    </message>
    <message>
        <source>The SDLMAME program is not found.</source>
        <translation>Das SDLMAME-Programm wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 ROMs ( Found: %2 / Not found: %3 )</source>
        <translation>%1 ROMs ( Gefunden: %2 / Nicht gefunden: %3 )</translation>
    </message>
    <message>
        <source>Error writing file at %1
%2</source>
        <translation>Fehler beim Schreiben der Datei %1
%2</translation>
    </message>
    <message>
        <source>Now Checking...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>listfull.txt file is not found.</source>
        <translation>Die Datei listfull.txt wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>ROMs folder is not found.</source>
        <translation>Der ROM-Ordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No Report file.</source>
        <translation>Keine Berichtsdatei.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Checking ROMs…</source>
        <translation>ROMs werden geprüft …</translation>
    </message>
    <message>
        <source>Checking ROMs… %1 of %2 sets</source>
        <translation>ROMs werden geprüft … %1 von %2 Sets</translation>
    </message>
    <message>
        <source>Most lines of the listfull file (%1 of %2) are not a set name and its description; nothing was moved.</source>
        <translation>Die meisten Zeilen der listfull-Datei (%1 von %2) bestehen nicht aus Set-Name und Beschreibung; es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>listfull.txt line %1 is not a set name and its description: %2</source>
        <translation>listfull.txt Zeile %1 besteht nicht aus Set-Name und Beschreibung: %2</translation>
    </message>
    <message>
        <source>listfull.txt: %1 more lines are not a set name and its description</source>
        <translation>listfull.txt: %1 weitere Zeilen bestehen nicht aus Set-Name und Beschreibung</translation>
    </message>
    <message>
        <source>Removed %1 from %2: an unfinished copy left by a separation that was stopped.</source>
        <translation>%1 wurde aus %2 entfernt: eine unvollständige Kopie einer abgebrochenen Trennung.</translation>
    </message>
    <message>
        <source>Could not remove %1 from %2, an unfinished copy left by a separation that was stopped - %3</source>
        <translation>%1 konnte nicht aus %2 entfernt werden, eine unvollständige Kopie einer abgebrochenen Trennung – %3</translation>
    </message>
    <message>
        <source>%1 ROMs ( Support: %2 / Moved: %3 / Failed: %4 )</source>
        <translation>%1 ROMs ( Unterstützt: %2 / Verschoben: %3 / Fehlgeschlagen: %4 )</translation>
    </message>
    <message>
        <source>%1 ROMs ( Support: %2 / Moved: %3 )</source>
        <translation>%1 ROMs ( Unterstützt: %2 / Verschoben: %3 )</translation>
    </message>
    <message>
        <source>Now Separating...</source>
        <translation>Wird getrennt …</translation>
    </message>
    <message>
        <source>Move folder is not found.</source>
        <translation>Der Zielordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No Separating file.</source>
        <translation>Keine Trennungsliste.</translation>
    </message>
    <message>
        <source>The listfull file holds no set names; nothing was moved.</source>
        <translation>Die listfull-Datei enthält keine Set-Namen; es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>The separation was cancelled.</source>
        <translation>Die Trennung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Command file (.tool)</source>
        <translation>Befehlsdatei (.tool)</translation>
    </message>
    <message>
        <source>Shell script (.sh)</source>
        <translation>Shell-Skript (.sh)</translation>
    </message>
    <message>
        <source>AppleScript (.scpt)</source>
        <translation>AppleScript (.scpt)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Set-Name</translation>
    </message>
    <message>
        <source>English title</source>
        <translation>Englischer Titel</translation>
    </message>
    <message>
        <source>Japanese title</source>
        <translation>Japanischer Titel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Emulator_Set name</source>
        <translation>Emulator_Set-Name</translation>
    </message>
    <message>
        <source>Emulator_English title</source>
        <translation>Emulator_Englischer Titel</translation>
    </message>
    <message>
        <source>Emulator_Japanese title</source>
        <translation>Emulator_Japanischer Titel</translation>
    </message>
    <message>
        <source>With emulator options</source>
        <translation>Mit Emulatoroptionen</translation>
    </message>
    <message>
        <source>Without options</source>
        <translation>Ohne Optionen</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be set.</source>
        <translation>Die Zugriffsrechte der Datei konnten nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Now Extracting...</source>
        <translation>Wird ausgewertet …</translation>
    </message>
    <message>
        <source>verifyroms.txt file is not found.</source>
        <translation>Die Datei verifyroms.txt wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Nicht gefunden.</translation>
    </message>
    <message>
        <source>Cancel.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Saved a Verifyroms text.</source>
        <translation>Der Verifyroms-Text wurde gespeichert.</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>All: %1 ROMs</source>
        <translation>Alle: %1 ROMs</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Not moved</source>
        <translation>Nicht verschoben</translation>
    </message>
    <message>
        <source>Error reading file at %1 - %2</source>
        <translation>Fehler beim Lesen der Datei %1 – %2</translation>
    </message>
    <message>
        <source>Error writing file at %1 - %2</source>
        <translation>Fehler beim Schreiben der Datei %1 – %2</translation>
    </message>
</context>
<context>
    <name>vorlane::UtilityWindowController</name>
    <message>
        <source>There is no game catalogue yet.</source>
        <translation>Es gibt noch keinen Spielekatalog.</translation>
    </message>
    <message>
        <source>Vorlane can build it from the games the installed emulator knows (%1). This takes a minute. You can do it later in the Utility window.</source>
        <translation>Vorlane kann ihn aus den Spielen erstellen, die der installierte Emulator kennt (%1). Das dauert etwa eine Minute. Sie können es auch später im Werkzeugfenster tun.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>vorlane::VerifyromsConverterController</name>
    <message>
        <source>Save Verifyroms text</source>
        <translation>Verifyroms-Text speichern</translation>
    </message>
</context>
<context>
    <name>vorlane::VideoSnapController</name>
    <message>
        <source>The video snap %1 could not be played: %2</source>
        <translation>Das Video %1 konnte nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Video snap sound</source>
        <translation>Ton der Videos</translation>
    </message>
    <message>
        <source>Video snaps play with sound (click to mute them)</source>
        <translation>Videos werden mit Ton abgespielt (klicken zum Stummschalten)</translation>
    </message>
    <message>
        <source>Video snaps play without sound (click for sound)</source>
        <translation>Videos werden ohne Ton abgespielt (klicken für Ton)</translation>
    </message>
</context>
<context>
    <name>vorlane::ViewRules</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>I/O Port</source>
        <translation>E/A-Anschluss</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Unterstützung</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Collapse First Split</source>
        <translation>Erste Teilung einklappen</translation>
    </message>
    <message>
        <source>Expand First Split</source>
        <translation>Erste Teilung ausklappen</translation>
    </message>
    <message>
        <source>Show Middle Split</source>
        <translation>Mittlere Teilung zeigen</translation>
    </message>
    <message>
        <source>Hide Middle Split</source>
        <translation>Mittlere Teilung ausblenden</translation>
    </message>
</context>
<context>
    <name>vorlane::WebSitesController</name>
    <message>
        <source>Open Information Site</source>
        <translation>Informationsseite öffnen</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Webseite öffnen</translation>
    </message>
</context>
<context>
    <name>vorlane::ZipArchive</name>
    <message>
        <source>Could not read the archive %1: %2</source>
        <translation>Das Archiv %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>there is no file there</source>
        <translation>dort gibt es keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Could not read %1 from %2: %3</source>
        <translation>%1 konnte nicht aus %2 gelesen werden: %3</translation>
    </message>
    <message>
        <source>the archive has no such member</source>
        <translation>das Archiv enthält keinen solchen Eintrag</translation>
    </message>
    <message>
        <source>it ends early (%1)</source>
        <translation>sie endet vorzeitig (%1)</translation>
    </message>
    <message>
        <source>it holds more than it announces</source>
        <translation>sie enthält mehr als angekündigt</translation>
    </message>
    <message>
        <source>Could not read the archive %1: there is no file there</source>
        <translation>Das Archiv %1 konnte nicht gelesen werden: dort gibt es keine Datei</translation>
    </message>
</context>
</TS>
