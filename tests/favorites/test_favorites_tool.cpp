/*
 * Exercises the favorites verb against a real favorites file under a temporary folder. The fixture
 * tests call the verb inside the test process: each call registers it anew, captures both output
 * streams and the status, and the test then inspects the file on disk. The remaining tests start
 * the tool as separate processes, so that many of them can compete for one file or meet a path
 * that is no regular file. The fixture steers the verb to its folder through environment
 * variables, which belong to the whole process and are therefore saved before and put back after
 * each test.
 */
#include "favorites/favorites_file.h"
#include "platform/plist_reader.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace vorlane;

namespace {

// Result of a call inside this process. The tests that start the program use test::ToolRun
// instead, a separate type.
struct ToolRun {
    int status;
    QString out, err;
};

// Runs the favorites verb in this process with the user's folders in a
// temporary folder.
class FavoritesToolTest : public ::testing::Test {
protected:
    // The folders must be redirected before the first call of the verb or of
    // FavoritesFile::defaultPath(), because the tests expect both to lead into m_dir.
    void SetUp() override {
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        m_savedHome = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
        m_settings->setFloat(Key::language, 0.0);
    }
    void TearDown() override {
        // The variables outlive the fixture, so the saved values go back before another test in
        // this process reads them.
        qputenv("XDG_CONFIG_HOME", m_savedConfig);
        qputenv("HOME", m_savedHome);
    }
    // Calls the verb the way the tool would, with fresh registration each time, so nothing carries
    // over between calls except the settings, the platform object and the files. The catalogue
    // option is appended to every argument list, including the faulty ones: run({}) really passes
    // two arguments, the option and its path.
    ToolRun run(QStringList args) {
        ToolVerbs verbs;
        registerFavoritesVerbs(verbs, *m_settings, m_platform);
        EXPECT_EQ(verbs.size(), 1u);
        args << QStringLiteral("--catalogue") << m_catalogue;
        ToolRun r;
        QTextStream out(&r.out), err(&r.err);
        r.status = verbs.front().run(args, out, err);
        out.flush();
        err.flush();
        return r;
    }
    QTemporaryDir m_dir;
    test::TempSettings m_settings;
    QByteArray m_savedConfig, m_savedHome;
    // Not constant, because run() reads it on each call and a test may point it at another
    // catalogue halfway through.
    QString m_catalogue = test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml"));
    FakePlatform m_platform;
};

// A catalogue file of the sets "set0" to "set<count - 1>"; `title` names the
// first one's title.
QString writeCatalogue(const QString& path, int count, const QByteArray& title = "Game 0") {
    // Object ids start at z100 and the next free id is count + 100, so they never collide: 20 sets
    // take z100 to z119 and nextObjectID is 120. The title is inserted as it is, without XML
    // escaping, which lets a caller plant a raw control character.
    QByteArray xml =
        "<?xml version=\"1.0\"?>\n<database>\n<databaseInfo>\n<version>134481920</version>\n"
        "<UUID>0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0</UUID>\n<nextObjectID>" +
        QByteArray::number(count + 100) + "</nextObjectID>\n<metadata></metadata>\n</databaseInfo>\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray set = "set" + QByteArray::number(i);
        xml += "<object type=\"MAME\" id=\"z" + QByteArray::number(100 + i) + "\">\n";
        // Both romid and parentid get the set's own name, so no set in this catalogue is a clone.
        for (const auto& [name, value] : {std::pair<const char*, QByteArray>{"romid", set},
                                          {"parentid", set},
                                          {"title", i == 0 ? title : "Game " + QByteArray::number(i)},
                                          {"titlejp", ""},
                                          {"year", "1981"},
                                          {"oem", "Namco"},
                                          {"status", "good"}})
            xml += QByteArray("<attribute name=\"") + name + "\" type=\"string\">" + value + "</attribute>\n";
        xml += "</object>\n";
    }
    xml += "</database>\n";
    return test::writeFile(path, xml);
}

// Runs vorlane-tool once for each argument list, all at the same time.
std::vector<test::ToolRun> runAtOnce(const std::vector<QStringList>& runs, const QString& configHome) {
    // QProcess can be neither copied nor moved, so the vector holds pointers. All processes are
    // started in the first loop before the second waits for one; waiting inside the first loop
    // would run them one after another and remove the competition the callers want.
    std::vector<std::unique_ptr<QProcess>> processes;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    for (const QStringList& args : runs) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->start(test::toolPath(), args);
        processes.push_back(std::move(p));
    }
    std::vector<test::ToolRun> results;
    // Results come out in the order of `runs`, whichever process ends first.
    for (auto& p : processes) {
        test::ToolRun r;
        // A process that crashes or is still running after two minutes keeps the default status of
        // ToolRun; its exit code is read only after a normal end.
        if (p->waitForFinished(120000) && p->exitStatus() == QProcess::NormalExit) r.status = p->exitCode();
        r.out = QString::fromUtf8(p->readAllStandardOutput());
        r.err = QString::fromUtf8(p->readAllStandardError());
        results.push_back(r);
    }
    return results;
}

QStringList savedSetNames(const QString& path) {
    QStringList names;
    // A file that cannot be read counts as an empty list, so the caller's comparison fails with a
    // readable difference instead of dereferencing an empty optional.
    for (const QVariant& e : readPlistFile(path).value_or(QVariant()).toList())
        names << e.toMap().value("romid").toString();
    // Competing processes finish in no fixed order, so names are compared sorted. The order is
    // that of strings: "set10" comes before "set2".
    names.sort();
    return names;
}

}  // namespace

TEST_F(FavoritesToolTest, AddsListsAndRemovesThroughTheFavoritesFile) {
    EXPECT_EQ(run({}).status, 0);  // no file yet: nothing to list
    // pacman is added twice on purpose: duplicates are kept, which is why three entries are
    // expected below.
    for (const char* set : {"pacman", "dkong", "pacman"}) {
        const ToolRun r = run({QStringLiteral("add"), QLatin1String(set)});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
    }
    const QString path = FavoritesFile::defaultPath();
    // Guards the redirection itself: if it failed, the test would be changing the favorites of
    // whoever runs it.
    EXPECT_TRUE(path.startsWith(m_dir.path())) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/config/Vorlane/org.vorlane.Vorlane_Favorites.xml")));
    // The file keeps the order of addition ...
    const QVariantList written = readPlistFile(path)->toList();
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0].toMap().value("romid").toString(), QStringLiteral("pacman"));
    EXPECT_EQ(written[1].toMap().value("romid").toString(), QStringLiteral("dkong"));
    // ... the listing shows the displayed order, the six keys per line.
    const ToolRun listed = run({QStringLiteral("list")});
    EXPECT_EQ(listed.status, 0);
    // The fields are set name, parent, English title, Japanese title, year and manufacturer,
    // separated by tabs. "Donkey Kong" sorts before "Pac-Man", although pacman was added first.
    EXPECT_EQ(listed.out,
              QStringLiteral("dkong\tdkong\tDonkey Kong (US set 1)\tドンキーコング\t1981\tNintendo of America\n"
                             "pacman\tpuckman\tPac-Man (Midway)\tパックマン\t1980\tNamco (Midway license)\n"
                             "pacman\tpuckman\tPac-Man (Midway)\tパックマン\t1980\tNamco (Midway license)\n"));

    // Removal goes by set name and takes both copies of pacman, so of three lines only dkong's is
    // left.
    EXPECT_EQ(run({QStringLiteral("remove"), QStringLiteral("pacman")}).status, 0);
    EXPECT_EQ(run({QStringLiteral("list")}).out.count(QLatin1Char('\n')), 1);
}

TEST_F(FavoritesToolTest, ImportsAndExportsTheEmulatorsFavoritesKeepingWhatIsThere) {
    // The emulator's file: dkong (a game of the catalogue), a software
    // entry, and a machine the catalogue does not have.
    const QByteArray emulatorFile =
        "[ROOT_FOLDER]\r\n[Favorite]\r\n\r\n"
        "dkong\r\nDonkey Kong (US set 1)\r\n\r\n1981\r\nNintendo of "
        "America\r\n0\r\n\r\ndkong\r\n\r\n\r\n\r\n1\r\n\r\n\r\n\r\n1\r\n"
        "smb\r\nSuper Mario "
        "Bros.\r\n\r\n1985\r\nNintendo\r\n0\r\ncart\r\nnes\r\nnes\r\nnes_"
        "cart\r\ncartridge\r\n0\r\n\r\n\r\ncartridge\r\n1\r\n"
        "pong\r\nPong\r\n\r\n1972\r\nAtari\r\n0\r\n\r\npong\r\n\r\n\r\n\r\n1\r\n\r\n\r\n\r\n1\r\n";
    const QString ini = test::writeFile(m_dir.filePath(QStringLiteral("mame/ui/favorites.ini")), emulatorFile);
    const QStringList file{QStringLiteral("--emulator-file"), ini};

    ASSERT_EQ(run({QStringLiteral("add"), QStringLiteral("pacman")}).status, 0);
    const ToolRun imported = run(QStringList{QStringLiteral("import-emulator")} + file);
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    // The three counts match the three entries: dkong is added, smb is the software entry and pong
    // is missing from the catalogue.
    EXPECT_EQ(imported.out, QStringLiteral("1 favorite added, 1 software entry left out (Vorlane's favorites hold "
                                           "machines), 1 entry that is no game of the list.\n"));
    EXPECT_EQ(run({QStringLiteral("list")}).out.count(QLatin1Char('\n')), 2);
    // Again: nothing new, nothing doubled.
    EXPECT_TRUE(run(QStringList{QStringLiteral("import-emulator")} + file)
                    .out.startsWith(QStringLiteral("0 favorites added, 1 already there")));
    // Importing only reads the emulator's file, which must stay the same byte for byte.
    EXPECT_EQ(test::readFile(ini), emulatorFile);

    // Export: pacman is added after the entries there, in their line ends.
    const ToolRun exported = run(QStringList{QStringLiteral("export-emulator")} + file);
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    // Of Vorlane's two favorites, pacman is new to the emulator's file and dkong is there already.
    // The entries for smb and pong, which Vorlane did not take in, must survive the export.
    EXPECT_EQ(exported.out, QStringLiteral("1 favorite added, 1 already there to %1.\n").arg(ini));
    EXPECT_EQ(test::readFile(ini), emulatorFile +
                                       "pacman\r\nPac-Man (Midway)\r\npuckman\r\n1980\r\nNamco (Midway "
                                       "license)\r\n0\r\n\r\npacman\r\n\r\n\r\n\r\n1\r\n\r\n\r\n\r\n1\r\n");
    // A new file where there was none; a missing file to import from is an error.
    const QString fresh = m_dir.filePath(QStringLiteral("other/ui/favorites.ini"));
    // The folder other/ui does not exist yet, so the export has to create it along with the file.
    EXPECT_EQ(run({QStringLiteral("export-emulator"), QStringLiteral("--emulator-file"), fresh}).status, 0);
    // With no existing line ends to follow, a new file gets a UTF-8 byte order mark and plain line
    // feeds.
    EXPECT_TRUE(test::readFile(fresh).startsWith("\xEF\xBB\xBF[ROOT_FOLDER]\n[Favorite]\n\n"));
    const ToolRun none =
        run({QStringLiteral("import-emulator"), QStringLiteral("--emulator-file"), m_dir.filePath("none.ini")});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("no emulator favorites at"))) << none.err.toStdString();
}

TEST_F(FavoritesToolTest, RefusesWhatItCannotDoWithOneLine) {
    // Status 1 stands for a well-formed request that cannot be carried out, status 2 for a command
    // line the verb does not understand, which is answered with the usage line.
    struct Case {
        QStringList args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"add", "nosuchset"}, 1, "'nosuchset' is not in the catalogue"},
        {{"remove", "dkong"}, 1, "'dkong' is not among the favorites"},
        {{"add"}, 2, "usage: vorlane-tool favorites"},
        {{"frob"}, 2, "usage: vorlane-tool favorites"},
        {{"list", "extra"}, 2, "usage: vorlane-tool favorites"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
    // None of the refused calls may leave a file behind, not even the addition that got as far as
    // looking up its set.
    EXPECT_FALSE(QFile::exists(FavoritesFile::defaultPath()));

    // A file that cannot be written.
    test::writeFile(m_dir.filePath(QStringLiteral("config/Vorlane")), "a file where the folder should be");
    // Creating the favorites folder fails because a plain file already has its name, so the
    // addition must report an error rather than success.
    const ToolRun r = run({QStringLiteral("add"), QStringLiteral("dkong")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vorlane-tool favorites: "))) << r.err.toStdString();
}

TEST_F(FavoritesToolTest, DamagedFileIsNotListedAndIsMovedAsideByAnAddition) {
    const QString path = FavoritesFile::defaultPath();
    test::writeFile(path, "<plist><array>");
    // Listing only reads, so it reports the damage and leaves the file where it is. The addition
    // that follows has to write, and therefore first moves the file aside.
    const ToolRun listed = run({QStringLiteral("list")});
    EXPECT_EQ(listed.status, 1);
    EXPECT_TRUE(listed.err.contains(QStringLiteral("cannot read"))) << listed.err.toStdString();

    // The addition succeeds with status 0 and still mentions the moved file on the error stream.
    // The damaged bytes are kept unchanged under the new name.
    const ToolRun added = run({QStringLiteral("add"), QStringLiteral("sf2")});
    EXPECT_EQ(added.status, 0);
    EXPECT_TRUE(added.err.contains(path + QStringLiteral(".damaged"))) << added.err.toStdString();
    EXPECT_EQ(test::readFile(path + QStringLiteral(".damaged")), QByteArray("<plist><array>"));
    EXPECT_TRUE(run({QStringLiteral("list")}).out.startsWith(QStringLiteral("sf2\tsf2\t")));
}

TEST(FavoritesToolProcesses, ConcurrentAdditionsAndRemovalsAllTakeEffect) {
    test::TempDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString catalogue = writeCatalogue(dir.filePath(QStringLiteral("catalogue.xml")), 20);
    const QString favorites = config + QStringLiteral("/Vorlane/org.vorlane.Vorlane_Favorites.xml");
    std::vector<QStringList> adds, removes;
    QStringList all, kept;
    for (int i = 0; i < 20; ++i) {
        const QString set = QStringLiteral("set%1").arg(i);
        adds.push_back({"favorites", "add", set, "--catalogue", catalogue});
        // Odd numbers are removed again and even ones stay, so `kept` ends up with ten names, set0
        // to set18.
        if (i % 2) removes.push_back({"favorites", "remove", set, "--catalogue", catalogue});
        else kept << set;
        all << set;
    }
    all.sort();
    kept.sort();
    // Twenty processes each read, change and rewrite the same file. Without locking, one could
    // overwrite another's entry, and the comparison below would miss a name even though every
    // process reported success.
    for (const test::ToolRun& r : runAtOnce(adds, config)) EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(savedSetNames(favorites), all);
    for (const test::ToolRun& r : runAtOnce(removes, config)) EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(savedSetNames(favorites), kept);
    EXPECT_FALSE(QFileInfo::exists(favorites + QStringLiteral(".lock")));
}

TEST(FavoritesToolProcesses, AFavoritesFileThatIsNoRegularFileIsRefusedAtOnce) {
    test::TempDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString favorites = config + QStringLiteral("/Vorlane/org.vorlane.Vorlane_Favorites.xml");
    const QString catalogue = writeCatalogue(dir.filePath(QStringLiteral("catalogue.xml")), 1);
    // This FIFO lies outside the favorites folder and serves as the target of a link, so the check
    // must look at what the link leads to.
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* says;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ::mkfifo(QFile::encodeName(favorites).constData(), 0600); }, "Not a regular file"},
        {"a link to a FIFO", [&] { QFile::link(fifo, favorites); }, "Not a regular file"},
        {"a link to /dev/zero", [&] { QFile::link(QStringLiteral("/dev/zero"), favorites); }, "Not a regular file"},
        {"a folder", [&] { QDir().mkpath(favorites); }, "Is a directory"},
    };
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so the tool has to check the kind of file before reading. After both verbs, unlink clears
    // away a FIFO or a link, without touching the link's target, and rmdir clears away the folder;
    // the call that does not fit simply fails.
    for (const Case& c : cases) {
        QDir().mkpath(QFileInfo(favorites).absolutePath());
        c.make();
        for (const char* verb : {"list", "add"}) {
            QStringList args{"favorites", verb};
            // The comparison goes through QByteArray because comparing two char pointers would
            // compare addresses, not text.
            if (QByteArray(verb) == "add")
                args << "set0"
                     << "--catalogue" << catalogue;
            const test::ToolRun r = test::runToolProgram(args, config, 20000);
            EXPECT_EQ(r.status, 1) << c.name << ' ' << verb;
            EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << c.name << ' ' << verb << ": " << r.err.toStdString();
        }
        ::unlink(QFile::encodeName(favorites).constData());
        ::rmdir(QFile::encodeName(favorites).constData());
    }
}

TEST_F(FavoritesToolTest, ControlCharactersAreEscapedOnTheTerminalAndNeverWrittenRawToTheFile) {
    // A binary list can hold ESC and BEL in its strings.
    plist_t root = plist_new_array();
    // The containers take over the nodes put into them, so freeing the root later frees the entry
    // and its strings too.
    plist_t entry = plist_new_dict();
    plist_dict_set_item(entry, "romid", plist_new_string("evil"));
    plist_dict_set_item(entry, "titleEn", plist_new_string("Evil\x1b[2J\x07!"));
    plist_dict_set_item(entry, "oem", plist_new_string("\u202eright\x7f"));
    plist_array_append_item(root, entry);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    plist_free(root);
    // QByteArray copies the bytes, so the buffer that libplist allocated can be freed right after.
    QByteArray bytes(bin, qsizetype(length));
    std::free(bin);
    test::writeFile(FavoritesFile::defaultPath(), bytes);
    const ToolRun listed = run({QStringLiteral("list")});
    EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
    // The entry lacks parent, Japanese title and year, and each missing key still gives an empty
    // field, so the columns stay in place. U+202E is escaped as well, since it would reverse the
    // text shown after it.
    EXPECT_EQ(listed.out, QStringLiteral("evil\t\tEvil\\x1b[2J\\x07!\t\t\t\\u202eright\\x7f\n"));

    // A catalogue title with ESC goes into the XML file as U+FFFD.
    m_catalogue = writeCatalogue(m_dir.filePath(QStringLiteral("escape.xml")), 1, "Bad\x1b[31mTitle");
    QFile::remove(FavoritesFile::defaultPath());
    const ToolRun added = run({QStringLiteral("add"), QStringLiteral("set0")});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    const QByteArray xml = test::readFile(FavoritesFile::defaultPath());
    EXPECT_FALSE(xml.contains('\x1b'));
    // Reading to the end proves that the file is well-formed: XML 1.0 does not allow ESC, so a raw
    // one would end in a reader error.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(readPlistFile(FavoritesFile::defaultPath())->toList().value(0).toMap().value("titleEn").toString(),
              QStringLiteral("Bad\uFFFD[31mTitle"));
}
