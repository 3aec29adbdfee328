// Picture kinds: the kind table over folders and archives, the hostile
// archives, the emulator's ui.ini read for the art folders, and the tool.

#include "media/art_folders.h"
#include "media/picture_kinds.h"
#include "media/picture_loader.h"
#include "media/picture_rule.h"
#include "media/zip_archive.h"
#include "test_support.h"
#include "zip_fixture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace vorlane;

namespace {

QByteArray png(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// --- the kind table ----------------------------------------------------------------

TEST(PictureKinds, EachKindIsFoundInFoldersArchivesAndTheParentsPicture) {
    QTemporaryDir dir;
    auto at = [&](const QString& rel) { return dir.filePath(rel); };
    test::writeFile(at("cabinets/mk.png"), png(4, 3));
    // A lookup goes by name and does not decode, so plain text can stand in for a picture that
    // should lose to another.
    test::writeFile(at("cabinets/mk.jpg"), "the png comes first");
    test::writeFile(at("marquees/mk/0000.png"), png(4, 3));
    test::writeFile(at("marquees/mk.png"), "the numbered picture comes first");
    test::writeFile(at("titles/mk.jpg"), "a jpeg");
    test::writeFile(at("pcb/pa.png"), png(4, 3));  // the parent's only
    test::writeFile(at("covers/nes/smb.png"), png(4, 3));
    // The parent's picture lies in the folder and the set's own only in logo.zip. That makes the
    // order visible: every root is tried for the set before any is tried for the parent.
    test::writeFile(at("logo/pa.png"), "parent in the folder");
    ASSERT_TRUE(test::writeZip(at("flyers.zip"), {{"mk.png", png(4, 3)}, {"pa.png", png(4, 3)}}));
    ASSERT_TRUE(test::writeZip(at("logo.zip"), {{"logo/mk.png", png(4, 3)}}));  // kept in a folder of its kind
    // The empty folder must not hide the archive of the same name.
    QDir().mkpath(at("flyers"));                                                // an empty folder beside its archive

    ZipShelf shelf;
    PictureLibrary library(shelf);
    for (const char* kind : {"cabinets", "marquees", "titles", "pcb", "covers"}) library.setRoots(kind, {at(kind)});
    library.setRoots("flyers", {at("flyers")});  // the folder brings flyers.zip
    library.setRoots("logo", {at("logo")});
    const QString flyers = at("flyers.zip");

    const auto mk = PictureSubject::machine("mk", "pa");
    // The set "other" and the software "smbj" have no picture of their own, so they show the
    // parent's or, when that is suppressed, nothing. The list name "../covers/nes" would lead to a
    // file that exists, so its empty result shows that the name is refused, not merely missed.
    const struct {
        const char* kind;
        PictureSubject subject;
        bool suppressParent;
        QString expected;
    } cases[] = {
        {"cabinets", mk, false, at("cabinets/mk.png")},
        {"marquees", mk, false, at("marquees/mk/0000.png")},
        {"titles", mk, false, at("titles/mk.jpg")},
        {"flyers", mk, false, zipReferenceText(flyers, "mk.png")},
        {"flyers", PictureSubject::machine("other", "pa"), false, zipReferenceText(flyers, "pa.png")},
        {"flyers", PictureSubject::machine("other", "pa"), true, ""},
        {"pcb", mk, false, at("pcb/pa.png")},
        {"pcb", mk, true, ""},
        // The set's own picture in any root before the parent's in the first.
        {"logo", mk, false, zipReferenceText(at("logo.zip"), "logo/mk.png")},
        {"covers", PictureSubject::software("nes", "smb", ""), false, at("covers/nes/smb.png")},
        {"covers", PictureSubject::software("nes", "smbj", "smb"), false, at("covers/nes/smb.png")},
        {"covers", PictureSubject::software("nes", "smbj", "smb"), true, ""},
        {"covers", PictureSubject::software("../covers/nes", "smb", ""), false, ""},
        {"bosses", mk, false, ""},  // no folder set
        {"nosuchkind", mk, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(library.find(c.kind, c.subject, c.suppressParent), c.expected)
            << c.kind << " " << c.subject.name.toStdString() << " suppress " << c.suppressParent;

    // Only the kinds with a picture, in the fixed order.
    EXPECT_EQ(library.kindsPresent(mk, false),
              QStringList({"titles", "flyers", "cabinets", "pcb", "marquees", "logo"}));
    // Only pcb drops out, because its one picture belongs to the parent.
    EXPECT_EQ(library.kindsPresent(mk, true), QStringList({"titles", "flyers", "cabinets", "marquees", "logo"}));
    // The archive's central directory was read once for all those lookups.
    EXPECT_EQ(shelf.opens(), 2);

    // A picture in an archive decodes like one in a folder.
    const DecodedPicture p = decodePicture(zipReferenceText(flyers, "mk.png"), shelf);
    // The size matches the 4 by 3 picture written into the archive, so the member's bytes were
    // really unpacked and decoded.
    EXPECT_EQ(p.image.size(), QSize(4, 3)) << p.error.toStdString();
}

// The number selects the fallback picture folder, with 1 for titles and 2 for flyers. It applies
// when the chosen kind is empty or not among those present, and the fallback itself need not be
// present: the last call gives flyers although only snap has a picture.
TEST(PictureKinds, TheChosenKindShowsWhereItExistsElseThePictureFolder) {
    EXPECT_EQ(shownPictureKind("cabinets", 0, {"snap", "cabinets"}), "cabinets");
    EXPECT_EQ(shownPictureKind("cabinets", 1, {"snap", "titles"}), "titles");
    EXPECT_EQ(shownPictureKind("", 2, {"snap"}), "flyers");
}

TEST(PictureKinds, AChangedArchiveIsReadAgain) {
    QTemporaryDir dir;
    const QString zip = dir.filePath("snap.zip");
    ASSERT_TRUE(test::writeZip(zip, {{"mk.png", png(2, 2)}}));
    ZipShelf shelf;
    PictureLibrary library(shelf);
    library.setRoots("snap", {zip});
    const auto mk = PictureSubject::machine("mk", "");
    const auto pa = PictureSubject::machine("pa", "");
    EXPECT_EQ(library.find("snap", mk, false), zipReferenceText(zip, "mk.png"));
    // A miss is answered from the directory already read; it must not be remembered past a change
    // of the archive, as the next lookup of pa shows.
    EXPECT_EQ(library.find("snap", pa, false), "");
    ASSERT_TRUE(test::writeZip(zip, {{"mk.png", png(2, 2)}, {"pa.png", png(2, 2)}, {"x/y.png", "z"}}));
    EXPECT_EQ(library.find("snap", pa, false), zipReferenceText(zip, "pa.png"));
    // One read served both lookups before the rewrite, and one more was needed after it. Fewer
    // would mean stale contents, more would mean reading the archive at each lookup.
    EXPECT_EQ(shelf.opens(), 2);
    QFile::remove(zip);
    // The member list is still known from earlier, yet a deleted archive must give no reference.
    EXPECT_EQ(library.find("snap", mk, false), "");
}

// --- hostile input ---------------------------------------------------------------------

TEST(PictureKinds, HostileArchivesAndFoldersShowNoPictureAndReadNothingOutside) {
    QTemporaryDir dir;
    // A real picture with the name that the cases ask for, placed one level above the kind folder.
    // A lookup or unpacking that left its root could reach it.
    const QString outside = dir.filePath("x.png");
    test::writeFile(outside, png(3, 3));
    const QString kindFolder = dir.filePath("kind");
    QDir().mkpath(kindFolder);
    const QString fifo = dir.filePath("fifo");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes. Code that
    // opened one of these three without checking the file type would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(kindFolder + "/x.png").constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.zip")).constData(), 0600), 0);

    // The first three archives carry names that leave the root, by "..", by an absolute path or by
    // a backslash. The bomb declares 10 GiB for a member without data, and the huge picture has
    // only a header claiming 20000 by 20000, which is 400 million pixels. Both must be turned down
    // from the declared size, before memory is taken for the content.
    const struct Case {
        const char* what;
        std::vector<test::ZipMember> members;  // an archive "<what>.zip" of these when given
        QStringList roots;                     // else these roots
        const char* set;
        bool found;           // a reference is found (its decode then fails)
        const char* failure;  // what the decode error says
    } cases[] = {
        {"climbing", {{"../x.png", png(3, 3)}}, {}, "x", false, ""},
        {"absolute", {{QFile::encodeName(outside), png(3, 3)}}, {}, "x", false, ""},
        {"backslash", {{"..\\x.png", png(3, 3)}}, {}, "x", false, ""},
        {"bomb", {{"x.png", {}, 10LL * 1024 * 1024 * 1024}}, {}, "x", true, "File too large"},
        {"huge", {{"x.png", test::pngHeaderOnly(20000, 20000)}}, {}, "x", true, "too large to show"},
        {"fifo folder", {}, {fifo}, "x", false, ""},
        {"fifo picture", {}, {kindFolder}, "x", false, ""},
        {"fifo archive", {}, {dir.filePath("fifo.zip")}, "x", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZipShelf shelf;
        PictureLibrary library(shelf);
        QStringList roots = c.roots;
        // A case with members gets its own archive as the only root; the FIFO cases have none and
        // keep the roots from the table.
        if (!c.members.empty()) {
            const QString zip = dir.filePath(QString::fromLatin1(c.what) + ".zip");
            ASSERT_TRUE(test::writeZip(zip, c.members));
            roots = {zip};
            if (!c.found) {
                const auto a = ZipArchive::open(zip);
                ASSERT_TRUE(a);
                // The archive itself opens and its single member is refused by name. Checking both
                // counts separates this from an archive that could not be read, which would also
                // lead to an empty lookup.
                EXPECT_EQ(a->memberCount(), 0);
                EXPECT_EQ(a->refusedNames(), 1);
            }
        }
        library.setRoots("snap", roots);
        const QString found = library.find("snap", PictureSubject::machine(c.set, ""), false);
        if (!c.found) {
            EXPECT_EQ(found, "");
            continue;
        }
        // The bomb and the huge picture have harmless names, so the lookup does return a
        // reference, and the size limits take effect only in the decoding below.
        ASSERT_TRUE(parseZipReference(found));
        const DecodedPicture p = decodePicture(found, shelf);
        EXPECT_TRUE(p.image.isNull());
        EXPECT_TRUE(p.error.contains(QLatin1String(c.failure))) << p.error.toStdString();
    }

    // A truncated archive (cut inside its central directory) is no archive.
    const QString whole = dir.filePath("whole.zip");
    ASSERT_TRUE(test::writeZip(whole, {{"x.png", png(3, 3)}, {"y.png", png(3, 3)}}));
    const QByteArray bytes = test::readFile(whole);
    // Without an archive comment, the end record of a zip file is 22 bytes long. Cutting 30 bytes
    // therefore removes it and the last 8 bytes of the central directory.
    const QString cut = test::writeFile(dir.filePath("cut/snap.zip"), bytes.left(bytes.size() - 30));
    QString error;
    EXPECT_FALSE(ZipArchive::open(cut, &error));
    // The message must name the archive, so that a user with many roots can tell which one is
    // damaged.
    EXPECT_TRUE(error.contains(cut)) << error.toStdString();
    ZipShelf shelf;
    PictureLibrary library(shelf);
    // The folder cut/snap does not exist; the root still leads to cut/snap.zip beside it, so the
    // lookup meets the damaged archive.
    library.setRoots("snap", {dir.filePath("cut/snap")});
    EXPECT_EQ(library.find("snap", PictureSubject::machine("x", ""), false), "");
    // The reference is built by hand because the lookup gives none. Decoding must cope with it
    // alone, since an archive can become damaged after a reference was handed out.
    const DecodedPicture p = decodePicture(zipReferenceText(cut, "x.png"), shelf);
    EXPECT_TRUE(p.image.isNull());
    EXPECT_FALSE(p.error.isEmpty());
}

TEST(PictureKinds, AFolderOfTwoHundredThousandFilesIsNotListed) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.filePath("snap"));
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // The files stay empty, since only their names matter to a lookup. They run from g0.png to
    // g199999.png.
    for (int i = 0; i < 200000; ++i) {
        const QByteArray name = folder + "/g" + QByteArray::number(i) + ".png";
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    test::writeFile(dir.filePath("snap/mk.png"), png(2, 2));
    ZipShelf shelf;
    PictureLibrary library(shelf);
    library.setRoots("snap", {dir.filePath("snap")});
    // The parent g7 has a picture too, but the set's own comes first even in a folder this full.
    EXPECT_EQ(library.find("snap", PictureSubject::machine("mk", "g7"), false), dir.filePath("snap/mk.png"));
    // The set has no picture, so the search goes on to the parent, which is the last file created
    // in the loop.
    EXPECT_EQ(library.find("snap", PictureSubject::machine("nope", "g199999"), false),
              dir.filePath("snap/g199999.png"));
    EXPECT_EQ(library.kindsPresent(PictureSubject::machine("nope", ""), false), QStringList());
}

// --- the emulator's own art folders ---------------------------------------------------------

TEST(ArtFolders, UiIniValuesAreReadWithQuotesHomeAndRelativeFolders) {
    // The option name ends at the first run of blanks and the rest of the line is the value.
    // Surrounding quotes are removed, but blanks inside a value stay, with or without quotes, as
    // in "~/more flyers".
    const QHash<QString, QString> ini = parseEmulatorIni(
        "# UI SEARCH PATH OPTIONS\n"
        "artwork_preview_directory \"artwork preview;artpreview\"\n"
        "cabinets_directory        cabinets;cabdevs\n"
        "flyers_directory          $HOME/art/flyers;~/more flyers\n"
        "empty_directory\n");
    EXPECT_EQ(ini.value("artwork_preview_directory"), "artwork preview;artpreview");
    EXPECT_EQ(ini.value("cabinets_directory"), "cabinets;cabdevs");
    // An option without a value is kept as a key, which lets a reader tell an option that was left
    // empty from one that was never named.
    EXPECT_TRUE(ini.contains("empty_directory"));
    EXPECT_FALSE(ini.contains("#"));
    // Relative folders are tried under each base in turn before the next folder of the list, so
    // the order of the list outranks the order of the bases. Two folders and two bases give four
    // paths.
    EXPECT_EQ(expandFolderList(ini.value("artwork_preview_directory"), {"/ini", "/run"}, "/home/u"),
              QStringList({"/ini/artwork preview", "/run/artwork preview", "/ini/artpreview", "/run/artpreview"}));
    // $HOME and ~ both yield absolute paths, so the base /ini is not put in front and each entry
    // appears once.
    EXPECT_EQ(expandFolderList(ini.value("flyers_directory"), {"/ini"}, "/home/u"),
              QStringList({"/home/u/art/flyers", "/home/u/more flyers"}));
}

TEST(ArtFolders, EveryExistingArtFolderIsTakenAndFoldersAlreadySetAreKept) {
    QTemporaryDir home;
    auto at = [&](const QString& rel) { return home.filePath(rel); };
    // The emulator's usual folders under ~/.mame, one kind renamed in ui.ini,
    // one kind only as an archive.
    test::writeFile(at(".mame/ui.ini"),
                    "cabinets_directory \"my cabinets;cabdevs\"\n"
                    "titles_directory $HOME/titles\n");
    test::writeFile(at(".mame/snap/mk.png"), "snap");
    test::writeFile(at(".mame/my cabinets/mk.png"), "cabinet");
    // This folder has the usual name and a matching picture, but ui.ini names other folders for
    // the kind and thereby replaces the usual one.
    test::writeFile(at(".mame/cabinets/mk.png"), "not named in ui.ini");
    test::writeFile(at("titles/mk.png"), "title");
    test::writeFile(at(".mame/marquees/mk.png"), "marquee");
    ASSERT_TRUE(test::writeZip(at(".mame/flyers.zip"), {{"mk.png", "flyer"}}));
    // The ini path is a list with $HOME unexpanded, so the home folder passed below has to be
    // filled in before ui.ini can be found.
    const QHash<QString, QString> options{{"inipath", "$HOME/.mame;/etc/mame"},
                                          {"snapshot_directory", "$HOME/.mame/snap"}};

    const FoundPictureFolders found = findPictureFolders(options, at("run"), home.path());
    EXPECT_EQ(found.uiIni, at(".mame/ui.ini"));
    EXPECT_EQ(found.roots.value("snap"), QStringList({at(".mame/snap")}));
    // The second folder in ui.ini, cabdevs, does not exist and is left out.
    EXPECT_EQ(found.roots.value("cabinets"), QStringList({at(".mame/my cabinets")}));
    EXPECT_EQ(found.roots.value("titles"), QStringList({at("titles")}));
    // No flyers folder exists, so the archive itself becomes the root.
    EXPECT_EQ(found.roots.value("flyers"), QStringList({at(".mame/flyers.zip")}));
    // The kind is not mentioned in ui.ini, so its usual folder name is looked for.
    EXPECT_EQ(found.roots.value("marquees"), QStringList({at(".mame/marquees")}));
    EXPECT_FALSE(found.roots.contains("pcb"));

    test::TempSettings settings;
    settings->setString(Key::snapPath, at("own snaps"));  // set by the user: kept
    // Works on the settings only; the library further down sees the folders because they were
    // stored here.
    const QStringList lines = adoptPictureFolders(*settings, found);
    EXPECT_EQ(settings->storedString(Key::snapPath), at("own snaps"));
    EXPECT_EQ(settings->storedString(Key::titlesnapPath), at("titles"));
    EXPECT_EQ(settings->storedString(Key::gameflyersPath), "");  // an archive is no picture folder
    EXPECT_TRUE(lines.join('\n').contains(at(".mame/ui.ini"))) << lines.join('\n').toStdString();
    // The line gives the kind's display name, the folder and whether it was added, so the user can
    // see what changed.
    EXPECT_TRUE(lines.join('\n').contains("Cabinet: " + at(".mame/my cabinets") + " (new)"));

    ZipShelf shelf;
    PictureLibrary library(shelf);
    loadPictureLibrary(library, *settings);
    const auto mk = PictureSubject::machine("mk", "");
    EXPECT_EQ(library.find("snap", mk, false), at(".mame/snap/mk.png"));  // found beside the user's folder
    EXPECT_EQ(library.find("flyers", mk, false), zipReferenceText(at(".mame/flyers.zip"), "mk.png"));
    // The snap picture counts although the user's own folder is empty of it, and the order is the
    // fixed order of the kinds, not the order in which the folders were found.
    EXPECT_EQ(library.kindsPresent(mk, false), QStringList({"snap", "titles", "flyers", "cabinets", "marquees"}));

    // Asking again adds nothing twice.
    const QString before = settings->storedString(Key::pictureKindFolders);
    const QStringList again = adoptPictureFolders(*settings, found);
    // Comparing the whole stored text also catches a second copy of a folder or a changed order.
    EXPECT_EQ(settings->storedString(Key::pictureKindFolders), before);
    EXPECT_TRUE(again.join('\n').contains("already set"));
}

// --- the tool ---------------------------------------------------------------------------------

TEST(PictureTool, NamesTheKindsAndThePictureTheWindowWouldShow) {
    QTemporaryDir root;
    auto at = [&](const QString& rel) { return root.filePath(rel); };
    test::writeFile(at("snap/mk.png"), png(2, 2));
    test::writeFile(at("cabinets/pa.png"), png(2, 2));
    ASSERT_TRUE(test::writeZip(at("flyers.zip"), {{"mk.png", png(2, 2)}}));
    {
        FakePlatform quiet;
        // The path under "config" has to match the folder handed to the tool below, or the tool
        // would start with settings that lack these folders.
        SettingsStore store(at("config/Vorlane/Vorlane.conf"), quiet);
        store.setString(Key::snapPath, at("snap"));
        store.setString(Key::pictureKindFolders,
                        kindFoldersText({{"cabinets", {at("cabinets")}}, {"flyers", {at("flyers.zip")}}}));
        // The tool reads the settings from disk, so they must be written out before it runs; the
        // block also ends the store's life before then.
        ASSERT_TRUE(store.synchronize());
    }
    // A kind that has a folder but no picture for the set prints the placeholder and succeeds, as
    // the window would show it. A kind without any folder gives status 1, and a name that is no
    // kind gives 2. Without --kind the picture comes from snap.
    const struct {
        QStringList args;
        int status;
        QString out;
    } cases[] = {
        {{"picture", "mk", "--kinds", "--parent", "pa"}, 0, "snap\nflyers\ncabinets\n"},
        {{"picture", "mk", "--kinds", "--parent", "pa", "--suppress-parent"}, 0, "snap\nflyers\n"},
        {{"picture", "mk", "--kind", "flyers"}, 0, zipReferenceText(at("flyers.zip"), "mk.png") + "\n"},
        {{"picture", "mk", "--kind", "cabinets", "--parent", "pa"}, 0, at("cabinets/pa.png") + "\n"},
        {{"picture", "mk", "--kind", "cabinets"}, 0, placeholderPath() + "\n"},
        {{"picture", "mk"}, 0, at("snap/mk.png") + "\n"},
        {{"picture", "mk", "--kind", "marquees"}, 1, ""},
        {{"picture", "mk", "--kind", "posters"}, 2, ""},
    };
    for (const auto& c : cases) {
        const test::ToolRun r = test::runToolProgram(c.args, at("config"));
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
        // A failed run prints nothing on the normal output, which the comparison above has
        // checked, and puts its reason on the error output under the verb's name.
        if (c.status != 0) { EXPECT_TRUE(r.err.startsWith("vorlane-tool picture: ")) << r.err.toStdString(); }
    }
}
