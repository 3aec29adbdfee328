// Translating the SDLMAME option list for the installed program: the real
// mame 0.251, and fixture programs (shell scripts) that answer -showusage /
// -showconfig / -help from files beside them and count their runs.

#include "emulator/command_line.h"
#include "emulator/option_translation.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {

// The constructor puts a shell script and its data files into one temporary folder, and the script
// finds the files through `dirname "$0"`, so it has to stay beside them. The folder goes away with
// the object, so program is a usable path only while the object lives.
class FakeEmulator {
public:
    // `usage` lines "-name  description"; `config` lines "name value" ("" =
    // the program fails on -showconfig).
    FakeEmulator(const QStringList& usageNames, const QByteArray& config = {}) {
        QByteArray usage = "Usage: fake [options]\n\n#\n# OPTIONS\n#\n";
        // Names are given without the leading dash: "video" becomes a line starting with "-video".
        // The "no" form of a switch is listed as a name of its own, such as "nomaximize".
        for (const QString& n : usageNames) usage += "-" + n.toUtf8() + "                description\n";
        test::writeFile(dir.filePath("usage.txt"), usage);
        // Without config.txt the script's file test fails and -showconfig exits with 1, which is
        // how a test gets a program whose option types stay unknown.
        if (!config.isEmpty()) test::writeFile(dir.filePath("config.txt"), config);
        program = test::writeFile(dir.filePath("fakemame"),
                                  "#!/bin/sh\n"
                                  "d=$(dirname \"$0\")\n"
                                  "echo \"$1\" >> \"$d/runs.log\"\n"
                                  "case \"$1\" in\n"
                                  "  -showusage) cat \"$d/usage.txt\";;\n"
                                  "  -showconfig) [ -f \"$d/config.txt\" ] && cat \"$d/config.txt\" || exit 1;;\n"
                                  "  -help) echo 'FAKEMAME v9.99'; echo;;\n"
                                  "esac\n");
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeUser);
    }
    // The script appends its first argument as one line per start, so the newlines count the
    // starts, whichever option was asked for.
    int runs() const { return test::readFile(dir.filePath("runs.log")).count('\n'); }
    QTemporaryDir dir;
    QString program;
};

// Every option name the builders emit over a spread of control states.
QStringList everyBuilderOption() {
    // One list cannot hold both forms of a switch, so several snapshots are needed: a stays at the
    // defaults and gives -nomultithreading, b moves many controls away from them and gives
    // -multithreading, and c adds a playback by name.
    QStringList names;
    OptionSnapshot a, b, c;
    c.replay = true;
    c.replayMatrix = 1;
    c.playbackName = "x.inp";
    b.maximize = MaximizeOn;
    b.keepAspect = false;
    b.unevenStretch = false;
    b.switchResolution = false;
    b.waitVsync = true;
    b.multithreading = true;
    b.frameSkip = 3;
    b.rotation = 0;
    b.flip = 3;
    b.bilinear = true;
    b.effect = true;
    b.scaleModeArg = 1;
    b.artworkCrop = true;
    b.backdrops = true;
    b.overlays = true;
    b.bezels = true;
    b.antialias = false;
    b.soundOutput = false;
    b.movieRecord = true;
    b.replay = true;
    b.cheat = true;
    b.skipGameInfo = true;
    b.autoSave = true;
    b.errorLog = 4;
    b.mouse = true;
    b.joystick = false;
    b.lightgun = true;
    b.steadyKey = true;
    // An argument counts as a name when it starts with a dash not followed by a digit: "-volume"
    // gives "volume", while a value such as "-6" is passed over. The size is tested first because
    // a lone "-" has no character at index 1. Names met in several snapshots are kept once.
    for (const OptionSnapshot& s : {a, b, c})
        for (const QString& e : toProcessArguments(sdlmameOptionList(s)))
            if (e.startsWith('-') && e.size() > 1 && !e.at(1).isDigit() && !names.contains(e.mid(1))) names << e.mid(1);
    return names;
}

QStringList initialProcessList() { return toProcessArguments(sdlmameOptionList(OptionSnapshot{})); }

}  // namespace

// Runs against the installed mame and is skipped without one. Options left out are expected in the
// order and spelling in which they were passed.
TEST(Translation, RealMameKnownRenamedAndUnknown) {
    const QString mame = test::installedMame();
    if (mame.isEmpty()) GTEST_SKIP() << "mame is not installed";
    QTemporaryDir cache;
    OptionTranslator t(cache.filePath("options.json"));

    auto known = t.programOptions(mame);
    ASSERT_TRUE(known);
    EXPECT_TRUE(known->version.startsWith("MAME v0.")) << known->version.toStdString();
    EXPECT_TRUE(known->knows("rompath"));
    EXPECT_TRUE(known->knows("listxml"));  // commands come from -showusage

    TranslatedArguments r = t.translate(mame, initialProcessList());
    EXPECT_EQ(r.leftOut,
              (QStringList{"-nomultithreading", "-nouse_backdrops", "-nouse_overlays", "-nouse_bezels", "-antialias"}));
    ASSERT_EQ(r.logLines.size(), 5);
    EXPECT_EQ(r.logLines[0], "Option -nomultithreading is not known to this emulator; left out.\n");
    const QString joined = r.arguments.join(' ');
    // Options this program has in another form come out in that form: no -beam remains, and the
    // width is given twice, as -beam_width_min 1 and -beam_width_max 1. -sound takes a value here,
    // auto, where a program with a sound switch would get the bare option.
    EXPECT_TRUE(
        joined.contains("-nofilter -scalemode none -noartwork_crop -beam_width_min 1 -beam_width_max 1 "
                        "-flicker 0 -sound auto -volume 0 -samplerate 48000"))
        << joined.toStdString();
    EXPECT_FALSE(r.arguments.contains("-beam"));

    OptionSnapshot s;
    s.soundOutput = false;
    s.scaleModeArg = 1;
    s.scaleMode = 3;
    s.antialias = false;
    s.multithreading = true;
    s.movieRecord = true;
    s.movieMatrix = 2;
    // The machine name goes in front and has to stay first. With soundOutput false the value of
    // -sound is none instead of auto, and with movieMatrix 2 the recording comes out as -aviwrite.
    r = t.translate(mame, QStringList{"pong"} + toProcessArguments(sdlmameOptionList(s)));
    EXPECT_EQ(r.arguments.first(), "pong");
    EXPECT_TRUE(r.arguments.join(' ').contains("-nofilter -scalemode yv12 "));
    EXPECT_TRUE(r.arguments.join(' ').contains("-flicker 0 -sound none -aviwrite Movie_record.avi"));
    EXPECT_EQ(r.leftOut,
              (QStringList{"-multithreading", "-nouse_backdrops", "-nouse_overlays", "-nouse_bezels", "-noantialias"}));
}

TEST(Translation, ProgramKnowingEveryOptionGetsTheListUnchanged) {
    FakeEmulator fake(everyBuilderOption());
    QTemporaryDir cache;
    OptionTranslator t(cache.filePath("options.json"));
    OptionSnapshot s;
    s.movieRecord = true;
    s.replay = true;
    s.replayMatrix = 1;
    s.playbackName = "my game.inp";
    // A volume of -6 looks like an option because of its dash, and the playback name holds a
    // space; both have to come through as single, untouched values.
    s.volumeText = "-6";
    for (const QStringList& list : {initialProcessList(), toProcessArguments(sdlmameOptionList(s))}) {
        TranslatedArguments r = t.translate(fake.program, QStringList{"pong"} + list);
        EXPECT_EQ(r.arguments, QStringList{"pong"} + list);
        EXPECT_TRUE(r.leftOut.isEmpty()) << r.leftOut.join(' ').toStdString();
    }
}

TEST(Translation, UnknownOptionLeavesWithItsValue) {
    // Knows only a few options; -showconfig fails, so types are unknown.
    FakeEmulator fake({"video", "window", "nomaximize", "volume", "sound"});
    QTemporaryDir cache;
    OptionTranslator t(cache.filePath("options.json"));
    // Here -beam goes together with 2, -effect with "a b.png" and -flicker with 0, since what
    // follows an unknown option and is no option itself counts as its value. -window after "-beam
    // 2" stays, and so does -3, which starts with a dash but is the value of the known -volume.
    // leftOut names the options alone, without the values.
    TranslatedArguments r = t.translate(fake.program, {"pong", "-video", "soft", "-beam", "2", "-window", "-effect",
                                                       "a b.png", "-volume", "-3", "-sound", "-flicker", "0"});
    EXPECT_EQ(r.arguments, (QStringList{"pong", "-video", "soft", "-window", "-volume", "-3", "-sound"}));
    EXPECT_EQ(r.leftOut, (QStringList{"-beam", "-effect", "-flicker"}));
}

TEST(Translation, OldStyleBooleanSoundStaysAsItIs) {
    // An emulator whose -sound is still a switch keeps "-sound" / "-nosound".
    FakeEmulator fake({"sound", "volume", "beam"}, "sound 1\nvolume 0\nbeam 1.0\n");
    QTemporaryDir cache;
    OptionTranslator t(cache.filePath("options.json"));
    // The config value 1 shows sound to be a switch, so it gets no added auto or none. beam is
    // known by its own name as well, so "-beam 2" is kept rather than split into the two width
    // options.
    EXPECT_EQ(t.translate(fake.program, {"-sound", "-volume", "0"}).arguments, (QStringList{"-sound", "-volume", "0"}));
    EXPECT_EQ(t.translate(fake.program, {"-nosound", "-beam", "2"}).arguments, (QStringList{"-nosound", "-beam", "2"}));
}

TEST(Translation, ProbeRunsOncePerProgramVersion) {
    FakeEmulator fake({"video", "window"});
    QTemporaryDir cache;
    const QString file = cache.filePath("options.json");
    {
        OptionTranslator t(file);
        t.translate(fake.program, {"-window"});
        EXPECT_EQ(t.probeCount(), 3);  // -showconfig, -showusage, -help
        t.translate(fake.program, {"-window"});
        EXPECT_EQ(t.probeCount(), 3);
    }
    // This count comes from the script's own log and not from the translator, so a start that
    // probeCount missed would show up as a difference.
    const int runsAfterFirst = fake.runs();
    EXPECT_EQ(runsAfterFirst, 3);
    ASSERT_TRUE(QFile::exists(file));

    // A new run of the application: the cache file answers, no process starts.
    OptionTranslator warm(file);
    auto o = warm.programOptions(fake.program);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->version, "FAKEMAME v9.99");
    EXPECT_EQ(warm.probeCount(), 0);
    EXPECT_EQ(fake.runs(), runsAfterFirst);

    // A new program version (modification time changed): asked again.
    QFile f(fake.program);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The time is set an hour back, so a changed time is enough for a new probe; it need not be a
    // later one. setFileTime works on an open file, hence the open and close around it.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    warm.translate(fake.program, {"-window"});
    EXPECT_EQ(warm.probeCount(), 3);
    EXPECT_EQ(fake.runs(), runsAfterFirst + 3);
}

// Five ways to give no usable answer: ending without output, not being a program, never ending,
// printing text without options, and not existing. Each has to be reported as an error, yet the
// arguments pass through whole instead of being taken for unknown options.
TEST(Translation, ProgramThatCannotBeAskedGetsTheListUnchanged) {
    QTemporaryDir dir;
    const QString silent = test::writeFile(dir.filePath("silent"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(silent, QFile::permissions(silent) | QFile::ExeOwner);
    const QString plain = test::writeFile(dir.filePath("plain"), "not a program");
    // With exec the sleep takes the shell's place, so ending the started process ends the sleep
    // too; as a child it could outlive the shell and hold its output open.
    const QString hung = test::writeFile(dir.filePath("hung"), "#!/bin/sh\nexec sleep 30\n");
    QFile::setPermissions(hung, QFile::permissions(hung) | QFile::ExeOwner);
    // Prints something for every probe, but no option of its own.
    const QString chatty = test::writeFile(dir.filePath("chatty"),
                                           "#!/bin/sh\n"
                                           "echo \"Usage: chatty [options]\"\n"
                                           "echo \"Error: unknown option: $1\"\n"
                                           "echo \"hello world\"\n"
                                           "echo \"-- see the manual\"\n");
    QFile::setPermissions(chatty, QFile::permissions(chatty) | QFile::ExeOwner);
    OptionTranslator t(dir.filePath("options.json"));
    // In milliseconds, against a script that sleeps 30 seconds. Even six timeouts in a row, three
    // probes for each of the two calls below, take 1.8 seconds and stay under the 5000 checked at
    // the end.
    t.setProbeTimeout(300);
    QElapsedTimer clock;
    clock.start();
    for (const QString& p : {silent, plain, hung, chatty, dir.filePath("missing")}) {
        QString error;
        EXPECT_FALSE(t.programOptions(p, &error)) << p.toStdString();
        EXPECT_FALSE(error.isEmpty());
        const TranslatedArguments r = t.translate(p, initialProcessList());
        EXPECT_EQ(r.arguments, initialProcessList()) << p.toStdString();
        EXPECT_TRUE(r.logLines.isEmpty()) << p.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("options.json")));
    EXPECT_LT(clock.elapsed(), 5000);  // the hung program was given up on
}

TEST(Translation, CorruptCacheFileIsRebuilt) {
    FakeEmulator fake({"window"});
    QTemporaryDir cache;
    const QString file = test::writeFile(cache.filePath("options.json"), "{ not json");
    OptionTranslator t(file);
    // The unreadable cache counts as no cache: the program is asked, and -nowhere is left out
    // since neither it nor "where" is in the usage list. The file is then written anew, which the
    // second translator shows by answering with 0 probes.
    EXPECT_EQ(t.translate(fake.program, {"-window", "-nowhere"}).arguments, QStringList{"-window"});
    OptionTranslator again(file);
    ASSERT_TRUE(again.programOptions(fake.program));
    EXPECT_EQ(again.probeCount(), 0);
}

TEST(Translation, InformationCommandsAreNeverLeftOut) {
    FakeEmulator fake({"video", "window", "listxml", "verifyroms"});
    QTemporaryDir cache;
    OptionTranslator t(cache.filePath("options.json"));
    struct Case {
        QStringList args;
        QString refused;
    };
    const Case cases[] = {
        {{"pong", "-listxml"}, ""},
        {{"-verifyroms"}, ""},
        // Unknown to the program: kept, so the game is never started instead,
        // and the run is marked refused with a line saying why.
        {{"pong", "-listbrothers"}, "-listbrothers"},
        {{"/roms/pong.zip", "-romident"}, "-romident"},
    };
    for (const Case& c : cases) {
        const TranslatedArguments r = t.translate(fake.program, c.args);
        EXPECT_EQ(r.arguments, c.args);
        EXPECT_EQ(r.refusedCommand, c.refused);
        // An accepted command logs nothing; a refused one logs exactly the one line that
        // commandRefusedLine builds.
        if (c.refused.isEmpty()) EXPECT_TRUE(r.logLines.isEmpty());
        else EXPECT_EQ(r.logLines, QStringList{commandRefusedLine(c.refused)});
    }
}

TEST(Translation, LeftOutLinesAreSaidOncePerProgramVersion) {
    FakeEmulator fake({"video", "window"});
    QTemporaryDir cache;
    const QString file = cache.filePath("options.json");
    const QStringList leftOut = {"-antialias", "-nomultithreading"};
    {
        OptionTranslator t(file);
        // Asking is what marks the lines as said: the first call returns both, and the same call
        // right after it returns none.
        EXPECT_EQ(t.unreportedLines(fake.program, leftOut).size(), 2);
        EXPECT_TRUE(t.unreportedLines(fake.program, leftOut).isEmpty());
        // An option not said before is said.
        EXPECT_EQ(t.unreportedLines(fake.program, {"-antialias", "-bezel"}), QStringList{optionLeftOutLine("-bezel")});
    }
    // The next run of the application remembers it through the cache file.
    OptionTranslator next(file);
    EXPECT_TRUE(next.unreportedLines(fake.program, leftOut).isEmpty());
    // A new program version is asked again and told again.
    QFile f(fake.program);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(next.unreportedLines(fake.program, leftOut),
              (QStringList{optionLeftOutLine("-antialias"), optionLeftOutLine("-nomultithreading")}));
}
