// The emulator's favorites.ini: read in its format, written back byte for
// byte, entries appended as the emulator writes them, bad entries left out
// of the list but kept in the file.

#include "favorites/emulator_favorites.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace vorlane;

namespace {

// One machine and one software entry, as the emulator writes them (LF on
// Linux; its Windows build writes the same lines with CRLF), after a UTF-8
// byte order mark.
const QByteArray kHeader = "\xEF\xBB\xBF[ROOT_FOLDER]\n[Favorite]\n\n";
const QByteArray kPong = "pong\nPong (Rev E) [TTL]\n\n1972\nAtari\n0\n\npong\n\n\n\n1\n\n\n\n1\n";
const QByteArray kSmb =
    "smb\nSuper Mario Bros. (World)\n\n1985\nNintendo\n0\ncart\nnes\nnes\nnes_cart\ncartridge\n0\n\n\ncartridge\n1\n";

// Works on its own copy and expects bare LF input; a line already ending in CRLF would get a
// second CR.
QByteArray withCrlf(QByteArray lf) { return lf.replace("\n", "\r\n"); }

// Takes the place of the emulator's driver list. pacman is in it because the tests append that
// entry and parse it again.
bool knowsPongAndNes(const QString& driver) {
    return driver == QLatin1String("pong") || driver == QLatin1String("nes") || driver == QLatin1String("pacman");
}

class EmulatorFavoritesLineEnds : public ::testing::TestWithParam<bool> {};

TEST_P(EmulatorFavoritesLineEnds, AFileTheEmulatorWroteReadsAndWritesBackByteForByte) {
    QByteArray file = kHeader + kPong + kSmb;
    if (GetParam()) file = withCrlf(file);
    const EmulatorFavoritesFile read = EmulatorFavoritesFile::parse(file, knowsPongAndNes);
    ASSERT_EQ(read.entries().size(), 2u);
    EXPECT_TRUE(read.skipped().isEmpty());
    const EmulatorFavorite& pong = read.entries()[0];
    EXPECT_EQ(pong.value(EmulatorFavorite::ShortName), QStringLiteral("pong"));
    EXPECT_EQ(pong.value(EmulatorFavorite::LongName), QStringLiteral("Pong (Rev E) [TTL]"));
    EXPECT_EQ(pong.value(EmulatorFavorite::Year), QStringLiteral("1972"));
    EXPECT_FALSE(pong.isSoftware());
    const EmulatorFavorite& smb = read.entries()[1];
    EXPECT_TRUE(smb.isSoftware());
    EXPECT_EQ(smb.value(EmulatorFavorite::Driver), QStringLiteral("nes"));
    EXPECT_EQ(smb.value(EmulatorFavorite::ListName), QStringLiteral("nes"));
    EXPECT_EQ(smb.value(EmulatorFavorite::Part), QStringLiteral("cart"));
    EXPECT_EQ(smb.value(EmulatorFavorite::Available), QStringLiteral("1"));
    EXPECT_EQ(read.bytes(), file);
    EXPECT_TRUE(read.hasMachine(QStringLiteral("pong")));
    EXPECT_FALSE(read.hasMachine(QStringLiteral("nes")));  // only its software is there

    // An entry added to it takes the file's line ends.
    EmulatorFavoritesFile more = read;
    more.append(EmulatorFavorite::machine(
        QStringLiteral("pacman"), QStringLiteral("Pac-Man (Midway)"), QStringLiteral("puckman"), QStringLiteral("1980"),
        QStringLiteral("Namco (Midway license)"), QStringLiteral("PuckMan (Japan set 1)")));
    QByteArray pacman =
        "pacman\nPac-Man (Midway)\npuckman\n1980\nNamco (Midway license)\n0\n\npacman\n\n\n\n1\nPuckMan (Japan set "
        "1)\n\n\n1\n";
    if (GetParam()) pacman = withCrlf(pacman);
    EXPECT_EQ(more.bytes(), file + pacman);
    const EmulatorFavoritesFile again = EmulatorFavoritesFile::parse(more.bytes(), knowsPongAndNes);
    ASSERT_EQ(again.entries().size(), 3u);
    EXPECT_EQ(again.entries()[2].value(EmulatorFavorite::ParentName), QStringLiteral("puckman"));
}

INSTANTIATE_TEST_SUITE_P(EmulatorFavorites, EmulatorFavoritesLineEnds, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Crlf" : "Lf"; });

// No bytes at all parse as a file without entries, and the first append has to bring the header
// with it, byte order mark included, with LF line ends.
TEST(EmulatorFavorites, ANewFileIsWrittenInTheEmulatorsFormat) {
    EmulatorFavoritesFile file = EmulatorFavoritesFile::parse(QByteArray());
    EXPECT_TRUE(file.entries().empty());
    file.append(EmulatorFavorite::machine(QStringLiteral("pong"), QStringLiteral("Pong (Rev E) [TTL]"), {},
                                          QStringLiteral("1972"), QStringLiteral("Atari")));
    EXPECT_EQ(file.bytes(), kHeader + kPong);
}

TEST(EmulatorFavorites, TheFileMame0251WroteForPongIsReadWithOrWithoutItsByteOrderMark) {
    // What "Add To Favorites" in the emulator's menu wrote for pong, byte for
    // byte: a machine's year and publisher stay empty.
    const QByteArray written =
        "\xEF\xBB\xBF[ROOT_FOLDER]\n[Favorite]\n\npong\nPong (Rev E) [TTL]\n\n\n\n0\n\npong\n\n\n\n1\n\n\n\n1\n";
    // mid(3) drops the three bytes of the mark. A file read without it has to come back without
    // it, so writing may not add one to an existing file.
    for (const QByteArray& file : {written, written.mid(3)}) {
        const EmulatorFavoritesFile read = EmulatorFavoritesFile::parse(file, knowsPongAndNes);
        ASSERT_EQ(read.entries().size(), 1u);
        EXPECT_TRUE(read.skipped().isEmpty());
        EXPECT_EQ(read.entries()[0].value(EmulatorFavorite::Driver), QStringLiteral("pong"));
        EXPECT_EQ(read.entries()[0].value(EmulatorFavorite::LongName), QStringLiteral("Pong (Rev E) [TTL]"));
        EXPECT_TRUE(read.hasMachine(QStringLiteral("pong")));
        EXPECT_EQ(read.bytes(), file);
    }
}

struct BadFileCase {
    const char* name;
    QByteArray file;
    std::vector<const char*> readNames;  // the entries' short names that are read
    const char* skippedText;             // in the one reason given
};

class EmulatorFavoritesBadInput : public ::testing::TestWithParam<BadFileCase> {};

// Each case holds one bad entry: it is missing from entries(), explained once in skipped(), and
// still present in bytes(), so writing the file back loses nothing.
TEST_P(EmulatorFavoritesBadInput, TheRestIsReadAndEveryByteKept) {
    const BadFileCase& c = GetParam();
    const EmulatorFavoritesFile read = EmulatorFavoritesFile::parse(c.file, knowsPongAndNes);
    std::vector<std::string> names;
    for (const EmulatorFavorite& e : read.entries())
        names.push_back(e.value(EmulatorFavorite::ShortName).toStdString());
    EXPECT_EQ(names, std::vector<std::string>(c.readNames.begin(), c.readNames.end()));
    ASSERT_EQ(read.skipped().size(), 1);
    EXPECT_TRUE(read.skipped()[0].contains(QString::fromUtf8(c.skippedText))) << read.skipped()[0].toStdString();
    EXPECT_EQ(read.bytes(), c.file);
}

const QByteArray kLongLine = QByteArray(10 * 1024 * 1024, 'x');
// left(40) keeps four whole lines of kSmb (4 + 26 + 1 + 5 = 36 bytes) and four letters of the
// fifth, hence "5 of 16 lines". Replacing "\npong\n" hits the driver line alone, because the short
// name at the start of kPong has no line end before it.
const BadFileCase kBadFiles[] = {
    {"truncated last entry", kHeader + kPong + kSmb.left(40), {"pong"}, "cut short (5 of 16 lines)"},
    {"unknown driver",
     kHeader + QByteArray(kPong).replace("\npong\n", "\nnosuchdriver\n") + kSmb,
     {"smb"},
     "unknown driver \u201cnosuchdriver\u201d"},
    {"ten megabyte line",
     kHeader + QByteArray(kPong).replace("Pong (Rev E) [TTL]", kLongLine) + kSmb,
     {"smb"},
     "line 5: longer than the emulator reads"},
};
INSTANTIATE_TEST_SUITE_P(EmulatorFavorites, EmulatorFavoritesBadInput, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFileCase>& p) { return test::caseName(p.param.name); });

TEST(EmulatorFavorites, EntriesAddedToACutShortFileGoBeforeTheCutShortEntry) {
    const QByteArray tail = kSmb.left(40);
    EmulatorFavoritesFile file = EmulatorFavoritesFile::parse(kHeader + kPong + tail, knowsPongAndNes);
    file.append(EmulatorFavorite::machine(QStringLiteral("pacman"), QStringLiteral("Pac-Man (Midway)"), {},
                                          QStringLiteral("1980"), QStringLiteral("Namco")));
    const QByteArray written = file.bytes();
    // Entries are told apart by counting lines, so one appended after the cut-short tail would
    // fill up the missing lines and be read as part of it, its first line joined to the tail's
    // unfinished word. The tail therefore has to stay last.
    EXPECT_TRUE(written.endsWith(tail));
    const EmulatorFavoritesFile again = EmulatorFavoritesFile::parse(written, knowsPongAndNes);
    ASSERT_EQ(again.entries().size(), 2u);
    EXPECT_EQ(again.entries()[1].value(EmulatorFavorite::Driver), QStringLiteral("pacman"));
}

TEST(EmulatorFavorites, TheFileIsFoundInTheUiPathOfTheEmulatorsUiIni) {
    test::TempDir dir;
    const QString home = qEnvironmentVariable("HOME");
    // ui.ini in the first folder of the inipath (Debian's is $HOME/.mame).
    test::writeFile(home + QStringLiteral("/.mame/ui.ini"), "ui_path                   $HOME/.mame/myui\n");
    // The $HOME in the value is expanded, and favorites.ini is looked for inside that folder. The
    // test writes and removes ui.ini under whatever HOME names, so that has to be a folder it may
    // change.
    EXPECT_EQ(EmulatorFavoritesFile::defaultPath(dir.path()), home + QStringLiteral("/.mame/myui/favorites.ini"));
    QFile::remove(home + QStringLiteral("/.mame/ui.ini"));
    // Without one, the emulator's own "ui" beside where it runs.
    EXPECT_EQ(EmulatorFavoritesFile::defaultPath(dir.path()), dir.path() + QStringLiteral("/ui/favorites.ini"));
}

}  // namespace
