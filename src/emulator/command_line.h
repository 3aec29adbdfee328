#pragma once
// The emulator command lines built from the preference controls.
//
// OptionSnapshot holds plain values of every control the two builders read.
// Because every preference control is bound to its settings key and stores a
// change at once, fromSettings() reads exactly what the controls show
// (stored value, else initial value), so the builders run without widgets.
//
// sdlmameOptionList() gives SDLMAME's option list and mameosxOptionList() MAME OS
// X's, element for element as the launch script maker joins them into a
// shell line: some values are enclosed in double quotes ("\"%1\"") for that
// use. toProcessArguments() turns such a list into a process argument vector.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace vorlane {

class SettingsStore;

// checkboxMaximize is the one check box whose mixed state means something of
// its own (neither "-maximize" nor "-nomaximize").
enum MaximizeState { MaximizeOff = 0, MaximizeOn = 1, MaximizeMixed = 2 };

// How "Maximize" holds the state: false, true, or the number 2 for the mixed
// state (Qt::PartiallyChecked). Any number other than 0 and 1 reads as mixed.
int maximizeStateFromValue(const QVariant& value);
QVariant maximizeValueForState(int state);

struct OptionSnapshot {
    // --- video ---
    int videoDriver = 1;           // devicevideoPop        "Videodriver"
    int displayMode = 0;           // displaymodePop        "Displaymode"
    int scaling = 0;               // scalingPop            "Scaling"
    int maximize = MaximizeOff;    // checkboxMaximize      "Maximize" (MaximizeState)
    bool keepAspect = true;        // checkboxAspect        "Keepaspect"
    bool unevenStretch = true;     // checkboxStretch       "Unevenstretch"
    bool switchResolution = true;  // checkboxResolution    "Resolutionswitc"
    bool waitVsync = false;        // checkboxWaitvsync     "Waitvsync"
    bool multithreading = false;   // checkboxMultithread   "Multithreading"
    int frameSkip = 0;             // displayframePop       "Displayframeskip"
    int rotation = 1;              // displayrotation       "Displayrotation"
    int flip = 0;                  // displayflipPop        "Displayflip"
    bool bilinear = false;         // checkboxBilinear      "Bilinear"
    // --- effects ---
    bool effect = false;                          // checkboxEffect        "Effect"
    QString effectName = QStringLiteral("none");  // effectTextField "Effectname"
    int scaleModeArg = 0;                         // scalemodeArgPop       "ScalemodeArgPop"
    int scaleMode = 0;                            // scalemodePop          "ScalemodePop"
    bool artworkCrop = false;                     // checkboxArtwork       "Artwork"
    bool backdrops = false;                       // checkboxBackdrops     "Backdrops"
    bool overlays = false;                        // checkboxOverlays      "Overlays"
    bool bezels = false;                          // checkboxBezels        "Bezels"
    bool antialias = true;                        // checkboxAntialias     "Antialiased"
    QString beamText = QStringLiteral("1");       // beemTextField     "Displaybeam" (real, shown as text)
    QString flickerText = QStringLiteral("0");    // flickerTextField  "Displayflicker"
    // --- sound ---
    bool soundOutput = true;                         // checkboxSoundoutput   "Soundoutput"
    QString volumeText = QStringLiteral("0");        // soundvolumetextField "Soundvolume"
    int sampleRate = 3;                              // soundsampleratePop    "Soundsmplerate"
    QString audioLatencyText = QStringLiteral("1");  // soundlatencytextField "Audiolatency"
    bool soundSamples = true;                        // checkboxSoundsamples  "Soundsmples"
    // --- recording ---
    bool movieRecord = false;                              // checkMovierecord      "Movierecord"
    int movieMatrix = 0;                                   // recordMatrix          "Moviematrix"
    QString wavName = QStringLiteral("Sound_record.wav");  // wavnameTextField "Wavfilename"
    QString mngName = QStringLiteral("Movie_record.mng");  // mngnameTextField "Mngfilename"
    QString aviName = QStringLiteral("Movie_record.avi");  // avinameTextField "Avifilename"
    // --- input ---
    bool mouse = false;            // checkboxMouse         "Mousecontrolle"
    bool joystick = true;          // checkboxJoystick      "Joystickcontrolle"
    bool lightgun = false;         // checkboxLightgun      "Lightguncontrolle"
    bool offscreenReload = false;  // checkboxOffscreen     "Offscreenreload"
    bool steadyKey = false;        // checkboxSteadykey     "Registersimultaneous"
    // --- misc ---
    int errorLog = 0;           // errorlogPop           "Debugoptions"
    int bios = 0;               // biosPop               "Biostype"
    bool replay = false;        // checkBoxReplay        "Replaymove"
    int replayMatrix = 0;       // replayMatrix          "Replaymatrix"
    int recordFile = 0;         // recordfilePop         "Recordfilepop"
    QString playbackName;       // textfildPlayback      "Playbackfilename"
    bool cheat = false;         // checkboxCheat         "Cheatsystem"
    bool skipGameInfo = false;  // checkboxGameinfo      "Gameinfo"
    bool autoSave = false;      // checkboxAutosave      "Automaticsavestate"
    // --- paths ---
    bool romsPathCheck = false;  // checkboxRompath       "RomsPathCheckButton"
    QString romsPath;            // romsTextField         "RomsPath"
    QString executionPath;       // exeTextField          "ExecutionPath"
    QString mameosxPath;         // osxTextField          "MameosxPath"
    QString applicationPath;     // appTextField          "ApplicationPath"
    QString mameosxIdentifier;   // "MameosxIdentifier" (kDefaultMameosxIdentifier when unset)
    int launchUsing = 0;         // launchusingPop        "Launchgamesusing"
    // --- the selected game (not settings; the caller fills them) ---
    QString setName;  // the selected game's set name
    QString titleE;   // its English title
    QString titleJ;   // its Japanese title

    // The values the bound controls show now. The selected game stays empty.
    static OptionSnapshot fromSettings(const SettingsStore& store);
};

// --- item titles of the preference pop-ups and matrices (their item counts
// and meanings are fixed; an empty title marks a separator line) ---
QStringList videoDriverItems();   // devicevideoPop: values of "-video"
QStringList displayModeItems();   // displaymodePop: complete options; 0 = windowed
QStringList scalingItems();       // scalingPop: values of "-prescale"
QStringList scaleModeItems();     // scalemodePop: values of "-scalemode"
QStringList sampleRateItems();    // soundsampleratePop: values of "-samplerate"
QStringList biosItems();          // biosPop: 0 = the default BIOS, others BIOS names
QStringList frameSkipItems();     // displayframePop, twelve items
QStringList rotationItems();      // displayrotation, four items
QStringList flipItems();          // displayflipPop, four items
QStringList scaleModeArgItems();  // scalemodeArgPop: 0 "-scalemode", 1 "-yuvmode", 2 neither
QStringList errorLogItems();      // errorlogPop, seven items (1 and 2 add nothing)
QStringList recordMatrixItems();  // recordMatrix: WAV, MNG, AVI
QStringList replayMatrixItems();  // replayMatrix: record, playback
QStringList recordFileItems();    // recordfilePop: set name, English title, Japanese title

// The title of item `index` of `items`, or "" when no item is at that index
// (a pop-up whose stored position is out of range selects nothing).
QString itemTitle(const QStringList& items, int index);

// SDLMAME's option list.
QStringList sdlmameOptionList(const OptionSnapshot& s);
// MAME OS X's option list.
QStringList mameosxOptionList(const OptionSnapshot& s);

// The options of the builders' lists that take a value (the next element).
bool optionTakesValue(const QString& option);
// 1 for those, 0 for the switches the builders emit (also in their "-no"
// form), -1 for an option the builders never emit.
int optionArity(const QString& option);

// A builder list as a process argument vector: an element enclosed in double
// quotes loses them (the quotes are for a shell line only); an option whose
// value is empty — "" or the two quote characters, such as the default BIOS
// — is left out together with its value; an empty element of its own is
// left out too.
QStringList toProcessArguments(const QStringList& list);

}  // namespace vorlane
