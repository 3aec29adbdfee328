// Launch plans for the three emulators, `vorlane-tool launch-args` through
// the real tool binary, and the planned pong launch run by the real mame.

#include "emulator/launch_plan.h"
#include "emulator/option_translation.h"
#include "platform/plist_reader.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {

// Permissions are read back after the write, so the execute bits are added to those the file
// already has. The path is returned so that a caller can write the program and keep its path in
// one statement.
QString makeExecutable(const QString& path, const QByteArray& body) {
    test::writeFile(path, body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    return path;
}

// A program that knows two of the builders' options: -showusage lists them
// and one command; everything else is left out.
QString ignorantProgram(const QString& path) {
    // Only "-showusage" prints anything: a command and two options, each with a description after
    // some blanks. For other arguments the test in brackets fails, and the last "exit 0" keeps
    // that from becoming the script's status.
    return makeExecutable(path,
                          "#!/bin/sh\n[ \"$1\" = -showusage ] && printf '%s\\n' '-help    show help' "
                          "'-video    output method' '-window    windowed'\nexit 0\n");
}

// The options a launch with `o` keeps for that program.
const QStringList kKnownToIgnorant = {"-video", "soft", "-window"};

// Counts switches and not their values: a dash and a lower-case letter must open the argument.
// "-video", "soft", "-window" gives 2. The log has one line for each option left out, so this is
// the number to compare it with, not the length of the argument list.
int optionCount(const OptionSnapshot& o) {
    return toProcessArguments(sdlmameOptionList(o)).filter(QRegularExpression("^-[a-z]")).size();
}

QString toolBinary() { return test::binaryDir() + "/src/app/vorlane-tool"; }

// The status starts at -1, so a run that did not start, timed out or crashed cannot pass for exit
// 0.
struct ToolRun {
    int status = -1;
    QString out, err;
};

// Runs the tool to its end with a copy of this process's environment in which two variables are
// replaced. XDG_CONFIG_HOME leads it to the settings written through toolSettings, and PATH
// decides which programs it can find by name.
ToolRun runTool(const QString& configHome, const QStringList& args, const QByteArray& path = qgetenv("PATH")) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("PATH", QString::fromLocal8Bit(path));
    p.setProcessEnvironment(env);
    p.start(toolBinary(), args);
    ToolRun r;
    // False both when the tool could not be started and after 30 seconds. The result then keeps
    // status -1 and empty texts, and the QProcess destructor kills a tool that still runs.
    if (!p.waitForFinished(30000)) return r;
    // An exit code means something only after a normal exit, so a crash is mapped to -1 as well.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The application's own settings file under an isolated config home.
std::unique_ptr<SettingsStore> toolSettings(const QString& configHome, Platform& platform) {
    // The folder must be the one given to runTool as config home; otherwise the test writes one
    // file and the tool reads another.
    return std::make_unique<SettingsStore>(configHome + "/Vorlane/Vorlane.conf", platform);
}

}  // namespace

// One snapshot and one environment are changed step by step, and files are added on the way, so
// each block depends on those before it. Moving a block changes what it should expect.
TEST(LaunchPlan, Sdlmame) {
    QTemporaryDir dir;
    const QString prog = ignorantProgram(dir.filePath("bin/mame"));
    OptionTranslator t(dir.filePath("options.json"));
    OptionSnapshot o;
    o.executionPath = prog;
    LaunchEnvironment env(t);

    LaunchPlan p = planLaunch(EmulatorKind::Sdlmame, "pong", o, env);
    EXPECT_TRUE(p.ok());
    EXPECT_EQ(p.program, prog);
    // The folder of the program, which is why a relative "roms" means bin/roms further down.
    EXPECT_EQ(p.workingDirectory, dir.filePath("bin"));
    EXPECT_EQ(p.launchLine, "SDLMAME :  pong  Launch...\n\n");
    EXPECT_EQ(p.arguments, QStringList{"pong"} + kKnownToIgnorant);  // the rest left out, one line each
    // The two options kept are -video and -window; "soft" is a value and is not counted. With N
    // switches in the snapshot, N - 2 are reported.
    EXPECT_EQ(p.logLinesLeftOut.size(), optionCount(o) - 2);
    // No ROM file anywhere the program looks: the set by name.
    EXPECT_EQ(p.recentDocument, "pong");
    // The ROM file the program really finds in its own folder "roms".
    test::writeFile(dir.filePath("bin/roms/pong.zip"), "zip");
    EXPECT_EQ(planLaunch(EmulatorKind::Sdlmame, "pong", o, env).recentDocument, dir.filePath("bin/roms/pong.zip"));

    // The application's launches say each left-out option once per
    // program version.
    env.reportLeftOutOnce = true;
    // The plans made above with the flag off do not count as reports: the first plan with it on
    // still lists every left-out option, and the next one lists none.
    EXPECT_EQ(planLaunch(EmulatorKind::Sdlmame, "pong", o, env).logLinesLeftOut.size(), optionCount(o) - 2);
    EXPECT_TRUE(planLaunch(EmulatorKind::Sdlmame, "pong", o, env).logLinesLeftOut.isEmpty());
    env.reportLeftOutOnce = false;
    EXPECT_EQ(planLaunch(EmulatorKind::Sdlmame, "pong", o, env).logLinesLeftOut.size(), optionCount(o) - 2);

    // Without translation nothing is left out, even what the program does not know. This stays off
    // for the rest of the test, and the check for -rompath below needs that, since the program
    // does not list that option.
    env.translate = false;
    p = planLaunch(EmulatorKind::Sdlmame, "pong", o, env);
    EXPECT_EQ(p.arguments, QStringList{"pong"} + toProcessArguments(sdlmameOptionList(o)));

    // A ROM file path with blanks is the first argument as a whole.
    const QString rom = dir.filePath("my roms/pong.zip");
    p = planLaunch(EmulatorKind::Sdlmame, rom, o, env);
    EXPECT_EQ(p.arguments.first(), rom);
    // The file does not exist, yet a path given by the caller is noted as it stands. The launch
    // line shows its base name, "pong".
    EXPECT_EQ(p.recentDocument, rom);
    EXPECT_EQ(p.launchLine, "SDLMAME :  pong  Launch...\n\n");

    o.romsPathCheck = true;
    o.romsPath = dir.path();
    p = planLaunch(EmulatorKind::Sdlmame, "pong", o, env);
    // bin/roms/pong.zip is still there, but with the ROM folder switched on the search goes to
    // that folder instead of the program's own, and finds nothing yet.
    EXPECT_EQ(p.recentDocument, "pong");
    QDir().mkpath(dir.filePath("pong"));  // an unpacked set
    p = planLaunch(EmulatorKind::Sdlmame, "pong", o, env);
    EXPECT_EQ(p.recentDocument, dir.filePath("pong"));
    EXPECT_EQ(p.arguments.mid(p.arguments.size() - 2), (QStringList{"-rompath", dir.path()}));

    // A plan for a missing program is still returned. It is not ok() and carries the alert to
    // show.
    o.executionPath = dir.filePath("nothing/mame");
    p = planLaunch(EmulatorKind::Sdlmame, "pong", o, env);
    EXPECT_FALSE(p.ok());
    EXPECT_EQ(p.alert, EmulatorAlert::SdlmameMissing);
}

TEST(LaunchPlan, MameOsx) {
    QTemporaryDir dir;
    const QString app = dir.filePath("Apps/MAME OS X.app");
    QDir().mkpath(app + "/Contents/MacOS");
    // The file to run is named by this entry and looked up in Contents/MacOS. Without it the
    // bundle has no program to plan for.
    writePlistFile(app + "/Contents/Info.plist", QVariantMap{{"CFBundleExecutable", "MAME OS X"}});
    const QString exe = makeExecutable(app + "/Contents/MacOS/MAME OS X", "#!/bin/sh\n");
    QDir().mkpath(dir.filePath("home/Library/Preferences"));
    // The preferences of MAME OS X itself, placed in a home folder made for the test. Setting
    // env.homeFolder below makes the plan read these and not those of the user running the tests.
    writePlistFile(dir.filePath("home/Library/Preferences/") + kDefaultMameosxIdentifier + ".plist",
                   QVariantMap{{"RomPath", "/Users/me/ROMs"}});
    OptionSnapshot o;
    o.mameosxPath = app;
    OptionTranslator t(dir.filePath("options.json"));  // MAME OS X takes its options as they are
    LaunchEnvironment env(t);
    env.homeFolder = dir.filePath("home");

    LaunchPlan p = planLaunch(EmulatorKind::Mameosx, "pong", o, env);
    EXPECT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(p.program, exe);
    // The folder that holds the bundle, not the one inside it that holds the executable.
    EXPECT_EQ(p.workingDirectory, dir.filePath("Apps"));
    EXPECT_EQ(p.arguments, (QStringList{"-Game", "pong"} + mameosxOptionList(o)));
    EXPECT_EQ(p.recentDocument, "pong");  // /Users/me/ROMs holds no pong

    o.romsPathCheck = true;
    o.romsPath = dir.path();
    p = planLaunch(EmulatorKind::Mameosx, "pong", o, env);
    // The ROM folder goes between the game and the other options, so the first four arguments are
    // enough to check it.
    EXPECT_EQ(p.arguments.mid(0, 4), (QStringList{"-Game", "pong", "-RomPath", dir.path()}));
    // A ROM file: its base name and folder, whatever the check box says.
    p = planLaunch(EmulatorKind::Mameosx, "/games/some roms/galaga.zip", o, env);
    // The check box is still on with dir.path() as folder, but the folder of the given file wins.
    // "/games/some roms/galaga.zip" becomes the game "galaga" and the folder "/games/some roms",
    // kept as one argument in spite of the blank.
    EXPECT_EQ(p.arguments.mid(0, 4), (QStringList{"-Game", "galaga", "-RomPath", "/games/some roms"}));
    EXPECT_EQ(p.recentDocument, "/games/some roms/galaga.zip");

    o.mameosxPath = dir.filePath("Apps/Gone.app");
    EXPECT_EQ(planLaunch(EmulatorKind::Mameosx, "pong", o, env).alert, EmulatorAlert::MameosxMissing);
}

TEST(LaunchPlan, MacMame) {
    QTemporaryDir home;
    const QString app = makeExecutable(home.filePath("MacMAME"), "#!/bin/sh\n");
    OptionSnapshot o;
    o.applicationPath = app;
    OptionTranslator t(home.filePath("options.json"));
    LaunchEnvironment env(t);
    env.homeFolder = home.path();
    LaunchPlan p = planLaunch(EmulatorKind::MacMame, "pong", o, env);
    // The application exists at this point; what is missing is the archive in MacMAME's own ROM
    // folder under the home folder. That alone stops the plan.
    EXPECT_EQ(p.alert, EmulatorAlert::MacMameRomMissing);
    const QString zip = test::writeFile(home.filePath("Documents/MacMAME User Data/ROMs/pong.zip"), "zip");
    // A ROM path elsewhere: only its base name counts.
    p = planLaunch(EmulatorKind::MacMame, "/elsewhere/pong.zip", o, env);
    EXPECT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_TRUE(p.openWithApplication);
    EXPECT_EQ(p.application, app);
    EXPECT_EQ(p.program, app);
    // The archive found under the home folder replaces the path that was asked for, and no game
    // name or option goes with it.
    EXPECT_EQ(p.arguments, QStringList{zip});
    EXPECT_EQ(p.recentDocument, zip);
}

// Runs the tool as a separate process. Its standard output holds the program and then one argument
// on each line, and its standard error holds one line for each option left out, so the two can be
// checked apart.
TEST(LaunchArgs, ToolPrintsTheProcess) {
    if (!QFileInfo(toolBinary()).isExecutable()) GTEST_SKIP() << "vorlane-tool is not built";
    QTemporaryDir config;
    const QString prog = ignorantProgram(config.filePath("bin/mame"));
    {
        // The tool reads the settings from disk, so they are synchronised and the store is closed
        // by the end of this block before the tool starts.
        FakePlatform quiet;
        auto st = toolSettings(config.path(), quiet);
        st->setString(Key::executionPath, prog);
        // Turning the sound off brings -nosound into the options. The program does not list it,
        // which gives a left-out line that can be checked by its text.
        st->setBool(Key::soundoutput, false);
        st->synchronize();
    }
    ToolRun r = runTool(config.path(), {"launch-args", "pong"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // In full: the program, "pong", "-video", "soft" and "-window", each on a line of its own.
    EXPECT_EQ(r.out, prog + "\npong\n" + kKnownToIgnorant.join('\n') + "\n");
    EXPECT_TRUE(r.err.contains("Option -nosound is not known to this emulator; left out.\n")) << r.err.toStdString();
    // The expected count is taken from a snapshot with the same sound setting as the stored one,
    // less the two options the program knows.
    EXPECT_EQ(r.err.count('\n'), optionCount([] {
                                     OptionSnapshot s;
                                     s.soundOutput = false;
                                     return s;
                                 }()) -
                                     2);

    // A stored path where nothing is: exit 1 with a message.
    {
        FakePlatform quiet;
        auto st = toolSettings(config.path(), quiet);
        st->setString(Key::executionPath, config.filePath("gone/mame"));
        st->synchronize();
    }
    r = runTool(config.path(), {"launch-args", "pong"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("gone/mame")) << r.err.toStdString();
    // On failure nothing goes to standard output, so a caller that reads it does not take a
    // partial command for a whole one.
    EXPECT_TRUE(r.out.isEmpty());

    // Without a game the tool ends with 2, which keeps wrong usage apart from the 1 of a program
    // that is not there.
    EXPECT_EQ(runTool(config.path(), {"launch-args"}).status, 2);
}

TEST(LaunchArgs, ToolUsesTheMameAFirstStartFinds) {
    if (!QFileInfo(toolBinary()).isExecutable()) GTEST_SKIP() << "vorlane-tool is not built";
    QTemporaryDir config;
    const QString prog = ignorantProgram(config.filePath("bin/mame"));
    // No program is stored in this config home, so the tool has to search. The test's folder comes
    // first in PATH, ahead of the system folders.
    ToolRun r =
        runTool(config.path(), {"launch-args", "pong"}, QFile::encodeName(config.filePath("bin")) + ":/usr/bin:/bin");
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(prog + "\npong\n")) << r.out.toStdString();
    // Nothing was stored: the first start of the application stores it.
    FakePlatform quiet;
    EXPECT_TRUE(toolSettings(config.path(), quiet)->storedString(Key::executionPath).isEmpty());
}

TEST(LaunchArgs, RealMameAcceptsThePlannedPongLaunch) {
    const QString mame = test::installedMame();
    if (mame.isEmpty()) GTEST_SKIP() << "mame is not installed";
    if (!QFileInfo(toolBinary()).isExecutable()) GTEST_SKIP() << "vorlane-tool is not built";
    QTemporaryDir config;
    {
        FakePlatform quiet;
        auto st = toolSettings(config.path(), quiet);
        st->setString(Key::executionPath, mame);
        st->synchronize();
    }
    ToolRun r = runTool(config.path(), {"launch-args", "pong"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The text ends in a line break, which would otherwise give an empty last argument.
    QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    // Taking the program off leaves just the arguments, which are handed to mame below.
    EXPECT_EQ(lines.takeFirst(), mame);
    EXPECT_EQ(lines.first(), "pong");
    // Five of the options are unknown to the installed mame. The number depends on the options
    // that mame lists and on those the builders make, so a change to either can move it.
    EXPECT_EQ(r.err.count('\n'), 5) << r.err.toStdString();

    // Without a display the window cannot open; the rest stays as planned.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) lines.replace(lines.indexOf("soft"), "none");
    // An empty home keeps the user's own mame settings out of the run.
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QFileInfo(mame).absolutePath());
    // Messages on standard error have to be in the text as well, as it is searched for "unknown
    // option" and shown when a check fails.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The extra options come after the planned ones and leave them as they are. They end the run
    // after one emulated second and let it go faster than real time.
    p.start(mame, lines + QStringList{"-seconds_to_run", "1", "-nothrottle"});
    ASSERT_TRUE(p.waitForFinished(20000)) << "mame did not exit";
    const QString output = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("unknown option")) << output.toStdString();
}
