#pragma once
// Every settings key as a named constant, the initial-values table beside
// them, and installing it.

#include "settings/settings_store.h"

#include <QTextStream>

namespace vorlane {

// Every settings key, by name. The constant is the key's text in lowerCamel
// form ("Suppress_PS" is Key::suppressPS, "Launchgamesusing" is
// Key::launchgamesusing); the texts are what the settings file holds and
// never change.
namespace Key {

// The keys of the initial-values table, in the order of installation.
inline constexpr SettingsKey launchgamesusing{"Launchgamesusing"};
inline constexpr SettingsKey displaymode{"Displaymode"};
inline constexpr SettingsKey videodriver{"Videodriver"};
inline constexpr SettingsKey scaling{"Scaling"};
inline constexpr SettingsKey maximize{"Maximize"};
inline constexpr SettingsKey keepaspect{"Keepaspect"};
inline constexpr SettingsKey unevenstretch{"Unevenstretch"};
inline constexpr SettingsKey resolutionswitc{"Resolutionswitc"};
inline constexpr SettingsKey waitvsync{"Waitvsync"};
inline constexpr SettingsKey multithreading{"Multithreading"};
inline constexpr SettingsKey displayframeskip{"Displayframeskip"};
inline constexpr SettingsKey displayrotation{"Displayrotation"};
inline constexpr SettingsKey displayflip{"Displayflip"};
inline constexpr SettingsKey bilinear{"Bilinear"};
inline constexpr SettingsKey effect{"Effect"};
inline constexpr SettingsKey effectname{"Effectname"};
inline constexpr SettingsKey scalemodeArgPop{"ScalemodeArgPop"};
inline constexpr SettingsKey scalemodePop{"ScalemodePop"};
inline constexpr SettingsKey artwork{"Artwork"};
inline constexpr SettingsKey backdrops{"Backdrops"};
inline constexpr SettingsKey overlays{"Overlays"};
inline constexpr SettingsKey bezels{"Bezels"};
inline constexpr SettingsKey antialiased{"Antialiased"};
inline constexpr SettingsKey displaybeam{"Displaybeam"};
inline constexpr SettingsKey displayflicker{"Displayflicker"};
inline constexpr SettingsKey soundoutput{"Soundoutput"};
inline constexpr SettingsKey soundvolume{"Soundvolume"};
inline constexpr SettingsKey soundsmplerate{"Soundsmplerate"};
inline constexpr SettingsKey audiolatency{"Audiolatency"};
inline constexpr SettingsKey soundsmples{"Soundsmples"};
inline constexpr SettingsKey movierecord{"Movierecord"};
inline constexpr SettingsKey moviematrix{"Moviematrix"};
inline constexpr SettingsKey wavfilename{"Wavfilename"};
inline constexpr SettingsKey mngfilename{"Mngfilename"};
inline constexpr SettingsKey avifilename{"Avifilename"};
inline constexpr SettingsKey mousecontrolle{"Mousecontrolle"};
inline constexpr SettingsKey joystickcontrolle{"Joystickcontrolle"};
inline constexpr SettingsKey lightguncontrolle{"Lightguncontrolle"};
inline constexpr SettingsKey offscreenreload{"Offscreenreload"};
inline constexpr SettingsKey registersimultaneous{"Registersimultaneous"};
inline constexpr SettingsKey outputserror{"Outputserror"};
inline constexpr SettingsKey debugoptions{"Debugoptions"};
inline constexpr SettingsKey commandoption{"Commandoption"};
inline constexpr SettingsKey commandexport{"Commandexport"};
inline constexpr SettingsKey biostype{"Biostype"};
inline constexpr SettingsKey replaymove{"Replaymove"};
inline constexpr SettingsKey replaymatrix{"Replaymatrix"};
inline constexpr SettingsKey recordfilepop{"Recordfilepop"};
inline constexpr SettingsKey playbackfilename{"Playbackfilename"};
inline constexpr SettingsKey cheatsystem{"Cheatsystem"};
inline constexpr SettingsKey gameinfo{"Gameinfo"};
inline constexpr SettingsKey automaticsavestate{"Automaticsavestate"};
inline constexpr SettingsKey suppressPS{"Suppress_PS"};
inline constexpr SettingsKey screenfolder{"Screenfolder"};
inline constexpr SettingsKey rominfosite{"Rominfosite"};
inline constexpr SettingsKey visitedURLPath{"VisitedURLPath"};
inline constexpr SettingsKey visitedRomPath{"VisitedRomPath"};
inline constexpr SettingsKey snapdownsite{"Snapdownsite"};
inline constexpr SettingsKey language{"Language"};
inline constexpr SettingsKey aspectRatio{"AspectRatio"};
inline constexpr SettingsKey tablefontName{"TablefontName"};
inline constexpr SettingsKey favoritefontName{"FavoritefontName"};
inline constexpr SettingsKey rowHeight{"rowHeight"};
inline constexpr SettingsKey fontSize{"fontSize"};
inline constexpr SettingsKey windowColor{"WindowColor"};
inline constexpr SettingsKey textColor{"TextColor"};
inline constexpr SettingsKey tableViewTextColor{"TableViewTextColor"};
inline constexpr SettingsKey tableViewTextColor2{"TableViewTextColor2"};
inline constexpr SettingsKey tableViewTextColor3{"TableViewTextColor3"};
inline constexpr SettingsKey logTextColor{"LogTextColor"};
inline constexpr SettingsKey logWindowColor{"LogWindowColor"};
inline constexpr SettingsKey helpPopmenu{"helpPopmenu"};
inline constexpr SettingsKey helpTabview{"helpTabview"};
inline constexpr SettingsKey favoritesVisible{"favoritesVisible"};
inline constexpr SettingsKey favoriteColumnLanguage{"FavoriteColumnLanguage"};
inline constexpr SettingsKey verifyromsButtonIsgood{"verifyromsButton_isgood"};
inline constexpr SettingsKey verifyromsButtonIsbesta{"verifyromsButton_isbesta"};
inline constexpr SettingsKey verifyromsButtonIclength{"verifyromsButton_iclength"};
inline constexpr SettingsKey verifyromsButtonIccsum{"verifyromsButton_iccsum"};
inline constexpr SettingsKey verifyromsButtonNredump{"verifyromsButton_nredump"};
inline constexpr SettingsKey verifyromsButtonNgdk{"verifyromsButton_ngdk"};
inline constexpr SettingsKey verifyromsButtonIsbad{"verifyromsButton_isbad"};
inline constexpr SettingsKey verifyromsButtonNotfound{"verifyromsButton_notfound"};
inline constexpr SettingsKey verifyromsButtonNfsparent{"verifyromsButton_nfsparent"};
inline constexpr SettingsKey verifyromsButtonNfngd{"verifyromsButton_nfngd"};
inline constexpr SettingsKey verifyromsButtonNfbo{"verifyromsButton_nfbo"};
inline constexpr SettingsKey verifyromsButtonOther{"verifyromsButton_other"};
inline constexpr SettingsKey scriptFormat{"script_format"};
inline constexpr SettingsKey scriptEmu{"script_emu"};
inline constexpr SettingsKey scriptFilename{"script_filename"};
inline constexpr SettingsKey scriptOption{"script_option"};

// Keys without an initial value: paths, the main window frame, the
// favorites selection.
inline constexpr SettingsKey executionPath{"ExecutionPath"};
inline constexpr SettingsKey mameosxPath{"MameosxPath"};
inline constexpr SettingsKey applicationPath{"ApplicationPath"};
inline constexpr SettingsKey romsPath{"RomsPath"};
inline constexpr SettingsKey snapPath{"SnapPath"};
inline constexpr SettingsKey titlesnapPath{"TitlesnapPath"};
inline constexpr SettingsKey gameflyersPath{"GameflyersPath"};
inline constexpr SettingsKey historyPath{"HistoryPath"};
inline constexpr SettingsKey mameinfoPath{"MameinfoPath"};
inline constexpr SettingsKey romsPathCheckButton{"RomsPathCheckButton"};
inline constexpr SettingsKey mainWindow{"MainWindow"};
inline constexpr SettingsKey snapdownloadPath{"snapdownloadPath"};
inline constexpr SettingsKey titlessdownloadPath{"titlessdownloadPath"};
inline constexpr SettingsKey flyersdownloadPath{"flyersdownloadPath"};
inline constexpr SettingsKey listxmlPath{"listxmlPath"};
inline constexpr SettingsKey mame32jPath{"mame32jPath"};
inline constexpr SettingsKey listfullPath{"listfullPath"};
inline constexpr SettingsKey romsfolderPath{"romsfolderPath"};
inline constexpr SettingsKey movefolderPath{"movefolderPath"};
inline constexpr SettingsKey verifyromsText{"verifyromsText"};
inline constexpr SettingsKey favoriteTable{"FavoriteTable"};

// This program's own keys.
inline constexpr SettingsKey tableColumnWidths{"TableColumnWidths"};
inline constexpr SettingsKey mameosxIdentifier{"MameosxIdentifier"};
inline constexpr SettingsKey importOffered{"ImportOffered"};
inline constexpr SettingsKey arcadehitsHost{"ArcadehitsHost"};
inline constexpr SettingsKey mawsHost{"MawsHost"};
// The game filters: the folder of category files chosen in the preferences
// ("" = the emulator's categorypath), the user's views (one "name<TAB>query"
// a line), the filter in use (a query) and whether the filter panel shows.
inline constexpr SettingsKey categoryFolder{"CategoryFolder"};
inline constexpr SettingsKey savedViews{"SavedViews"};
inline constexpr SettingsKey currentFilter{"CurrentFilter"};
inline constexpr SettingsKey filterPanelVisible{"FilterPanelVisible"};
// The picture kinds beyond the three picture folders: where each kind is
// kept (picture_kinds.h) and the kind the picture area shows ("" = the
// picture folder chosen by "Screenfolder").
inline constexpr SettingsKey pictureKindFolders{"PictureKindFolders"};
inline constexpr SettingsKey pictureKind{"PictureKind"};
// Whether the emulator's art folders have been looked for (at first start).
inline constexpr SettingsKey pictureFoldersSought{"PictureFoldersSought"};
// The game table's play columns that show ("lastplayed,playcount,playtime").
inline constexpr SettingsKey playColumns{"PlayColumns"};
// The other windows' geometry when they were last closed, in the form of
// "MainWindow".
inline constexpr SettingsKey miniWindowFrame{"MiniWindowFrame"};
inline constexpr SettingsKey preferencesWindowFrame{"PreferencesWindowFrame"};
inline constexpr SettingsKey logWindowFrame{"LogWindowFrame"};
inline constexpr SettingsKey editWindowFrame{"EditWindowFrame"};
inline constexpr SettingsKey helpWindowFrame{"HelpWindowFrame"};
inline constexpr SettingsKey historyWindowFrame{"HistoryWindowFrame"};
inline constexpr SettingsKey favoritesWindowFrame{"FavoritesWindowFrame"};
inline constexpr SettingsKey utilityWindowFrame{"UtilityWindowFrame"};
// The main, preferences and record windows in the dark look.
inline constexpr SettingsKey darkMainWindow{"DarkMainWindow"};
// The software lists: the hash folders chosen in the preferences ("" = the
// emulator's hashpath; several separated by ';'), the system chosen per list
// (one "list<TAB>system" a line) and the software window's frame.
inline constexpr SettingsKey softwareHashPath{"SoftwareHashPath"};
inline constexpr SettingsKey softwareSystems{"SoftwareSystems"};
inline constexpr SettingsKey softwareWindowFrame{"SoftwareWindowFrame"};

// Video snaps play with sound (off when absent).
inline constexpr SettingsKey videoSnapSound{"VideoSnapSound"};

}  // namespace Key

// The initial-values table. `tableFontName` and `favoriteFontName` are the
// names of the bold system font and the system font at the regular control
// size (QFont::toString() form).
InitialValues vorlaneInitialValues(const QString& tableFontName, const QString& favoriteFontName);

// The two font names of the table (QFont::toString() form).
struct InitialFonts {
    QString table = QStringLiteral("Sans Serif,12,-1,5,700,0,0,0,0,0");  // bold
    QString plain = QStringLiteral("Sans Serif,12,-1,5,400,0,0,0,0,0");
};
// The running GUI application's default font: screenInitialFonts() in
// vorlane_settings_gui (settings_fonts.h).

// Installs the table into `store` with `fonts` and flushes it.
void installInitialValues(SettingsStore& store, const InitialFonts& fonts = {});

// Tells the user once, at start-up, what loadProblem() of `store` says: in
// the application a system-log line and an alert through `platform`, in the
// tool one line on `err`. Nothing when the file was read.
void reportSettingsLoadProblem(const SettingsStore& store, Platform& platform);
void reportSettingsLoadProblem(const SettingsStore& store, QTextStream& err);

// The initial web address of "VisitedURLPath".
inline constexpr const char* kInitialVisitedURL = "https://www.mamedev.org/";

}  // namespace vorlane
