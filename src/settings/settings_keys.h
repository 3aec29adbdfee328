#pragma once
// Every settings key as a named constant, the initial-values table beside
// them, and installing it.

#include "settings/settings_store.h"

#include <QTextStream>

namespace vorlane {

// Every settings key, by name. The constant is the key's text in
// UpperCamel form ("Suppress_PS" is Key::SuppressPS, "fontSize" is
// Key::FontSize); the texts are what the settings file holds and never change.
namespace Key {

// The keys of the initial-values table, in the order of installation.
inline constexpr SettingsKey Launchgamesusing{"Launchgamesusing"};
inline constexpr SettingsKey Displaymode{"Displaymode"};
inline constexpr SettingsKey Videodriver{"Videodriver"};
inline constexpr SettingsKey Scaling{"Scaling"};
inline constexpr SettingsKey Maximize{"Maximize"};
inline constexpr SettingsKey Keepaspect{"Keepaspect"};
inline constexpr SettingsKey Unevenstretch{"Unevenstretch"};
inline constexpr SettingsKey Resolutionswitc{"Resolutionswitc"};
inline constexpr SettingsKey Waitvsync{"Waitvsync"};
inline constexpr SettingsKey Multithreading{"Multithreading"};
inline constexpr SettingsKey Displayframeskip{"Displayframeskip"};
inline constexpr SettingsKey Displayrotation{"Displayrotation"};
inline constexpr SettingsKey Displayflip{"Displayflip"};
inline constexpr SettingsKey Bilinear{"Bilinear"};
inline constexpr SettingsKey Effect{"Effect"};
inline constexpr SettingsKey Effectname{"Effectname"};
inline constexpr SettingsKey ScalemodeArgPop{"ScalemodeArgPop"};
inline constexpr SettingsKey ScalemodePop{"ScalemodePop"};
inline constexpr SettingsKey Artwork{"Artwork"};
inline constexpr SettingsKey Backdrops{"Backdrops"};
inline constexpr SettingsKey Overlays{"Overlays"};
inline constexpr SettingsKey Bezels{"Bezels"};
inline constexpr SettingsKey Antialiased{"Antialiased"};
inline constexpr SettingsKey Displaybeam{"Displaybeam"};
inline constexpr SettingsKey Displayflicker{"Displayflicker"};
inline constexpr SettingsKey Soundoutput{"Soundoutput"};
inline constexpr SettingsKey Soundvolume{"Soundvolume"};
inline constexpr SettingsKey Soundsmplerate{"Soundsmplerate"};
inline constexpr SettingsKey Audiolatency{"Audiolatency"};
inline constexpr SettingsKey Soundsmples{"Soundsmples"};
inline constexpr SettingsKey Movierecord{"Movierecord"};
inline constexpr SettingsKey Moviematrix{"Moviematrix"};
inline constexpr SettingsKey Wavfilename{"Wavfilename"};
inline constexpr SettingsKey Mngfilename{"Mngfilename"};
inline constexpr SettingsKey Avifilename{"Avifilename"};
inline constexpr SettingsKey Mousecontrolle{"Mousecontrolle"};
inline constexpr SettingsKey Joystickcontrolle{"Joystickcontrolle"};
inline constexpr SettingsKey Lightguncontrolle{"Lightguncontrolle"};
inline constexpr SettingsKey Offscreenreload{"Offscreenreload"};
inline constexpr SettingsKey Registersimultaneous{"Registersimultaneous"};
inline constexpr SettingsKey Outputserror{"Outputserror"};
inline constexpr SettingsKey Debugoptions{"Debugoptions"};
inline constexpr SettingsKey Commandoption{"Commandoption"};
inline constexpr SettingsKey Commandexport{"Commandexport"};
inline constexpr SettingsKey Biostype{"Biostype"};
inline constexpr SettingsKey Replaymove{"Replaymove"};
inline constexpr SettingsKey Replaymatrix{"Replaymatrix"};
inline constexpr SettingsKey Recordfilepop{"Recordfilepop"};
inline constexpr SettingsKey Playbackfilename{"Playbackfilename"};
inline constexpr SettingsKey Cheatsystem{"Cheatsystem"};
inline constexpr SettingsKey Gameinfo{"Gameinfo"};
inline constexpr SettingsKey Automaticsavestate{"Automaticsavestate"};
inline constexpr SettingsKey SuppressPS{"Suppress_PS"};
inline constexpr SettingsKey Screenfolder{"Screenfolder"};
inline constexpr SettingsKey Rominfosite{"Rominfosite"};
inline constexpr SettingsKey VisitedURLPath{"VisitedURLPath"};
inline constexpr SettingsKey VisitedRomPath{"VisitedRomPath"};
inline constexpr SettingsKey Snapdownsite{"Snapdownsite"};
inline constexpr SettingsKey Language{"Language"};
inline constexpr SettingsKey AspectRatio{"AspectRatio"};
inline constexpr SettingsKey TablefontName{"TablefontName"};
inline constexpr SettingsKey FavoritefontName{"FavoritefontName"};
inline constexpr SettingsKey RowHeight{"rowHeight"};
inline constexpr SettingsKey FontSize{"fontSize"};
inline constexpr SettingsKey WindowColor{"WindowColor"};
inline constexpr SettingsKey TextColor{"TextColor"};
inline constexpr SettingsKey TableViewTextColor{"TableViewTextColor"};
inline constexpr SettingsKey TableViewTextColor2{"TableViewTextColor2"};
inline constexpr SettingsKey TableViewTextColor3{"TableViewTextColor3"};
inline constexpr SettingsKey LogTextColor{"LogTextColor"};
inline constexpr SettingsKey LogWindowColor{"LogWindowColor"};
inline constexpr SettingsKey HelpPopmenu{"helpPopmenu"};
inline constexpr SettingsKey HelpTabview{"helpTabview"};
inline constexpr SettingsKey FavoritesVisible{"favoritesVisible"};
inline constexpr SettingsKey FavoriteColumnLanguage{"FavoriteColumnLanguage"};
inline constexpr SettingsKey VerifyromsButtonIsgood{"verifyromsButton_isgood"};
inline constexpr SettingsKey VerifyromsButtonIsbesta{"verifyromsButton_isbesta"};
inline constexpr SettingsKey VerifyromsButtonIclength{"verifyromsButton_iclength"};
inline constexpr SettingsKey VerifyromsButtonIccsum{"verifyromsButton_iccsum"};
inline constexpr SettingsKey VerifyromsButtonNredump{"verifyromsButton_nredump"};
inline constexpr SettingsKey VerifyromsButtonNgdk{"verifyromsButton_ngdk"};
inline constexpr SettingsKey VerifyromsButtonIsbad{"verifyromsButton_isbad"};
inline constexpr SettingsKey VerifyromsButtonNotfound{"verifyromsButton_notfound"};
inline constexpr SettingsKey VerifyromsButtonNfsparent{"verifyromsButton_nfsparent"};
inline constexpr SettingsKey VerifyromsButtonNfngd{"verifyromsButton_nfngd"};
inline constexpr SettingsKey VerifyromsButtonNfbo{"verifyromsButton_nfbo"};
inline constexpr SettingsKey VerifyromsButtonOther{"verifyromsButton_other"};
inline constexpr SettingsKey ScriptFormat{"script_format"};
inline constexpr SettingsKey ScriptEmu{"script_emu"};
inline constexpr SettingsKey ScriptFilename{"script_filename"};
inline constexpr SettingsKey ScriptOption{"script_option"};

// Keys without an initial value: paths, the main window frame, the
// favorites selection.
inline constexpr SettingsKey ExecutionPath{"ExecutionPath"};
inline constexpr SettingsKey MameosxPath{"MameosxPath"};
inline constexpr SettingsKey ApplicationPath{"ApplicationPath"};
inline constexpr SettingsKey RomsPath{"RomsPath"};
inline constexpr SettingsKey SnapPath{"SnapPath"};
inline constexpr SettingsKey TitlesnapPath{"TitlesnapPath"};
inline constexpr SettingsKey GameflyersPath{"GameflyersPath"};
inline constexpr SettingsKey HistoryPath{"HistoryPath"};
inline constexpr SettingsKey MameinfoPath{"MameinfoPath"};
inline constexpr SettingsKey RomsPathCheckButton{"RomsPathCheckButton"};
inline constexpr SettingsKey MainWindow{"MainWindow"};
inline constexpr SettingsKey SnapdownloadPath{"snapdownloadPath"};
inline constexpr SettingsKey TitlessdownloadPath{"titlessdownloadPath"};
inline constexpr SettingsKey FlyersdownloadPath{"flyersdownloadPath"};
inline constexpr SettingsKey ListxmlPath{"listxmlPath"};
inline constexpr SettingsKey Mame32jPath{"mame32jPath"};
inline constexpr SettingsKey ListfullPath{"listfullPath"};
inline constexpr SettingsKey RomsfolderPath{"romsfolderPath"};
inline constexpr SettingsKey MovefolderPath{"movefolderPath"};
inline constexpr SettingsKey VerifyromsText{"verifyromsText"};
inline constexpr SettingsKey FavoriteTable{"FavoriteTable"};

// This program's own keys.
inline constexpr SettingsKey MameosxIdentifier{"MameosxIdentifier"};
inline constexpr SettingsKey ImportOffered{"ImportOffered"};
inline constexpr SettingsKey ArcadehitsHost{"ArcadehitsHost"};
inline constexpr SettingsKey MawsHost{"MawsHost"};

}  // namespace Key

// The initial-values table. `tableFontName` and `favoriteFontName` are the
// names of the bold system font and the system font at the regular control
// size (QFont::toString() form).
InitialValues vorlaneInitialValues(const QString& tableFontName, const QString& favoriteFontName);

// Installs the table into `store` (font names taken from the running
// application's default font, or "Sans Serif" without one) and flushes it.
void installInitialValues(SettingsStore& store);

// Tells the user once, at start-up, what loadProblem() of `store` says: an
// alert through the platform in the application, one line on `err` in the
// tool (when `err` is given). Nothing when the file was read.
void reportSettingsLoadProblem(const SettingsStore& store, QTextStream* err = nullptr);

// The initial web address of "VisitedURLPath".
inline constexpr const char* kInitialVisitedURL = "https://www.mamedev.org/";

}  // namespace vorlane
