// The two option builders, the snapshot of the controls and the removal of
// shell quoting. Each case changes one control and names the stretch of the
// initial-settings list it replaces, so order and neighbours are checked too.

#include "emulator/command_line.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {

// The full list expected for the initial settings, in order. Switches are written as -name or
// -noname, and the others are followed by their value as a separate element. The BIOS value is two
// quote characters, not an empty string; toProcessArguments() later takes such a pair out.
QStringList sdlBaseline() {
    return QStringList{"-video",
                       "soft",
                       "-window",
                       "-prescale",
                       "1",
                       "-nomaximize",
                       "-keepaspect",
                       "-unevenstretch",
                       "-switchres",
                       "-nowaitvsync",
                       "-nomultithreading",
                       "-autoframeskip",
                       "-rotate",
                       "-noror",
                       "-norol",
                       "-noflipx",
                       "-noflipy",
                       "-nofilter",
                       "-scalemode",
                       "none",
                       "-noartwork_crop",
                       "-nouse_backdrops",
                       "-nouse_overlays",
                       "-nouse_bezels",
                       "-antialias",
                       "-beam",
                       "1",
                       "-flicker",
                       "0",
                       "-sound",
                       "-volume",
                       "0",
                       "-samplerate",
                       "48000",
                       "-audio_latency",
                       "1",
                       "-samples",
                       "-bios",
                       "\"\"",
                       "-nocheat",
                       "-noskip_gameinfo",
                       "-noautosave",
                       "-nolog",
                       "-noverbose",
                       "-nodebug",
                       "-nooslog",
                       "-nomouse",
                       "-joystick",
                       "-nolightgun",
                       "-nosteadykey"};
}

// Here each option is followed by a value, with 0 and 1 for off and on, unlike the -name and
// -noname switches of the SDLMAME list. The names and their order differ too, so the two lists
// share no expectations.
QStringList osxBaseline() {
    return QStringList{"-Cheat",
                       "0",
                       "-AutoSave",
                       "0",
                       "-SoundEnabled",
                       "1",
                       "-SampleRate",
                       "48000",
                       "-UseSamples",
                       "1",
                       "-Mouse",
                       "0",
                       "-Joystick",
                       "1",
                       "-SkipGameInfo",
                       "0",
                       "-FullScreen",
                       "0",
                       "-SwitchResolutions",
                       "1",
                       "-KeepAspect",
                       "1",
                       "-SyncToRefresh",
                       "0",
                       "-LinearFilter",
                       "0",
                       "-AntialiasBeam",
                       "1",
                       "-BeamWidth",
                       "1",
                       "-VectorFlicker",
                       "0",
                       "-Bios",
                       "default"};
}

// `base` with its one occurrence of `from` replaced by `to`.
QStringList replaced(const QStringList& base, const QStringList& from, const QStringList& to) {
    // Walks over every position at which `from` could start. If `from` is longer than `base`, the
    // loop doesn't run and the stretch is reported as not found.
    int found = -1;
    for (int i = 0; i + from.size() <= base.size(); ++i) {
        if (base.mid(i, from.size()) == from) {
            // A stretch that occurs twice would leave open which place the case means, so it is
            // reported as a failure. This is why some cases name a neighbour along with the option
            // they change.
            EXPECT_EQ(found, -1) << "segment occurs twice: " << from.join(' ').toStdString();
            found = i;
        }
    }
    EXPECT_GE(found, 0) << "segment not in the baseline: " << from.join(' ').toStdString();
    // With nothing to replace, the empty result makes the caller's comparison fail as well, so a
    // misspelt stretch can't pass unnoticed.
    if (found < 0) return {};
    // Joins what comes before, the new stretch and what comes after. With "-prescale", "1"
    // replaced by "-prescale", "4" the length stays the same; an empty `to` just closes the gap.
    return base.mid(0, found) + to + base.mid(found + from.size());
}

// One row of a table: a change to a snapshot that starts from the defaults, and the difference it
// must make to the baseline. The stretch to replace has to occur exactly once. An empty
// replacement means the options are left out, and equal stretches mean the change must have no
// effect at all.
struct Case {
    const char* name;
    std::function<void(OptionSnapshot&)> change;
    QStringList from;
    QStringList to;
};

// The builder adds -rompath only for a folder that exists, so the tests need a real one. The
// static object creates it on the first call and keeps it until the program ends, and each call
// returns the same path.
QString existingFolder() {
    static QTemporaryDir dir;
    return dir.path();
}

// The rows follow the order of the options in the list. For most controls there is a row with a
// valid change, and for many a further row with a position outside the pop-up or with the check
// box left off. The log rows show that positions 3 to 6 each switch on one of four options, while
// 1, 2 and 7 drop all four.
std::vector<Case> sdlCases() {
    using S = OptionSnapshot;
    // Copied into the lambdas that need it, because they run after this function has returned.
    const QString roms = existingFolder();
    // Controls hold positions counted from 0, not values: scaling 3 gives "-prescale 4". Frame
    // skip 0 is automatic and position n stands for n - 1, so 1 gives 0 and 11 gives 10. A
    // position out of range has one of two results: video driver, display mode and BIOS leave an
    // empty string in the list, while frame skip, rotation and flip leave out their whole stretch.
    return {
        // 1-3
        {"video none", [](S& s) { s.videoDriver = 0; }, {"-video", "soft"}, {"-video", "none"}},
        {"video bgfx", [](S& s) { s.videoDriver = 4; }, {"-video", "soft"}, {"-video", "bgfx"}},
        {"video out of range", [](S& s) { s.videoDriver = 9; }, {"-video", "soft"}, {"-video", ""}},
        {"full screen", [](S& s) { s.displayMode = 1; }, {"-window"}, {"-nowindow"}},
        {"display mode out of range", [](S& s) { s.displayMode = -1; }, {"-window"}, {""}},
        {"prescale 4", [](S& s) { s.scaling = 3; }, {"-prescale", "1"}, {"-prescale", "4"}},
        // 4: three states
        {"maximize", [](S& s) { s.maximize = MaximizeOn; }, {"-nomaximize"}, {"-maximize"}},
        {"maximize mixed", [](S& s) { s.maximize = MaximizeMixed; }, {"-nomaximize"}, {}},
        // 5-9
        {"no keepaspect", [](S& s) { s.keepAspect = false; }, {"-keepaspect"}, {"-nokeepaspect"}},
        {"no unevenstretch", [](S& s) { s.unevenStretch = false; }, {"-unevenstretch"}, {"-nounevenstretch"}},
        {"no switchres", [](S& s) { s.switchResolution = false; }, {"-switchres"}, {"-noswitchres"}},
        {"waitvsync", [](S& s) { s.waitVsync = true; }, {"-nowaitvsync"}, {"-waitvsync"}},
        {"multithreading", [](S& s) { s.multithreading = true; }, {"-nomultithreading"}, {"-multithreading"}},
        // 10
        {"frameskip 0", [](S& s) { s.frameSkip = 1; }, {"-autoframeskip"}, {"-noautoframeskip", "-frameskip", "0"}},
        {"frameskip 10", [](S& s) { s.frameSkip = 11; }, {"-autoframeskip"}, {"-noautoframeskip", "-frameskip", "10"}},
        {"frameskip out of range", [](S& s) { s.frameSkip = 12; }, {"-autoframeskip"}, {}},
        {"frameskip negative", [](S& s) { s.frameSkip = -1; }, {"-autoframeskip"}, {}},
        // 11
        {"no rotation",
         [](S& s) { s.rotation = 0; },
         {"-rotate", "-noror", "-norol"},
         {"-norotate", "-noror", "-norol"}},
        {"rotate right", [](S& s) { s.rotation = 2; }, {"-rotate", "-noror", "-norol"}, {"-rotate", "-ror", "-norol"}},
        {"rotate left", [](S& s) { s.rotation = 3; }, {"-rotate", "-noror", "-norol"}, {"-rotate", "-noror", "-rol"}},
        {"rotation out of range", [](S& s) { s.rotation = 4; }, {"-rotate", "-noror", "-norol"}, {}},
        // 12
        {"flip x", [](S& s) { s.flip = 1; }, {"-noflipx", "-noflipy"}, {"-flipx", "-noflipy"}},
        {"flip y", [](S& s) { s.flip = 2; }, {"-noflipx", "-noflipy"}, {"-noflipx", "-flipy"}},
        {"flip both", [](S& s) { s.flip = 3; }, {"-noflipx", "-noflipy"}, {"-flipx", "-flipy"}},
        {"flip out of range", [](S& s) { s.flip = 4; }, {"-noflipx", "-noflipy"}, {}},
        // 13-14
        {"filter", [](S& s) { s.bilinear = true; }, {"-nofilter"}, {"-filter"}},
        {"effect",
         [](S& s) {
             // The name goes into the list with quote characters around it. "-scalemode" belongs
             // to the stretch so that the effect's place, between the filter and the scale mode,
             // is checked too.
             s.effect = true;
             s.effectName = "scanlines.png";
         },
         {"-nofilter", "-scalemode"},
         {"-nofilter", "-effect", "\"scanlines.png\"", "-scalemode"}},
        {"effect empty name",
         [](S& s) {
             // The check box alone decides whether the option appears. With an empty name the
             // builder still writes it, followed by two quote characters, and toProcessArguments()
             // removes the pair before a process sees it.
             s.effect = true;
             s.effectName = "";
         },
         {"-nofilter", "-scalemode"},
         {"-nofilter", "-effect", "\"\"", "-scalemode"}},
        {"effect name without the check box", [](S& s) { s.effectName = "x.png"; }, {"-nofilter"}, {"-nofilter"}},
        // 15
        {"scalemode yv12", [](S& s) { s.scaleMode = 3; }, {"-scalemode", "none"}, {"-scalemode", "yv12"}},
        {"yuvmode",
         [](S& s) {
             // This choice decides which option the scale mode becomes: by default -scalemode,
             // with 1 -yuvmode, and with 2, as in the next row, neither. The mode itself is again
             // a position, here 4 for yuy2.
             s.scaleModeArg = 1;
             s.scaleMode = 4;
         },
         {"-scalemode", "none"},
         {"-yuvmode", "yuy2"}},
        {"no scale mode", [](S& s) { s.scaleModeArg = 2; }, {"-scalemode", "none"}, {}},
        // 16-22
        {"artwork crop", [](S& s) { s.artworkCrop = true; }, {"-noartwork_crop"}, {"-artwork_crop"}},
        {"backdrops", [](S& s) { s.backdrops = true; }, {"-nouse_backdrops"}, {"-use_backdrops"}},
        {"overlays", [](S& s) { s.overlays = true; }, {"-nouse_overlays"}, {"-use_overlays"}},
        {"bezels", [](S& s) { s.bezels = true; }, {"-nouse_bezels"}, {"-use_bezels"}},
        {"no antialias", [](S& s) { s.antialias = false; }, {"-antialias"}, {"-noantialias"}},
        {"beam", [](S& s) { s.beamText = "2.5"; }, {"-beam", "1"}, {"-beam", "2.5"}},
        {"flicker", [](S& s) { s.flickerText = "0.4"; }, {"-flicker", "0"}, {"-flicker", "0.4"}},
        // 23
        {"sound off",
         [](S& s) {
             // Samples are switched off as well, to show that no -nosamples follows: once sound is
             // off, -nosound replaces volume, rate, latency and samples together.
             s.soundOutput = false;
             s.soundSamples = false;
         },
         {"-sound", "-volume", "0", "-samplerate", "48000", "-audio_latency", "1", "-samples"},
         {"-nosound"}},
        {"sound values",
         [](S& s) {
             // Four sound controls change at once, and each must reach its own option. Volume and
             // latency are passed on as text, sign included, while the sample rate is a position,
             // with 0 for 11025.
             s.volumeText = "-12";
             s.sampleRate = 0;
             s.audioLatencyText = "3";
             s.soundSamples = false;
         },
         {"-volume", "0", "-samplerate", "48000", "-audio_latency", "1", "-samples"},
         {"-volume", "-12", "-samplerate", "11025", "-audio_latency", "3", "-nosamples"}},
        // 24
        {"wav",
         [](S& s) {
             // Rows 0 and 1 of the record choices write to a fixed file name, here
             // Sound_record.wav. The option stands between the samples and the BIOS, which is why
             // both neighbours are named.
             s.movieRecord = true;
             s.movieMatrix = 0;
         },
         {"-samples", "-bios"},
         {"-samples", "-wavwrite", "Sound_record.wav", "-bios"}},
        {"mng",
         [](S& s) {
             s.movieRecord = true;
             s.movieMatrix = 1;
         },
         {"-samples", "-bios"},
         {"-samples", "-mngwrite", "Movie_record.mng", "-bios"}},
        {"avi",
         [](S& s) {
             // Only row 2 takes its file name from the snapshot. It goes in without quote
             // characters even when it holds a space, unlike the effect and playback names.
             s.movieRecord = true;
             s.movieMatrix = 2;
             s.aviName = "a b.avi";
         },
         {"-samples", "-bios"},
         {"-samples", "-aviwrite", "a b.avi", "-bios"}},
        {"record row out of range",
         [](S& s) {
             // There are three record rows, 0 to 2. For any position beyond them nothing is added,
             // although the check box is on.
             s.movieRecord = true;
             s.movieMatrix = 3;
         },
         {"-samples"},
         {"-samples"}},
        {"record row without the check box", [](S& s) { s.movieMatrix = 1; }, {"-samples"}, {"-samples"}},
        // 25
        {"bios us", [](S& s) { s.bios = 2; }, {"-bios", "\"\""}, {"-bios", "us"}},
        {"bios out of range", [](S& s) { s.bios = 99; }, {"-bios", "\"\""}, {"-bios", ""}},
        // 26
        {"record by set name",
         [](S& s) {
             // The default source is the set name, written with ".inp" and without quote
             // characters. The two quotes in the stretch are the BIOS value, which places the
             // option right after it. When no game is selected the name is just ".inp", as the
             // next row shows.
             s.replay = true;
             s.setName = "pong";
         },
         {"\"\"", "-nocheat"},
         {"\"\"", "-record", "pong.inp", "-nocheat"}},
        {"record with no game",
         [](S& s) { s.replay = true; },
         {"\"\"", "-nocheat"},
         {"\"\"", "-record", ".inp", "-nocheat"}},
        {"record by English title",
         [](S& s) {
             // A title may hold spaces, so the finished file name, extension included, is put
             // between quote characters. It remains a single element of the list.
             s.replay = true;
             s.recordFile = 1;
             s.titleE = "Foo Bar";
         },
         {"\"\"", "-nocheat"},
         {"\"\"", "-record", "\"Foo Bar.inp\"", "-nocheat"}},
        {"record by Japanese title",
         [](S& s) {
             // The title is built from UTF-8 here and in the expected element, so the row also
             // shows that characters beyond ASCII pass through the builder unchanged.
             s.replay = true;
             s.recordFile = 2;
             s.titleJ = QString::fromUtf8("ポン");
         },
         {"\"\"", "-nocheat"},
         {"\"\"", "-record", QString::fromUtf8("\"ポン.inp\""), "-nocheat"}},
        {"record file out of range",
         [](S& s) {
             // With no such source the option still appears but is followed by an empty string.
             // toProcessArguments() drops an option together with its empty value, so the emulator
             // isn't asked to record.
             s.replay = true;
             s.recordFile = 3;
         },
         {"\"\"", "-nocheat"},
         {"\"\"", "-record", "", "-nocheat"}},
        {"playback",
         [](S& s) {
             // Row 1 plays a recording back. The name is used as given, since it already carries
             // its extension; only the quote characters are added.
             s.replay = true;
             s.replayMatrix = 1;
             s.playbackName = "game1.inp";
         },
         {"\"\"", "-nocheat"},
         {"\"\"", "-playback", "\"game1.inp\"", "-nocheat"}},
        {"replay row out of range",
         [](S& s) {
             // The replay choices are rows 0 and 1, so row 2 adds neither -record nor -playback
             // even with the check box on.
             s.replay = true;
             s.replayMatrix = 2;
         },
         {"-nocheat"},
         {"-nocheat"}},
        {"replay row without the check box",
         [](S& s) {
             // The check box stays off, so neither the chosen row nor the name may leave anything
             // in the list.
             s.replayMatrix = 1;
             s.playbackName = "x";
         },
         {"-nocheat"},
         {"-nocheat"}},
        // 27-29
        {"cheat", [](S& s) { s.cheat = true; }, {"-nocheat"}, {"-cheat"}},
        {"skip game info", [](S& s) { s.skipGameInfo = true; }, {"-noskip_gameinfo"}, {"-skip_gameinfo"}},
        {"autosave", [](S& s) { s.autoSave = true; }, {"-noautosave"}, {"-autosave"}},
        // 30
        {"log 1", [](S& s) { s.errorLog = 1; }, {"-nolog", "-noverbose", "-nodebug", "-nooslog"}, {}},
        {"log 2", [](S& s) { s.errorLog = 2; }, {"-nolog", "-noverbose", "-nodebug", "-nooslog"}, {}},
        {"log 3",
         [](S& s) { s.errorLog = 3; },
         {"-nolog", "-noverbose", "-nodebug", "-nooslog"},
         {"-log", "-noverbose", "-nodebug", "-nooslog"}},
        {"log 4",
         [](S& s) { s.errorLog = 4; },
         {"-nolog", "-noverbose", "-nodebug", "-nooslog"},
         {"-nolog", "-verbose", "-nodebug", "-nooslog"}},
        {"log 5",
         [](S& s) { s.errorLog = 5; },
         {"-nolog", "-noverbose", "-nodebug", "-nooslog"},
         {"-nolog", "-noverbose", "-debug", "-nooslog"}},
        {"log 6",
         [](S& s) { s.errorLog = 6; },
         {"-nolog", "-noverbose", "-nodebug", "-nooslog"},
         {"-nolog", "-noverbose", "-nodebug", "-oslog"}},
        {"log 7", [](S& s) { s.errorLog = 7; }, {"-nolog", "-noverbose", "-nodebug", "-nooslog"}, {}},
        // 31-34
        {"mouse", [](S& s) { s.mouse = true; }, {"-nomouse"}, {"-mouse"}},
        {"no joystick", [](S& s) { s.joystick = false; }, {"-joystick"}, {"-nojoystick"}},
        {"lightgun", [](S& s) { s.lightgun = true; }, {"-nolightgun"}, {"-lightgun", "-nooffscreen_reload"}},
        {"lightgun reload",
         [](S& s) {
             // The reload switch is written only along with the light gun, in either form: the row
             // above gets -nooffscreen_reload, and the row below, without the gun, gets nothing.
             s.lightgun = true;
             s.offscreenReload = true;
         },
         {"-nolightgun"},
         {"-lightgun", "-offscreen_reload"}},
        {"reload without lightgun", [](S& s) { s.offscreenReload = true; }, {"-nolightgun"}, {"-nolightgun"}},
        {"steadykey", [](S& s) { s.steadyKey = true; }, {"-nosteadykey"}, {"-steadykey"}},
        // 35
        {"rom path",
         [roms](S& s) {
             // -nosteadykey is the last element of the baseline, so naming it here shows that the
             // ROM path comes at the very end. The path is put between quote characters.
             s.romsPathCheck = true;
             s.romsPath = roms;
         },
         {"-nosteadykey"},
         {"-nosteadykey", "-rompath", "\"" + roms + "\""}},
        {"rom path missing",
         [](S& s) {
             // The box is ticked but the folder doesn't exist, so the option is left out and the
             // emulator's own setting stays in force.
             s.romsPathCheck = true;
             s.romsPath = "/no/such/roms";
         },
         {"-nosteadykey"},
         {"-nosteadykey"}},
        {"rom path unchecked", [roms](S& s) { s.romsPath = roms; }, {"-nosteadykey"}, {"-nosteadykey"}},
    };
}

// These rows use the same snapshot type with the other builder, so a control shared by both
// emulators can be followed into each list. Sound off again removes the sample rate and the
// samples, and here leaves "-SoundEnabled 0" behind.
std::vector<Case> osxCases() {
    using S = OptionSnapshot;
    // Full screen has no invalid position in this list: anything other than 0 gives 1, as the row
    // with display mode 7 shows, while the SDLMAME list gets an empty string for a position it
    // doesn't know.
    return {
        {"cheat", [](S& s) { s.cheat = true; }, {"-Cheat", "0"}, {"-Cheat", "1"}},
        {"autosave", [](S& s) { s.autoSave = true; }, {"-AutoSave", "0"}, {"-AutoSave", "1"}},
        {"sound off",
         [](S& s) { s.soundOutput = false; },
         {"-SoundEnabled", "1", "-SampleRate", "48000", "-UseSamples", "1"},
         {"-SoundEnabled", "0"}},
        {"sample rate, no samples",
         [](S& s) {
             // Position 1 is 22050. With sound still on, switching the samples off changes their
             // value to 0 and does not remove the option.
             s.sampleRate = 1;
             s.soundSamples = false;
         },
         {"-SampleRate", "48000", "-UseSamples", "1"},
         {"-SampleRate", "22050", "-UseSamples", "0"}},
        {"mouse", [](S& s) { s.mouse = true; }, {"-Mouse", "0"}, {"-Mouse", "1"}},
        {"no joystick", [](S& s) { s.joystick = false; }, {"-Joystick", "1"}, {"-Joystick", "0"}},
        {"skip game info", [](S& s) { s.skipGameInfo = true; }, {"-SkipGameInfo", "0"}, {"-SkipGameInfo", "1"}},
        {"full screen", [](S& s) { s.displayMode = 1; }, {"-FullScreen", "0"}, {"-FullScreen", "1"}},
        {"full screen out of range", [](S& s) { s.displayMode = 7; }, {"-FullScreen", "0"}, {"-FullScreen", "1"}},
        {"no switchres",
         [](S& s) { s.switchResolution = false; },
         {"-SwitchResolutions", "1"},
         {"-SwitchResolutions", "0"}},
        {"no keepaspect", [](S& s) { s.keepAspect = false; }, {"-KeepAspect", "1"}, {"-KeepAspect", "0"}},
        {"vsync", [](S& s) { s.waitVsync = true; }, {"-SyncToRefresh", "0"}, {"-SyncToRefresh", "1"}},
        {"filter", [](S& s) { s.bilinear = true; }, {"-LinearFilter", "0"}, {"-LinearFilter", "1"}},
        {"no antialias", [](S& s) { s.antialias = false; }, {"-AntialiasBeam", "1"}, {"-AntialiasBeam", "0"}},
        {"beam", [](S& s) { s.beamText = "3"; }, {"-BeamWidth", "1"}, {"-BeamWidth", "3"}},
        {"flicker", [](S& s) { s.flickerText = "0.5"; }, {"-VectorFlicker", "0"}, {"-VectorFlicker", "0.5"}},
        {"bios", [](S& s) { s.bios = 4; }, {"-Bios", "default"}, {"-Bios", "japan"}},
        // what the MAME OS X list never holds
        {"SDLMAME-only controls",
         [](S& s) {
             // Sets a group of controls at once that this list has no options for. The stretch is
             // replaced by itself, and since whole lists are compared, any trace of one of them
             // would fail the row.
             s.videoDriver = 3;
             s.effect = true;
             s.movieRecord = true;
             s.replay = true;
             s.errorLog = 3;
             s.romsPathCheck = true;
             s.romsPath = existingFolder();
             s.maximize = MaximizeMixed;
             s.lightgun = true;
         },
         {"-Cheat"},
         {"-Cheat"}},
    };
}

}  // namespace

TEST(CommandLine, InitialSettingsGiveTheBaselines) {
    test::TempSettings settings;
    OptionSnapshot s = OptionSnapshot::fromSettings(*settings);
    EXPECT_EQ(sdlmameOptionList(s), sdlBaseline());
    EXPECT_EQ(mameosxOptionList(s), osxBaseline());
    // The tables start from a default snapshot, not from settings. This ties the two together: if
    // a member's default and its initial setting drift apart, one of these lines fails.
    EXPECT_EQ(sdlmameOptionList(OptionSnapshot{}), sdlBaseline());
}

TEST(CommandLine, EverySdlmameRow) {
    for (const Case& c : sdlCases()) {
        // A new snapshot for each row, so that one change can't affect the next.
        OptionSnapshot s;
        c.change(s);
        // Compares the entire list, so a control that also disturbs an option elsewhere, or moves
        // one, fails its row. The case name tells which row it was.
        EXPECT_EQ(sdlmameOptionList(s), replaced(sdlBaseline(), c.from, c.to)) << c.name;
    }
}

TEST(CommandLine, EveryMameOsxRow) {
    for (const Case& c : osxCases()) {
        OptionSnapshot s;
        c.change(s);
        // Works as in the test above, with the other table, builder and baseline.
        EXPECT_EQ(mameosxOptionList(s), replaced(osxBaseline(), c.from, c.to)) << c.name;
    }
}

TEST(CommandLine, SnapshotReadsWhatTheControlsShow) {
    test::TempSettings settings;
    SettingsStore& st = *settings;
    // Positions and amounts are both stored as floating-point numbers: 3.0 here is the position
    // that gives opengl, while the beam and volume below are values of their own.
    st.setFloat(Key::videodriver, 3.0);
    st.setFloat(Key::displaybeam, 2.5);
    st.setFloat(Key::soundvolume, -12.0);
    st.setBool(Key::soundsmples, false);
    st.setString(Key::effectname, "crt.png");
    st.setBool(Key::effect, true);
    st.setBool(Key::romsPathCheckButton, true);
    st.setString(Key::romsPath, existingFolder());
    st.setFloat(Key::biostype, 42.0);  // out of range for the pop-up
    // The second store reads the file, so the values have to be written to it first.
    st.synchronize();
    // Read back through a second store over the same file: what a new run sees.
    FakePlatform fake;
    SettingsStore again(st.fileName(), fake);
    // The second store needs the initial values as well, because this test stores only some of the
    // controls and the rest must still be known.
    again.setInitialValues(st.initialValues());
    OptionSnapshot s = OptionSnapshot::fromSettings(again);
    QStringList a = sdlmameOptionList(s);
    EXPECT_EQ(a.mid(0, 2), (QStringList{"-video", "opengl"}));
    // The space at the end makes sure the number ends there: 2.5 must not turn into 2.500000, nor
    // -12.0 into "-12.0" on the next line.
    EXPECT_TRUE(a.join(' ').contains("-beam 2.5 "));
    EXPECT_TRUE(a.join(' ').contains("-volume -12 "));
    EXPECT_TRUE(a.join(' ').contains("-nosamples"));
    EXPECT_TRUE(a.join(' ').contains("-effect \"crt.png\""));
    EXPECT_EQ(a.mid(a.size() - 2), (QStringList{"-rompath", "\"" + existingFolder() + "\""}));
    // A stored BIOS position of 42 is passed on as it is and gives an empty value; it is not
    // brought back to the initial choice.
    EXPECT_EQ(a.at(a.indexOf("-bios") + 1), "");
    EXPECT_EQ(s.executionPath, "");  // no stored path
}

TEST(CommandLine, StoredInfinityOrNotANumberGivesTheInitialValue) {
    // A settings file edited by hand (or written before the fields refused
    // them): the command line never carries "inf" or "nan".
    for (const char* stored : {"inf", "-inf", "nan", "1e999"}) {
        SCOPED_TRACE(stored);
        test::TempSettings settings;
        // Written as text under a key that normally holds a number, the way a hand-edited file
        // would have it. "1e999" looks like an ordinary number but is too large for a double and
        // would become infinity.
        settings->setString(Key::displaybeam, QString::fromLatin1(stored));
        settings->setString(Key::soundvolume, QString::fromLatin1(stored));
        settings->synchronize();
        SettingsStore again(settings->fileName(), settings.platform);
        again.setInitialValues(settings->initialValues());
        const OptionSnapshot s = OptionSnapshot::fromSettings(again);
        // The fallback is the initial value of each control, 1 for the beam and 0 for the volume,
        // so the snapshot is already right before any list is built from it.
        EXPECT_EQ(s.beamText, QStringLiteral("1"));
        EXPECT_EQ(s.volumeText, QStringLiteral("0"));
        const QString line = sdlmameOptionList(s).join(' ');
        // The spaces after the numbers keep "-beam 1" from also matching something like "-beam
        // 1.5".
        EXPECT_TRUE(line.contains(QStringLiteral("-beam 1 ")) && line.contains(QStringLiteral("-volume 0 ")))
            << line.toStdString();
    }
}

TEST(CommandLine, MaximizeMixedStateSurvivesTheStore) {
    test::TempSettings settings;
    for (int state : {MaximizeOff, MaximizeOn, MaximizeMixed}) {
        // The state is turned into its stored form here and back by fromSettings(), so the loop
        // covers both directions for all three states.
        settings->setValue(Key::maximize, maximizeValueForState(state));
        // Another check box stored in the same mixed form counts as on.
        settings->setValue(Key::keepaspect, maximizeValueForState(MaximizeMixed));
        settings->synchronize();
        SettingsStore again(settings->fileName(), settings.platform);
        again.setInitialValues(settings->initialValues());
        OptionSnapshot s = OptionSnapshot::fromSettings(again);
        EXPECT_EQ(s.maximize, state);
        // Keep-aspect has only two states in the snapshot, so the mixed form has to be read as on
        // and not be lost.
        EXPECT_TRUE(s.keepAspect);
        const QStringList a = sdlmameOptionList(s);
        // For the mixed state both comparisons expect false: neither form of the option may
        // appear, which leaves the choice to the emulator.
        EXPECT_EQ(a.contains("-maximize"), state == MaximizeOn);
        EXPECT_EQ(a.contains("-nomaximize"), state == MaximizeOff);
    }
    // A value that was never stored counts as off. The other two are strings, since a number or a
    // truth value read back from a settings file can arrive as text.
    EXPECT_EQ(maximizeStateFromValue(QVariant()), MaximizeOff);
    EXPECT_EQ(maximizeStateFromValue(QStringLiteral("true")), MaximizeOn);
    EXPECT_EQ(maximizeStateFromValue(QStringLiteral("2")), MaximizeMixed);
}

TEST(CommandLine, ItemCountsHoldTheMeanings) {
    // The counts fix where the valid positions end. Twelve frame skip items mean positions 0 to
    // 11, so the row with 12 in sdlCases() is the first one outside; the same goes for 4 in
    // rotation and flip, 7 in the log and 3 in the record choices.
    EXPECT_EQ(frameSkipItems().size(), 12);
    EXPECT_EQ(rotationItems().size(), 4);
    EXPECT_EQ(flipItems().size(), 4);
    EXPECT_EQ(errorLogItems().size(), 7);
    EXPECT_EQ(recordMatrixItems().size(), 3);
    EXPECT_EQ(recordFileItems().size(), 3);
    // The initial positions select the emulator's own defaults.
    EXPECT_EQ(itemTitle(videoDriverItems(), 1), "soft");
    // Ties the default position to the baseline's "48000"; items put in front of it would shift
    // the meaning of stored positions.
    EXPECT_EQ(itemTitle(sampleRateItems(), 3), "48000");
    EXPECT_EQ(itemTitle(displayModeItems(), 0), "-window");
}

TEST(CommandLine, ProcessArgumentsLoseShellQuotingAndEmptyChoices) {
    // Only the outer pair of quote characters is removed, so quotes within a title stay. An option
    // whose value is empty, or just two quotes, goes together with that value, while an empty
    // element with no option before it goes alone. A value such as "-12" begins with a dash and
    // must still be kept as the value of -volume.
    struct {
        QStringList in, out;
    } cases[] = {
        {{"-bios", "\"\"", "-nocheat"}, {"-nocheat"}},
        {{"-record", "\"Foo Bar.inp\""}, {"-record", "Foo Bar.inp"}},
        {{"-playback", "\"game1.inp\""}, {"-playback", "game1.inp"}},
        {{"-rompath", "\"/home/u/my roms\""}, {"-rompath", "/home/u/my roms"}},
        {{"-effect", "\"\"", "-scalemode", "none"}, {"-scalemode", "none"}},
        {{"-video", "", "-window"}, {"-window"}},
        {{"", "-nomaximize"}, {"-nomaximize"}},
        {{"-record", "", "-nocheat"}, {"-nocheat"}},
        {{"-volume", "-12", "-samples"}, {"-volume", "-12", "-samples"}},
        {{"-record", "\"A \"quoted\" title.inp\""}, {"-record", "A \"quoted\" title.inp"}},
        {{"-bios", "us"}, {"-bios", "us"}},
    };
    for (const auto& c : cases) EXPECT_EQ(toProcessArguments(c.in), c.out) << c.in.join(' ').toStdString();

    // The whole initial list: no quote character left, no BIOS option.
    const QStringList p = toProcessArguments(sdlBaseline());
    // The baseline's BIOS value is two quote characters, which means no choice, so the option has
    // to vanish along with it.
    EXPECT_FALSE(p.contains("-bios"));
    for (const QString& e : p) EXPECT_FALSE(e.contains('"')) << e.toStdString();
    // Exactly two elements go, -bios and its value. Any other loss would mean that a switch
    // without a value had been mistaken for an empty choice.
    EXPECT_EQ(p.size(), sdlBaseline().size() - 2);
}
