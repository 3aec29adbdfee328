// The launch script maker: the exact bytes for plain inputs, and scripts that
// run exactly the intended command whatever the set name or path holds.

#include "test_support.h"
#include "utility/script_maker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Checks launch scripts at three levels: the exact text and file name made from given inputs, the
// file as written to disk, and what /bin/sh does with the text. The tests start from the plain
// inputs built here and change the fields they need. The text level compares with a table of
// expected strings. The running level puts a recorder where the program or command would be; it
// logs its arguments to the path in ARGV_LOG, and comparing that log with the intended arguments
// shows any word that the shell split or expanded.
ScriptInputs plainInputs(int emulator, int format, bool withOptions) {
    ScriptInputs in;
    in.emulator = emulator;
    in.format = format;
    in.withOptions = withOptions;
    in.setName = QStringLiteral("puckman");
    in.titleE = QStringLiteral("Puck Man (Japan set 1)");
    in.titleJ = QStringLiteral("パックマン");
    in.programPath = QStringLiteral("/opt/sdl/mame");
    in.osxApplication = QStringLiteral("/Applications/MAMEOSX");
    in.macMameApplication = QStringLiteral("/Applications/MacMAME");
    in.homeFolder = QStringLiteral("/home/u");
    if (emulator == 0) in.options = {"-video", "soft", "-frameskip", "0"};
    if (emulator == 1) in.options = {"-Cheat", "0", "-Bios", "default"};
    return in;
}

// The codes select the template: format 0 is the bare command lines, 1 puts #!/bin/sh and an empty
// line before them, 2 wraps them in an AppleScript string with ; in place of the line feed. The
// options field goes into withOptions, so a false row for emulator 0 or 1 shows that a filled
// option list is left out.
struct PlainCase {
    int emulator;
    int format;
    bool options;
    const char* expected;
};

// Written from the script templates: cd into the folder (the script ends when
// that fails), ./ the program, the set, the options; no line feed at the end.
const PlainCase kPlain[] = {
    {0, 0, false, "cd /opt/sdl || exit 1\n./mame puckman"},
    {0, 1, false, "#!/bin/sh\n\ncd /opt/sdl || exit 1\n./mame puckman"},
    {0, 2, false, "do shell script \"cd /opt/sdl || exit 1;./mame puckman\""},
    {0, 0, true, "cd /opt/sdl || exit 1\n./mame puckman -video soft -frameskip 0"},
    {0, 2, true, "do shell script \"cd /opt/sdl || exit 1;./mame puckman -video soft -frameskip 0\""},
    {1, 0, true, "'/Applications/MAMEOSX' -Game puckman -Cheat 0 -Bios default"},
    {1, 1, false, "#!/bin/sh\n\n'/Applications/MAMEOSX' -Game puckman"},
    {1, 2, true, "do shell script \"'/Applications/MAMEOSX' -Game puckman -Cheat 0 -Bios default\""},
    // MacMAME takes no options, whatever the option menu says.
    {2, 0, true, "open -a '/Applications/MacMAME' '/home/u/Documents/MacMAME User Data/ROMs/puckman.zip'"},
    {2, 1, true, "#!/bin/sh\n\nopen -a '/Applications/MacMAME' '/home/u/Documents/MacMAME User Data/ROMs/puckman.zip'"},
    {2, 2, false,
     "do shell script \"open -a '/Applications/MacMAME' '/home/u/Documents/MacMAME User Data/ROMs/puckman.zip'\""},
};

}  // namespace

TEST(ScriptMaker, PlainSetNameKeepsTheTemplateShape) {
    for (const PlainCase& c : kPlain) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(makeScriptText(plainInputs(c.emulator, c.format, c.options)).toStdString(), std::string(c.expected));
    }
    // The highest emulator and format codes in the table are 2; a 3 in either place gives an empty
    // text instead of falling back to some template.
    EXPECT_TRUE(makeScriptText(plainInputs(3, 0, true)).isEmpty());
    EXPECT_TRUE(makeScriptText(plainInputs(0, 3, true)).isEmpty());
}

// A path that is an application bundle is resolved through its Info.plist: the command names
// Contents/MacOS/ plus the CFBundleExecutable value, not the bundle folder. In the plain table the
// same emulator runs its configured path as it stands.
TEST(ScriptMaker, MameOsxBundleRunsItsExecutable) {
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("MAME OS X.app"));
    writeFile(app + "/Contents/Info.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>CFBundleExecutable</key><string>MAME OS X</string></dict></plist>\n");
    writeFile(app + "/Contents/MacOS/MAME OS X", "#!/bin/sh\n");
    // Qt's permission flags are hexadecimal digits for owner, user, group and other, so 0x7755 is
    // what chmod calls 0755.
    QFile::setPermissions(app + "/Contents/MacOS/MAME OS X", QFileDevice::Permissions(0x7755));
    ScriptInputs in = plainInputs(1, 0, false);
    in.osxApplication = app;
    EXPECT_EQ(makeScriptText(in).toStdString(),
              QStringLiteral("'%1/Contents/MacOS/MAME OS X' -Game puckman").arg(app).toStdString());
}

// The filename code picks the stem: 0 setName, 1 titleE, 2 titleJ, 3 nothing; 4 to 6 repeat the
// first three behind the emulator's name and an underscore. The format picks the extension, so
// filename 5 with format 1 and emulator 1 gives "MAME OS X_Puck Man (Japan set 1).sh".
TEST(ScriptMaker, FileNamesFollowTheMenu) {
    struct {
        int filename, format, emulator;
        const char* expected;
    } cases[] = {
        {0, 0, 0, "puckman.tool"},
        {1, 1, 0, "Puck Man (Japan set 1).sh"},
        {2, 2, 0, "パックマン.scpt"},
        {3, 0, 0, ".tool"},
        {4, 0, 0, "SDLMAME_puckman.tool"},
        {5, 1, 1, "MAME OS X_Puck Man (Japan set 1).sh"},
        {6, 2, 2, "MacMAME_パックマン.scpt"},
    };
    for (const auto& c : cases) {
        ScriptInputs in = plainInputs(c.emulator, c.format, true);
        in.filename = c.filename;
        EXPECT_EQ(makeScriptFileName(in), QString::fromUtf8(c.expected));
    }
    // A title with a slash cannot name a file in the chosen folder.
    ScriptInputs in = plainInputs(0, 1, true);
    in.filename = 1;
    in.titleE = QStringLiteral("../AC/DC");
    EXPECT_EQ(makeScriptFileName(in), QStringLiteral(".._AC_DC.sh"));
    // Nor can "." or "..".
    in.titleE = QStringLiteral("..");
    EXPECT_EQ(makeScriptFileName(in), QStringLiteral("__.sh"));
}

TEST(ScriptMaker, CommandFileIsExecutableShellScriptKeepsDefaultPermissions) {
    QTemporaryDir dir;
    const QString text = makeScriptText(plainInputs(0, 0, false));
    const QString tool = dir.filePath(QStringLiteral("puckman.tool"));
    ASSERT_TRUE(writeScriptFile(tool, text, ScriptCommandFile));
    EXPECT_EQ(readFile(tool), QByteArray("cd /opt/sdl || exit 1\n./mame puckman"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(tool).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);

    const QString sh = dir.filePath(QStringLiteral("puckman.sh"));
    ASSERT_TRUE(writeScriptFile(sh, makeScriptText(plainInputs(0, 1, false)), ScriptShellScript));
    ASSERT_EQ(::stat(QFile::encodeName(sh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u);

    QString error;
    // The folder "missing" is not created on demand: the write returns false and puts the reason
    // in the optional error string.
    EXPECT_FALSE(writeScriptFile(dir.filePath(QStringLiteral("missing/x.tool")), text, ScriptCommandFile, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ScriptMaker, AppleScriptEscapesBackslashAndQuotationMark) {
    // The apostrophe passes unchanged because it has no meaning inside an AppleScript string; the
    // quotation mark and the backslash each gain a backslash.
    EXPECT_EQ(appleScriptEscaped(QStringLiteral(R"(a"b\c'd)")), QStringLiteral(R"(a\"b\\c'd)"));
    ScriptInputs in = plainInputs(0, 2, true);
    in.options = {"-effect", "\"scan\"", "-bios", "\"\""};
    // The option values are shell words first; the AppleScript string then
    // carries their quotation marks escaped, and the script ends with one.
    EXPECT_EQ(
        makeScriptText(in),
        QStringLiteral(R"(do shell script "cd /opt/sdl || exit 1;./mame puckman -effect '\"scan\"' -bios '\"\"'")"));
}

// --- hostile names and paths: run the script and look at the argv ---

namespace {

// A fixture "emulator" that writes its working folder and every argument,
// one per line between brackets, into $ARGV_LOG.
const char kRecorder[] =
    "#!/bin/sh\n"
    "{ printf 'cwd[%s]\\n' \"$(pwd)\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$ARGV_LOG\"\n";

// Runs the script with /bin/sh and returns its standard error for failure messages; the result
// proper is the log file. When shellArgs is -c and a command text, the script argument lands after
// that text, where sh takes it as $0, so those callers pass an empty string.
QString runScript(const QString& script, const QString& log, const QStringList& shellArgs = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ARGV_LOG"), log);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/bin/sh"), shellArgs + QStringList{script});
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardError());
}

// Builds what the recorder writes for one run. The brackets keep the borders of arguments visible:
// "two words" passed whole gives the line [two words], while a split would give [two] and [words].
QString expectedLog(const QString& cwd, const QStringList& args) {
    QString s = QStringLiteral("cwd[%1]\n").arg(cwd);
    for (const QString& a : args) s += QLatin1Char('[') + a + QStringLiteral("]\n");
    return s;
}

}  // namespace

TEST(ScriptMaker, HostileSetNamesAndPathsRunExactlyTheIntendedCommand) {
    const QString hostile[] = {
        QStringLiteral("two words"),      QStringLiteral("it's"),
        QStringLiteral("$(touch PWNED)"), QStringLiteral("`touch PWNED`"),
        QStringLiteral("a;touch PWNED"),  QStringLiteral("x\" ; touch PWNED; \"'\\"),
        QStringLiteral("line\nbreak"),    QStringLiteral("*"),
    };
    for (const QString& h : hostile) {
        SCOPED_TRACE(h.toStdString());
        QTemporaryDir dir;
        // The hostile text goes into the folder name as well as the program name, so both the cd
        // and the ./ command must quote it. A slash would cut the name into two folders, hence the
        // replacement.
        const QString folder = dir.filePath(QStringLiteral("emu ") + QString(h).replace('/', '_'));
        const QString program = folder + QStringLiteral("/mame ") + QString(h).replace('/', '_');
        writeFile(program, kRecorder);
        QFile::setPermissions(program, QFileDevice::Permissions(0x7755));
        const QString log = dir.filePath(QStringLiteral("argv.log"));

        ScriptInputs in = plainInputs(0, 0, true);
        in.setName = h;
        in.programPath = program;
        // The hostile text is an option value too, bare and between literal quotation marks. The
        // empty value must arrive as [] in the log; if it were dropped, the arguments after it
        // would move up by one.
        in.options = {"-video", "soft", "-effect", h, "-bios", "", "-rompath", "\"" + h + "\""};
        const QStringList intended = QStringList{h} + in.options;
        for (int format : {0, 1}) {
            in.format = format;
            const QString script = dir.filePath(QStringLiteral("s") + scriptExtension(format));
            ASSERT_TRUE(writeScriptFile(script, makeScriptText(in), format));
            // Without this, the log of the format before could satisfy the comparison although
            // this script never ran.
            QFile::remove(log);
            const QString err = runScript(script, log);
            EXPECT_EQ(QString::fromUtf8(readFile(log)), expectedLog(folder, intended)) << err.toStdString();
            // An expanded name would run touch after the cd, inside the program's folder, so PWNED
            // is looked for there as well as beside the script.
            EXPECT_FALSE(QFileInfo::exists(folder + "/PWNED"));
            EXPECT_FALSE(QFileInfo::exists(dir.filePath("PWNED")));
        }

        // The AppleScript body: undo the AppleScript escaping and run the
        // shell text it carries.
        in.format = 2;
        QString as = makeScriptText(in);
        ASSERT_TRUE(as.startsWith(QStringLiteral("do shell script \"")) && as.endsWith('"'));
        // The words "do shell script", the blank and the opening quotation mark take 17
        // characters; a length shorter by 18 also drops the closing mark.
        QString body = as.mid(17, as.size() - 18), shell;
        for (int i = 0; i < body.size(); ++i) {
            if (body[i] == '\\') {
                // Steps onto the escaped character, which is then added without its backslash. A
                // backslash at the end of the body, or before some other character, fails the
                // test.
                ++i;
                ASSERT_TRUE(i < body.size() && (body[i] == '\\' || body[i] == '"'));
            } else {
                ASSERT_NE(body[i], QLatin1Char('"'));  // an unescaped quote would end the string
            }
            shell += body[i];
        }
        QFile::remove(log);
        const QString err = runScript(QString(), log, {"-c", shell});
        Q_UNUSED(err);
        EXPECT_EQ(QString::fromUtf8(readFile(log)), expectedLog(folder, intended));
        EXPECT_FALSE(QFileInfo::exists(folder + "/PWNED"));
    }
}

TEST(ScriptMaker, AFolderThatCannotBeEnteredRunsNoProgram) {
    // The caller's folder holds a "mame" too: it must not be the one run.
    QTemporaryDir dir;
    const QString caller = dir.filePath(QStringLiteral("caller"));
    writeFile(caller + QStringLiteral("/mame"), kRecorder);
    QFile::setPermissions(caller + QStringLiteral("/mame"), QFileDevice::Permissions(0x7755));
    const QString log = dir.filePath(QStringLiteral("argv.log"));
    ScriptInputs in = plainInputs(0, 0, false);
    in.programPath = dir.filePath(QStringLiteral("gone/mame"));
    for (int format : {0, 1, 2}) {
        in.format = format;
        QString text = makeScriptText(in);
        if (format == 2) text = text.mid(17).chopped(1);  // the shell text inside the AppleScript
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ARGV_LOG"), log);
        p.setProcessEnvironment(env);
        // Starting in the caller's folder makes the wrong ./mame reachable: if the script went on
        // after the failed cd, the recorder there would run and create the log.
        p.setWorkingDirectory(caller);
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), text});
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_EQ(p.exitCode(), 1) << format;
        EXPECT_FALSE(QFileInfo::exists(log)) << format;
    }
}

TEST(ScriptMaker, MacMameArchivePathStaysOneWord) {
    QTemporaryDir dir;
    ScriptInputs in = plainInputs(2, 1, true);
    in.setName = QStringLiteral("o'neil $(x)");
    in.homeFolder = QStringLiteral("/home/it's me");
    in.macMameApplication = QStringLiteral("/Apps/Mac`MAME`");
    // Replace "open" by the recorder through a function of the same name.
    const QString log = dir.filePath(QStringLiteral("argv.log"));
    // section drops the first two lines of the format 1 text, #!/bin/sh and the empty one, and the
    // function goes before the rest so that the shell resolves open to it. This recorder logs no
    // working folder, so the expected text holds arguments alone.
    const QString script =
        QStringLiteral("open() { for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$ARGV_LOG\"; }\n") +
        makeScriptText(in).section('\n', 2);
    runScript(QString(), log, {"-c", script});
    EXPECT_EQ(
        QString::fromUtf8(readFile(log)),
        QStringLiteral("[-a]\n[/Apps/Mac`MAME`]\n[/home/it's me/Documents/MacMAME User Data/ROMs/o'neil $(x).zip]\n"));
}
