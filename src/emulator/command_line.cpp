/*
 * Turns the stored settings into an emulator's command line in separate steps.
 * OptionSnapshot::fromSettings copies the settings into plain values, and two builders, one for
 * SDLMAME and one for MAME OS X, turn such a snapshot into a list of option names and values.
 * Pop-up settings travel as indexes into the item lists defined here, so the lists and the
 * builders have to agree on positions. The builders' lists may still hold quote marks and empty
 * values; toProcessArguments removes both, relying on optionTakesValue to know which elements
 * belong together.
 */
#include "emulator/command_line.h"
#include "emulator/emulator_paths.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QSet>

namespace vorlane {

namespace {

// The quote marks become part of the element itself; toProcessArguments takes this outer pair off
// again.
QString quoted(const QString& text) { return QChar(u'"') + text + QChar(u'"'); }

// "-name" when on, "-noname" when off.
QString onOff(bool on, const char* name) {
    // optionArity keeps its own table of the names passed here. A name used by a builder but
    // absent from that table is reported as unknown.
    return (on ? QStringLiteral("-") : QStringLiteral("-no")) + QLatin1String(name);
}

// What a line edit bound to a real-number key shows.
QString realText(const SettingsStore& store, SettingsKey key) {
    // QString::number writes at most six significant digits and a decimal point in every locale,
    // so 1.0 becomes "1" and 0.25 stays "0.25". An invalid value gives an empty text instead of
    // "0", which keeps "not set" apart from a real zero.
    QVariant v = store.valueOrInitial(key);
    return v.isValid() ? QString::number(v.toDouble()) : QString();
}

}  // namespace

// Reads three states from a value that may be a boolean, a text or a number. Booleans decide at
// once; other types are judged by their trimmed text, so the number 1 and the texts "1.0" and
// "TRUE" all give MaximizeOn. A missing or blank value counts as off.
int maximizeStateFromValue(const QVariant& value) {
    if (!value.isValid()) return MaximizeOff;
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? MaximizeOn : MaximizeOff;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return MaximizeOn;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text.isEmpty()) return MaximizeOff;
    bool isNumber = false;
    const double n = text.toDouble(&isNumber);
    // A string that gets here is not blank, not "true" or "false" and not a number.
    // QVariant::toBool takes such a string as true, so "yes" gives MaximizeOn.
    if (!isNumber) return value.toBool() ? MaximizeOn : MaximizeOff;
    if (n == 0.0) return MaximizeOff;
    if (n == 1.0) return MaximizeOn;
    // Numbers other than 0 and 1 end here, so 2, -1 and 0.5 are all read as the mixed state.
    return MaximizeMixed;
}

// The way back from maximizeStateFromValue. Off and on are stored as booleans and any other state
// as the number 2, which that function reads as mixed again, so each of the three states survives
// a round trip.
QVariant maximizeValueForState(int state) {
    switch (state) {
    case MaximizeOff: return false;
    case MaximizeOn: return true;
    default: return 2;
    }
}

// Reads the settings once, so that the builders need only the snapshot. It does not set setName,
// titleE or titleJ, which belong to a game; they have to be filled in before sdlmameOptionList
// runs with input recording on, because the recording's file name is made from them.
OptionSnapshot OptionSnapshot::fromSettings(const SettingsStore& st) {
    // The four helpers fix how a key is read: b as a boolean, i as a pop-up index, t as text and r
    // as a number turned into text.
    auto b = [&](SettingsKey k) { return st.boolOrInitial(k); };
    auto i = [&](SettingsKey k) { return st.indexOrInitial(k); };
    auto t = [&](SettingsKey k) { return st.stringOrInitial(k); };
    auto r = [&](SettingsKey k) { return realText(st, k); };

    OptionSnapshot s;
    s.videoDriver = i(Key::videodriver);
    s.displayMode = i(Key::displaymode);
    s.scaling = i(Key::scaling);
    // Not read with b(), because a boolean has no room for the mixed state.
    s.maximize = maximizeStateFromValue(st.valueOrInitial(Key::maximize));
    s.keepAspect = b(Key::keepaspect);
    s.unevenStretch = b(Key::unevenstretch);
    s.switchResolution = b(Key::resolutionswitc);
    s.waitVsync = b(Key::waitvsync);
    s.multithreading = b(Key::multithreading);
    s.frameSkip = i(Key::displayframeskip);
    s.rotation = i(Key::displayrotation);
    s.flip = i(Key::displayflip);
    s.bilinear = b(Key::bilinear);
    s.effect = b(Key::effect);
    s.effectName = t(Key::effectname);
    s.scaleModeArg = i(Key::scalemodeArgPop);
    s.scaleMode = i(Key::scalemodePop);
    s.artworkCrop = b(Key::artwork);
    s.backdrops = b(Key::backdrops);
    s.overlays = b(Key::overlays);
    s.bezels = b(Key::bezels);
    s.antialias = b(Key::antialiased);
    // Beam, flicker and volume are kept as finished text, so the builders add them unchanged. When
    // one is not set its text is empty, and toProcessArguments then drops the option with it.
    s.beamText = r(Key::displaybeam);
    s.flickerText = r(Key::displayflicker);
    s.soundOutput = b(Key::soundoutput);
    s.volumeText = r(Key::soundvolume);
    s.sampleRate = i(Key::soundsmplerate);
    s.audioLatencyText = t(Key::audiolatency);
    s.soundSamples = b(Key::soundsmples);
    s.movieRecord = b(Key::movierecord);
    s.movieMatrix = i(Key::moviematrix);
    s.wavName = t(Key::wavfilename);
    s.mngName = t(Key::mngfilename);
    s.aviName = t(Key::avifilename);
    s.mouse = b(Key::mousecontrolle);
    s.joystick = b(Key::joystickcontrolle);
    s.lightgun = b(Key::lightguncontrolle);
    s.offscreenReload = b(Key::offscreenreload);
    s.steadyKey = b(Key::registersimultaneous);
    s.errorLog = i(Key::debugoptions);
    s.bios = i(Key::biostype);
    s.replay = b(Key::replaymove);
    s.replayMatrix = i(Key::replaymatrix);
    s.recordFile = i(Key::recordfilepop);
    s.playbackName = t(Key::playbackfilename);
    s.cheat = b(Key::cheatsystem);
    s.skipGameInfo = b(Key::gameinfo);
    s.autoSave = b(Key::automaticsavestate);
    s.romsPathCheck = b(Key::romsPathCheckButton);
    s.romsPath = t(Key::romsPath);
    s.executionPath = t(Key::executionPath);
    s.mameosxPath = t(Key::mameosxPath);
    s.applicationPath = t(Key::applicationPath);
    // The qualification is needed: inside this member function the plain name finds the snapshot's
    // own field, which hides the free function.
    s.mameosxIdentifier = vorlane::mameosxIdentifier(st);
    s.launchUsing = i(Key::launchgamesusing);
    return s;
}

// --- item titles ---

QStringList videoDriverItems() {
    // The position in the list is what a setting holds: s.videoDriver 2 means "accel". Moving or
    // inserting an item would change the meaning of settings already saved; the same goes for the
    // other item lists.
    return {QStringLiteral("none"), QStringLiteral("soft"), QStringLiteral("accel"), QStringLiteral("opengl"),
            QStringLiteral("bgfx")};
}
QStringList displayModeItems() { return {QStringLiteral("-window"), QStringLiteral("-nowindow")}; }
QStringList scalingItems() {
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}
// Supplies the value for both -scalemode and -yuvmode; the index into scaleModeArgItems decides
// which of the two names goes before it, or that neither is written.
QStringList scaleModeItems() {
    return {QStringLiteral("none"), QStringLiteral("hwblit"), QStringLiteral("hwbest"), QStringLiteral("yv12"),
            QStringLiteral("yuy2"), QStringLiteral("yv12x2"), QStringLiteral("yuy2x2")};
}
QStringList sampleRateItems() {
    return {QStringLiteral("11025"), QStringLiteral("22050"), QStringLiteral("44100"), QStringLiteral("48000")};
}
// The title of item 0 is not looked up by the builders: sdlmameOptionList writes an empty quoted
// value for it, and mameosxOptionList writes the word "default" itself.
QStringList biosItems() {
    return {QStringLiteral("default"),   QStringLiteral("euro"),     QStringLiteral("us"),
            QStringLiteral("asia"),      QStringLiteral("japan"),    QStringLiteral("unibios40"),
            QStringLiteral("unibios33"), QStringLiteral("unibios20")};
}
QStringList frameSkipItems() {
    // "Auto" takes index 0, so the index runs one ahead of the number: index 1 is "0" and index 11
    // is "10". sdlmameOptionList takes the one off again, and its upper limit of 11 has to match
    // the end of this loop.
    QStringList l{QStringLiteral("Auto")};
    for (int n = 0; n <= 10; ++n) l << QString::number(n);
    return l;
}
QStringList rotationItems() {
    return {QCoreApplication::translate("vorlane::CommandLine", "No rotation"),
            QCoreApplication::translate("vorlane::CommandLine", "Game orientation"),
            QCoreApplication::translate("vorlane::CommandLine", "Rotate right"),
            QCoreApplication::translate("vorlane::CommandLine", "Rotate left")};
}
QStringList flipItems() {
    // The index doubles as a bit mask, bit 0 for X and bit 1 for Y, which is why both together
    // must stand at position 3.
    return {QCoreApplication::translate("vorlane::CommandLine", "No flip"),
            QCoreApplication::translate("vorlane::CommandLine", "Flip X"),
            QCoreApplication::translate("vorlane::CommandLine", "Flip Y"),
            QCoreApplication::translate("vorlane::CommandLine", "Flip X and Y")};
}
QStringList scaleModeArgItems() {
    return {QStringLiteral("-scalemode"), QStringLiteral("-yuvmode"), QStringLiteral("Off")};
}
QStringList errorLogItems() {
    // The empty title at index 1 holds a place, so the items after it keep their positions. In
    // sdlmameOptionList, 0 turns all four log switches off, 3 to 6 turn on one each, and 1 and 2
    // write nothing.
    return {QCoreApplication::translate("vorlane::CommandLine", "No logging"),
            QString(),
            QCoreApplication::translate("vorlane::CommandLine", "Emulator setting"),
            QStringLiteral("error.log"),
            QCoreApplication::translate("vorlane::CommandLine", "Verbose"),
            QCoreApplication::translate("vorlane::CommandLine", "Debugger"),
            QCoreApplication::translate("vorlane::CommandLine", "OS log")};
}
QStringList recordMatrixItems() { return {QStringLiteral("WAV"), QStringLiteral("MNG"), QStringLiteral("AVI")}; }
QStringList replayMatrixItems() {
    return {QCoreApplication::translate("vorlane::CommandLine", "Record"),
            QCoreApplication::translate("vorlane::CommandLine", "Playback")};
}
QStringList recordFileItems() {
    return {QCoreApplication::translate("vorlane::CommandLine", "Set name"),
            QCoreApplication::translate("vorlane::CommandLine", "English title"),
            QCoreApplication::translate("vorlane::CommandLine", "Japanese title")};
}

QString itemTitle(const QStringList& items, int index) {
    // An index outside the list, such as -1, gives an empty text instead of a failed access. The
    // builders rely on this and need no range check of their own before looking up a title.
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

// --- builders ---

QStringList sdlmameOptionList(const OptionSnapshot& s) {
    // An option with a value goes in as two elements, the name and then the value, even when the
    // value is empty. This keeps the pairs intact for toProcessArguments, which takes whatever
    // follows such a name as its value.
    QStringList a;
    // 1-3: video driver, display mode (a complete option), prescale
    a << QStringLiteral("-video") << itemTitle(videoDriverItems(), s.videoDriver);
    // With an index outside the list this adds a single empty element, which toProcessArguments
    // leaves out.
    a << itemTitle(displayModeItems(), s.displayMode);
    a << QStringLiteral("-prescale") << itemTitle(scalingItems(), s.scaling);
    // 4: the mixed state adds nothing
    if (s.maximize == MaximizeOff) a << QStringLiteral("-nomaximize");
    else if (s.maximize == MaximizeOn) a << QStringLiteral("-maximize");
    // 5-9
    a << onOff(s.keepAspect, "keepaspect");
    a << onOff(s.unevenStretch, "unevenstretch");
    a << onOff(s.switchResolution, "switchres");
    a << onOff(s.waitVsync, "waitvsync");
    a << onOff(s.multithreading, "multithreading");
    // 10: frame skip
    if (s.frameSkip == 0) a << QStringLiteral("-autoframeskip");
    else if (s.frameSkip >= 1 && s.frameSkip <= 11)
        a << QStringLiteral("-noautoframeskip") << QStringLiteral("-frameskip") << QString::number(s.frameSkip - 1);
    // 11: rotation
    switch (s.rotation) {
    // Each case writes all three switches, so none is left to the emulator's own configuration.
    // Turning right or left keeps -rotate on as well. An index outside 0 to 3 writes none of them.
    case 0: a << QStringLiteral("-norotate") << QStringLiteral("-noror") << QStringLiteral("-norol"); break;
    case 1: a << QStringLiteral("-rotate") << QStringLiteral("-noror") << QStringLiteral("-norol"); break;
    case 2: a << QStringLiteral("-rotate") << QStringLiteral("-ror") << QStringLiteral("-norol"); break;
    case 3: a << QStringLiteral("-rotate") << QStringLiteral("-noror") << QStringLiteral("-rol"); break;
    default: break;
    }
    // 12: flip
    if (s.flip >= 0 && s.flip <= 3) {
        // For s.flip 2 the first test gives 0 and the second 2, so the list gets -noflipx and
        // -flipy.
        a << onOff(s.flip & 1, "flipx");
        a << onOff(s.flip & 2, "flipy");
    }
    // 13-14
    a << onOff(s.bilinear, "filter");
    if (s.effect) a << QStringLiteral("-effect") << quoted(s.effectName);
    // 15
    if (s.scaleModeArg == 0) a << QStringLiteral("-scalemode") << itemTitle(scaleModeItems(), s.scaleMode);
    else if (s.scaleModeArg == 1) a << QStringLiteral("-yuvmode") << itemTitle(scaleModeItems(), s.scaleMode);
    // 16-22
    a << onOff(s.artworkCrop, "artwork_crop");
    a << onOff(s.backdrops, "use_backdrops");
    a << onOff(s.overlays, "use_overlays");
    a << onOff(s.bezels, "use_bezels");
    a << onOff(s.antialias, "antialias");
    a << QStringLiteral("-beam") << s.beamText;
    a << QStringLiteral("-flicker") << s.flickerText;
    // 23: sound
    if (s.soundOutput) {
        a << QStringLiteral("-sound") << QStringLiteral("-volume") << s.volumeText << QStringLiteral("-samplerate")
          << itemTitle(sampleRateItems(), s.sampleRate) << QStringLiteral("-audio_latency") << s.audioLatencyText
          << onOff(s.soundSamples, "samples");
    } else {
        a << QStringLiteral("-nosound");
    }
    // 24: sound / movie recording
    if (s.movieRecord) {
        // The cases follow the order of recordMatrixItems, and at most one of the three recordings
        // is asked for.
        switch (s.movieMatrix) {
        case 0: a << QStringLiteral("-wavwrite") << s.wavName; break;
        case 1: a << QStringLiteral("-mngwrite") << s.mngName; break;
        case 2: a << QStringLiteral("-aviwrite") << s.aviName; break;
        default: break;
        }
    }
    // 25: BIOS, item 0 the default
    a << QStringLiteral("-bios") << (s.bios == 0 ? QStringLiteral("\"\"") : itemTitle(biosItems(), s.bios));
    // 26: input recording / playback
    if (s.replay) {
        if (s.replayMatrix == 0) {
            // -record takes a value, so each branch below must add exactly one element. With
            // setName "abc" and recordFile 0 the pair is -record and abc.inp; titles are quoted
            // because they may hold spaces.
            a << QStringLiteral("-record");
            switch (s.recordFile) {
            case 0: a << s.setName + QStringLiteral(".inp"); break;
            case 1: a << quoted(s.titleE + QStringLiteral(".inp")); break;
            case 2: a << quoted(s.titleJ + QStringLiteral(".inp")); break;
            default: a << QString(); break;  // no item selected: no file name
            }
        } else if (s.replayMatrix == 1) {
            a << QStringLiteral("-playback") << quoted(s.playbackName);
        }
    }
    // 27-29
    a << onOff(s.cheat, "cheat");
    a << onOff(s.skipGameInfo, "skip_gameinfo");
    a << onOff(s.autoSave, "autosave");
    // 30: logging, four elements or none
    {
        // The variable "on" is the position of the one switch to turn on; -1 turns all four off
        // and -2 leaves them out. For errorLog 4 it is 1, which gives -nolog, -verbose, -nodebug
        // and -nooslog.
        static const char* const names[] = {"log", "verbose", "debug", "oslog"};
        int on = -1;
        switch (s.errorLog) {
        case 0: on = -1; break;
        case 3: on = 0; break;
        case 4: on = 1; break;
        case 5: on = 2; break;
        case 6: on = 3; break;
        default: on = -2; break;
        }
        if (on != -2)
            for (int n = 0; n < 4; ++n) a << onOff(n == on, names[n]);
    }
    // 31-34
    a << onOff(s.mouse, "mouse");
    a << onOff(s.joystick, "joystick");
    if (s.lightgun) a << QStringLiteral("-lightgun") << onOff(s.offscreenReload, "offscreen_reload");
    else a << QStringLiteral("-nolightgun");
    a << onOff(s.steadyKey, "steadykey");
    // 35: ROM folder
    if (s.romsPathCheck && isRomsFolder(s.romsPath)) a << QStringLiteral("-rompath") << quoted(s.romsPath);
    return a;
}

QStringList mameosxOptionList(const OptionSnapshot& s) {
    // MAME OS X's switches are written as a name with "1" or "0" after it, not with a "-no" form.
    // Each name used below therefore belongs in optionTakesValue; without its entry,
    // toProcessArguments would drop an empty value but leave the name standing.
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList a;
    a << QStringLiteral("-Cheat") << flag(s.cheat);
    a << QStringLiteral("-AutoSave") << flag(s.autoSave);
    if (s.soundOutput)
        a << QStringLiteral("-SoundEnabled") << QStringLiteral("1") << QStringLiteral("-SampleRate")
          << itemTitle(sampleRateItems(), s.sampleRate) << QStringLiteral("-UseSamples") << flag(s.soundSamples);
    else a << QStringLiteral("-SoundEnabled") << QStringLiteral("0");
    a << QStringLiteral("-Mouse") << flag(s.mouse);
    a << QStringLiteral("-Joystick") << flag(s.joystick);
    a << QStringLiteral("-SkipGameInfo") << flag(s.skipGameInfo);
    // Item 0 of displayModeItems is the window mode, so any other index, -1 included, asks for
    // full screen.
    a << QStringLiteral("-FullScreen") << flag(s.displayMode != 0);
    a << QStringLiteral("-SwitchResolutions") << flag(s.switchResolution);
    a << QStringLiteral("-KeepAspect") << flag(s.keepAspect);
    a << QStringLiteral("-SyncToRefresh") << flag(s.waitVsync);
    a << QStringLiteral("-LinearFilter") << flag(s.bilinear);
    a << QStringLiteral("-AntialiasBeam") << flag(s.antialias);
    a << QStringLiteral("-BeamWidth") << s.beamText;
    a << QStringLiteral("-VectorFlicker") << s.flickerText;
    a << QStringLiteral("-Bios") << (s.bios == 0 ? QStringLiteral("default") : itemTitle(biosItems(), s.bios));
    return a;
}

// Tells how many elements follow an option: 1 for a value, 0 for a plain switch, -1 for a name
// found in neither table. Case matters: "-cheat" is an SDLMAME switch and gives 0, while "-Cheat"
// is a MAME OS X pair and gives 1.
int optionArity(const QString& option) {
    if (optionTakesValue(option)) return 1;
    // Every switch the SDLMAME builder emits, each also in its "-no" form.
    static const QSet<QString> switches = [] {
        static const char* const names[] = {"window",
                                            "maximize",
                                            "keepaspect",
                                            "unevenstretch",
                                            "switchres",
                                            "waitvsync",
                                            "multithreading",
                                            "autoframeskip",
                                            "rotate",
                                            "ror",
                                            "rol",
                                            "flipx",
                                            "flipy",
                                            "filter",
                                            "artwork_crop",
                                            "use_backdrops",
                                            "use_overlays",
                                            "use_bezels",
                                            "antialias",
                                            "sound",
                                            "samples",
                                            "cheat",
                                            "skip_gameinfo",
                                            "autosave",
                                            "log",
                                            "verbose",
                                            "debug",
                                            "oslog",
                                            "mouse",
                                            "joystick",
                                            "lightgun",
                                            "offscreen_reload",
                                            "steadykey"};
        // Filled once, at the first call, and kept for later ones. The names above carry no dash,
        // because both forms are made from them here.
        QSet<QString> set;
        for (const char* n : names) {
            set.insert(QStringLiteral("-") + QLatin1String(n));
            set.insert(QStringLiteral("-no") + QLatin1String(n));
        }
        return set;
    }();
    return switches.contains(option) ? 0 : -1;
}

bool optionTakesValue(const QString& option) {
    // One table serves both emulators. Their names stay apart by case alone, as with "-bios" and
    // "-Bios", so the lookup must remain case-sensitive.
    static const QSet<QString> valued = {
        QStringLiteral("-video"),
        QStringLiteral("-prescale"),
        QStringLiteral("-frameskip"),
        QStringLiteral("-effect"),
        QStringLiteral("-scalemode"),
        QStringLiteral("-yuvmode"),
        QStringLiteral("-beam"),
        QStringLiteral("-flicker"),
        QStringLiteral("-volume"),
        QStringLiteral("-samplerate"),
        QStringLiteral("-audio_latency"),
        QStringLiteral("-wavwrite"),
        QStringLiteral("-mngwrite"),
        QStringLiteral("-aviwrite"),
        QStringLiteral("-bios"),
        QStringLiteral("-record"),
        QStringLiteral("-playback"),
        QStringLiteral("-rompath"),
        // MAME OS X's option/value pairs and launcher arguments
        QStringLiteral("-Game"),
        QStringLiteral("-RomPath"),
        QStringLiteral("-Cheat"),
        QStringLiteral("-AutoSave"),
        QStringLiteral("-SoundEnabled"),
        QStringLiteral("-SampleRate"),
        QStringLiteral("-UseSamples"),
        QStringLiteral("-Mouse"),
        QStringLiteral("-Joystick"),
        QStringLiteral("-SkipGameInfo"),
        QStringLiteral("-FullScreen"),
        QStringLiteral("-SwitchResolutions"),
        QStringLiteral("-KeepAspect"),
        QStringLiteral("-SyncToRefresh"),
        QStringLiteral("-LinearFilter"),
        QStringLiteral("-AntialiasBeam"),
        QStringLiteral("-BeamWidth"),
        QStringLiteral("-VectorFlicker"),
        QStringLiteral("-Bios"),
    };
    return valued.contains(option);
}

// Makes a builder's list fit to be passed as separate arguments, where no shell would strip the
// quote marks. From -effect, "a b" in quotes, -bios, an empty quoted pair and -cheat it makes
// -effect, a b and -cheat: the quotes go, and -bios goes together with its empty value.
QStringList toProcessArguments(const QStringList& list) {
    // Takes off one outer pair, and only when both ends have it. The length check keeps a lone
    // quote mark from counting as its own beginning and end.
    auto unquote = [](const QString& e) {
        return e.size() >= 2 && e.startsWith(QLatin1Char('"')) && e.endsWith(QLatin1Char('"')) ? e.mid(1, e.size() - 2)
                                                                                               : e;
    };
    QStringList out;
    for (qsizetype n = 0; n < list.size(); ++n) {
        const QString& e = list.at(n);
        // The next element is taken as the value whatever it looks like, so a file name that
        // begins with a dash stays a value. A valued option at the very end has nothing to pair
        // with and is handled below like a switch.
        if (optionTakesValue(e) && n + 1 < list.size()) {
            const QString value = unquote(list.at(n + 1));
            // Steps past the value before the test for emptiness, so that both ways out of this
            // branch have used it up. Otherwise the next turn would read the value as an element
            // of its own and pass it twice.
            ++n;
            if (value.isEmpty()) continue;  // an empty choice: the emulator's own default
            out << e << value;
            continue;
        }
        const QString plain = unquote(e);
        // An empty text would still reach the process as an argument, so it is left out.
        if (plain.isEmpty()) continue;
        out << plain;
    }
    return out;
}

}  // namespace vorlane
