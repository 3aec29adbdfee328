// The picture rule, reading bad picture files, the background loader and
// the picture controller (folder switch, cycling, aspect pop-up and menu).

#include "catalogue/current_selection.h"
#include "media/aspect_view.h"
#include "media/picture_kinds.h"
#include "media/picture_loader.h"
#include "media/picture_rule.h"
#include "media/snapshot_controller.h"
#include "media/zip_archive.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

using namespace vorlane;

namespace {

// Tests how a picture is chosen for a set, decoded, loaded in the background and shown by the
// controller. The tests write small generated files into temporary folders, then compare returned
// paths, image sizes, label texts and stored settings. The rule and decode tests call free
// functions directly, and the loader test drives a view through a PictureLoader with tight limits.
// The controller tests share a fixture that joins settings, selection, widgets and a fake
// platform: a test changes one of these and reads back what the controller reports.
QByteArray pngBytes(int w, int h, QColor color = Qt::blue) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// --- the rule ---------------------------------------------------------------

struct RuleCase {
    // Becomes the test's name once characters other than letters and digits are replaced, so two
    // rows must not end up with the same text.
    const char* name;
    QStringList files;  // relative to the folder
    bool suppress;
    const char* expected;  // relative to the folder; "" = placeholder
};

// The first four rows drop the winning file one at a time, so each row proves the next candidate
// in the order. The last row holds an unrelated file, which must not be taken in place of a match.
const RuleCase kRuleCases[] = {
    {"own folder snapshot first", {"mk/0000.png", "mk.png", "pa/0000.png", "pa.png"}, false, "mk/0000.png"},
    {"own picture", {"mk.png", "pa/0000.png", "pa.png"}, false, "mk.png"},
    {"parent folder snapshot", {"pa/0000.png", "pa.png"}, false, "pa/0000.png"},
    {"parent picture", {"pa.png"}, false, "pa.png"},
    {"parent suppressed", {"pa/0000.png", "pa.png"}, true, ""},
    {"own picture with parent suppressed", {"mk.png", "pa.png"}, true, "mk.png"},
    {"nothing", {"other.png"}, false, ""},
};

class PictureRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PictureRuleTest, FirstExistingCandidate) {
    const RuleCase& c = GetParam();
    QTemporaryDir dir;
    // Names such as mk/0000.png lie in a subfolder that is not made here first, so writeFile has
    // to create it.
    for (const QString& f : c.files) test::writeFile(dir.filePath(f), pngBytes(4, 3));
    const QString got = choosePicture(dir.path(), QStringLiteral("mk"), QStringLiteral("pa"), c.suppress);
    // The first character of an empty expected string is the terminating zero, which selects the
    // placeholder. Any other value is joined to the folder, as in dir + "/" + "mk.png".
    const QString want = *c.expected ? dir.path() + QLatin1Char('/') + QLatin1String(c.expected) : placeholderPath();
    EXPECT_EQ(got, want);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "own picture" becomes
// own_picture.
INSTANTIATE_TEST_SUITE_P(Rule, PictureRuleTest, ::testing::ValuesIn(kRuleCases), [](const auto& testCase) {
    std::string n = testCase.param.name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(PictureRule, PlainJoinsAndMissingFolder) {
    // The folder is joined as given with one more slash, hence the double slash after /p. Own
    // names come before the parent's, and for each name the folder snapshot comes before the
    // single picture.
    EXPECT_EQ(pictureCandidates(QStringLiteral("/p/"), QStringLiteral("mk"), QStringLiteral("pa"), false),
              (QStringList{"/p//mk/0000.png", "/p//mk.png", "/p//pa/0000.png", "/p//pa.png"}));
    // No set name names no file (it would name the folder's own 0000.png).
    EXPECT_EQ(pictureCandidates(QStringLiteral("/p/"), QString(), QString(), false), QStringList{});
    // A folder that does not exist is no error: no candidate is found and the placeholder is the
    // answer.
    EXPECT_EQ(choosePicture(QStringLiteral("/no/such/folder"), QStringLiteral("mk"), QStringLiteral("pa"), false),
              placeholderPath());
    EXPECT_EQ(choosePicture(QString(), QString(), QString(), false), placeholderPath());
}

TEST(PictureRule, NamesThatAreNoPlainFileNameNameNoPicture) {
    QTemporaryDir root;
    const QString folder = root.filePath("snap");
    // Each file sits where a plain join would lead: "../outside/secret" plus .png reaches this
    // one, ".." plus /0000.png reaches the file beside the folder, "." reaches the folder's own
    // 0000.png, and "sub/dir" reaches the one below. A wrong join therefore finds a real file and
    // the test fails.
    test::writeFile(root.filePath("outside/secret.png"), "secret");
    test::writeFile(folder + "/0000.png", "the folder's own");
    test::writeFile(root.filePath("0000.png"), "beside the folder");
    test::writeFile(folder + "/sub/dir.png", "below");
    for (const char* name : {"../outside/secret", ".", "..", "sub/dir", ""}) {
        EXPECT_EQ(choosePicture(folder, name, QString(), false), placeholderPath()) << name;
        // The own name "nothing" has no file here, so the search goes on to the parent's name and
        // the same rule is tested in that place.
        EXPECT_EQ(choosePicture(folder, "nothing", name, false), placeholderPath()) << name;
    }
    // The command line must apply the rule too. A refused name still ends with status 0 and prints
    // the placeholder's path, just as a set without a picture would.
    const test::ToolRun r =
        test::runToolProgram({"picture", "../outside/secret", "--folder", folder}, root.filePath("config"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, placeholderPath() + "\n");
}

TEST(PictureRule, PlaceholderIsAReadablePicture) {
    ZipShelf shelf;
    // The placeholder is the answer when all candidates fail, so it has to decode by the same
    // route as any other picture.
    DecodedPicture p = decodePicture(placeholderPath(), shelf);
    ASSERT_FALSE(p.image.isNull()) << p.error.toStdString();
    EXPECT_EQ(QFileInfo(placeholderPath()).fileName(), QLatin1String(kPlaceholderName));
}

// --- bad picture files -------------------------------------------------------

TEST(PictureDecode, BadFilesGiveNoPictureAndAReason) {
    ZipShelf shelf;
    QTemporaryDir dir;
    // The kinds of damage differ: contents that are no picture, no bytes at all, and a real PNG
    // cut short. The PNG signature and header chunk take 33 bytes, so 40 bytes still announce a 64
    // x 64 picture but hold no complete picture data.
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"text.png", "<html>404 Not Found</html>"},
        {"empty.png", ""},
        {"truncated.png", pngBytes(64, 64).left(40)},
    };
    for (const auto& c : cases) {
        const QString path = test::writeFile(dir.filePath(c.name), c.data);
        DecodedPicture p = decodePicture(path, shelf);
        EXPECT_TRUE(p.image.isNull()) << c.name;
        // The message has to name the file, or a user could not tell which of many pictures is
        // bad.
        EXPECT_TRUE(p.error.contains(path)) << c.name << ": " << p.error.toStdString();
    }
    EXPECT_TRUE(decodePicture(dir.filePath("missing.png"), shelf).image.isNull());
}

TEST(PictureDecode, HugePicturesAreReducedOrRefused) {
    ZipShelf shelf;
    QTemporaryDir dir;
    // 12000 x 3000: 144 MB decoded at 32 bits, a few kB on disk.
    QImage big(12000, 3000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    // JPEG decodes straight to a reduced size, keeping the aspect.
    const QString jpg = dir.filePath("big.jpg");
    ASSERT_TRUE(big.save(jpg, "JPG", 50));
    // The last argument limits the longer side of the result, here 12000 down to 2048.
    DecodedPicture p = decodePicture(jpg, shelf, 2048);
    ASSERT_FALSE(p.image.isNull()) << p.error.toStdString();
    // The size before the reduction is reported beside the smaller image, so it is not lost to the
    // caller.
    EXPECT_EQ(p.originalSize, QSize(12000, 3000));
    // The height follows the same factor as the width: 3000 * 2048 / 12000 = 512.
    EXPECT_EQ(p.image.size(), QSize(2048, 512));
    // PNG: reduced too; a kind the reader would have to hold whole beyond
    // its allocation limit is refused with a reason.
    const QString png = dir.filePath("big.png");
    ASSERT_TRUE(big.save(png, "PNG"));
    p = decodePicture(png, shelf, 2048);
    ASSERT_FALSE(p.image.isNull()) << p.error.toStdString();
    EXPECT_EQ(p.image.size(), QSize(2048, 512));
    // These are the same 12000 x 3000 pixels as in the colour PNG, which was reduced, yet this
    // file is refused. The pixel count alone does not decide; the pixel format counts too.
    QImage grey(12000, 3000, QImage::Format_Grayscale8);
    grey.fill(90);
    ASSERT_TRUE(grey.save(png, "PNG"));
    p = decodePicture(png, shelf, 2048);
    EXPECT_TRUE(p.image.isNull());
    EXPECT_TRUE(p.error.contains(QLatin1String("too large"))) << p.error.toStdString();
    // A large PNG under the limit is decoded and reduced.
    QImage tall(1500, 5000, QImage::Format_RGB32);
    tall.fill(Qt::gray);
    ASSERT_TRUE(tall.save(png, "PNG"));
    p = decodePicture(png, shelf, 2048);
    ASSERT_FALSE(p.image.isNull()) << p.error.toStdString();
    // Here the height is the longer side, so the width is derived: 1500 * 2048 / 5000 = 614.4,
    // which gives 614.
    EXPECT_EQ(p.image.size(), QSize(614, 2048));
}

// --- the loader and the view --------------------------------------------------

TEST(PictureLoader, AnswersInTheBackgroundAndDropsStaleRequests) {
    QTemporaryDir dir;
    QStringList paths;
    // Each picture gets its own width, 200 to 211, so the width on show tells which request was
    // answered.
    for (int i = 0; i < 12; ++i)
        paths << test::writeFile(dir.filePath(QStringLiteral("g%1.png").arg(i)), pngBytes(200 + i, 100));
    ZipShelf shelf;
    PictureLoader loader(shelf);
    // With one decode running and one request waiting, a quick run of twelve requests has to push
    // out those in between, and the newest must survive.
    loader.setMaxInFlight(1);
    loader.setMaxWaiting(1);
    AspectView view;
    view.setLoader(&loader);
    for (const QString& p : paths) view.setPicturePath(p);  // the arrow key held down
    EXPECT_TRUE(view.image().isNull());                     // nothing decoded on this thread
    QSignalSpy ready(&view, &AspectView::pictureReady);
    const QDeadlineTimer deadline(5000);
    // The image is tested as well as the signal, so the loop ends with the first picture shown or
    // after five seconds in all.
    while (view.image().isNull() && ready.wait(int(deadline.remainingTime()))) {}
    // The order counts: running decodes finish first, then processEvents delivers their answers to
    // this thread. The other way round, an answer posted late would be missed.
    loader.waitForDone();
    QCoreApplication::processEvents();
    ASSERT_FALSE(view.image().isNull());
    EXPECT_EQ(view.image().width(), 211);   // the last one asked for, not an earlier one
    // How many decodes get started depends on thread timing, so these are bounds and not exact
    // counts. Of 12 requests, at most 3 started leaves at least 9 dropped.
    EXPECT_LE(loader.decodesStarted(), 3);  // the ones in between were dropped
    EXPECT_GE(loader.requestsDropped(), 9);

    // Asked again: answered at once from the cache.
    view.setPicturePath(paths[11]);
    EXPECT_EQ(view.image().width(), 211);
    // A changed file is read again.
    test::writeFile(paths[11], pngBytes(50, 50));
    // A null result means that the old 211-wide picture is not handed out for a file whose
    // contents have changed.
    EXPECT_EQ(loader.cached(paths[11]), nullptr);
}

// --- the controller -----------------------------------------------------------

// The chosen game is what the fixture's rom and parent say.
struct FixtureSelection : CurrentSelection {
    // Assigning these fields sends no signal. A test that changes them calls showPicture when the
    // view has to follow.
    QString rom = QStringLiteral("mk"), parent = QStringLiteral("pa");
    QString selectedSetName() const override { return rom; }
    QString selectedParentSetName() const override { return parent; }
    QString selectedTitle() const override { return {}; }
    QString selectedJapaneseTitle() const override { return {}; }
};

// Wires a controller to real widgets, temporary settings and three empty picture folders. The fake
// platform records sounds, beeps and opened files, so the tests can count them without side
// effects on the desktop.
class SnapControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The paths are stored before the controller is built, so start-up already works on the
        // temporary folders.
        settings->setString(Key::snapPath, snaps.path());
        settings->setString(Key::titlesnapPath, titles.path());
        settings->setString(Key::gameflyersPath, flyers.path());
        c = std::make_unique<SnapshotController>(*settings, log, selection, pictures, archives, fake);
        // The layout belongs to the container, which deletes it.
        new QVBoxLayout(&container);
        c->attach(&container, &pop, &menu);
        c->setFolderLabel(&label);
        // Pictures are then set before a call returns, and the tests can check the image without
        // waiting for the background loader.
        c->imageView()->setSynchronous(true);
        // Both calls come last, after the pop-up, menu and label are handed over, so those widgets
        // show the stored choices when a test begins.
        c->applyAspectChoice();  // start-up
        c->applyPictureFolder();
    }
    // Matches the exact text, spaces included, as in "16 : 9", and gives null when no item has it.
    QAction* menuItem(const QString& title) {
        for (QAction* a : menu.actions())
            if (a->text() == title) return a;
        return nullptr;
    }

    FakePlatform fake;
    test::TempSettings settings;
    StringLogSink log;
    QTemporaryDir snaps, titles, flyers;
    QWidget container;
    QComboBox pop;
    QMenu menu;
    QLabel label;
    ZipShelf archives;
    // Has to stay below archives, which it is built from: members are initialised in the order of
    // declaration and destroyed in reverse.
    PictureLoader pictures{archives};
    std::unique_ptr<SnapshotController> c;
    FixtureSelection selection;
};

TEST_F(SnapControllerTest, FolderSwitchCyclesThroughTheThreeFolders) {
    // The folders give three different results: titles has the set's own picture, flyers only the
    // parent's, and snaps nothing, which means the placeholder.
    test::writeFile(titles.filePath("mk.png"), pngBytes(8, 6));
    test::writeFile(flyers.filePath("pa.png"), pngBytes(8, 6));
    EXPECT_EQ(c->pictureFolder(), snaps.path());
    EXPECT_EQ(label.text(), QStringLiteral("Snapshot"));
    EXPECT_EQ(c->picturePath(), placeholderPath());
    EXPECT_FALSE(c->imageView()->image().isNull());  // the placeholder shows

    // Starting from position 0, three steps go to 1 and 2 and then wrap round to 0.
    const struct {
        int position;
        QString folder;
        const char* label;
        QString picture;
    } steps[] = {
        {1, titles.path(), "Title Snapshot", titles.filePath("mk.png")},
        {2, flyers.path(), "Game Flyer", flyers.filePath("pa.png")},
        {0, snaps.path(), "Snapshot", placeholderPath()},
    };
    for (const auto& s : steps) {
        c->showNextPictureFolder();
        EXPECT_EQ(settings->indexOrInitial(Key::screenfolder), s.position);
        EXPECT_EQ(c->pictureFolder(), s.folder);
        EXPECT_EQ(label.text(), QLatin1String(s.label));
        EXPECT_EQ(c->picturePath(), s.picture);
    }
    // One sound for each switch. The start-up calls in SetUp must not add any.
    EXPECT_EQ(fake.sounds, (QStringList{"typing", "typing", "typing"}));
}

TEST_F(SnapControllerTest, FollowsANewFolderAndTheParentSwitch) {
    QTemporaryDir other;
    test::writeFile(other.filePath("pa/0000.png"), pngBytes(8, 6));
    // No call to the controller follows, so writing the setting must be enough to move it to the
    // new folder.
    settings->setString(Key::snapPath, other.path());  // what the folder picker does
    EXPECT_EQ(c->pictureFolder(), other.path());
    EXPECT_EQ(c->picturePath(), other.filePath("pa/0000.png"));
    settings->setBool(Key::suppressPS, true);
    // The folder holds only the parent's snapshot, so nothing is left once the parent is
    // suppressed.
    EXPECT_EQ(c->picturePath(), placeholderPath());
}

TEST_F(SnapControllerTest, AspectMenuAndPopUpStayInStep) {
    // An assertion, because the loop below reads rows 1 and 5 and needs them to exist.
    ASSERT_EQ(pop.count(), 9);
    for (int position : {1, 5}) {  // no ratio: nothing to choose there
        // A QComboBox has a QStandardItemModel unless it is given another model. The cast is
        // needed because the enabled state belongs to the model's items.
        auto* model = qobject_cast<QStandardItemModel*>(pop.model());
        ASSERT_TRUE(model);
        EXPECT_FALSE(model->item(position)->isEnabled());
    }
    EXPECT_EQ(c->checkedAspectItem(), menuItem("Original"));
    EXPECT_TRUE(menuItem("Original")->isChecked());

    // The pop-up's row is also the stored number and the view's number, so one menu choice must
    // set all three to 4.
    menuItem("16 : 9")->trigger();
    EXPECT_EQ(pop.currentIndex(), 4);
    EXPECT_EQ(settings->storedFloat(Key::aspectRatio), 4.0);
    EXPECT_EQ(c->imageView()->rationum(), 4);
    EXPECT_TRUE(menuItem("16 : 9")->isChecked());
    EXPECT_FALSE(menuItem("Original")->isChecked());

    pop.setCurrentIndex(3);  // the user's choice in the pop-up
    // Qt sends activated only when the user chooses, not for setCurrentIndex, so the test has to
    // send it.
    emit pop.activated(3);
    EXPECT_EQ(settings->storedFloat(Key::aspectRatio), 3.0);
    EXPECT_EQ(c->checkedAspectItem(), menuItem("4 : 3"));
    EXPECT_TRUE(menuItem("4 : 3")->isChecked());
    EXPECT_FALSE(menuItem("16 : 9")->isChecked());

    settings->revertToInitialValues();  // the preferences reset
    EXPECT_EQ(pop.currentIndex(), 0);
    EXPECT_TRUE(menuItem("Original")->isChecked());
    EXPECT_FALSE(menuItem("4 : 3")->isChecked());
}

TEST_F(SnapControllerTest, KindPopUpListsTheGamesKindsAndRemembersTheChoice) {
    QTemporaryDir art;
    test::writeFile(snaps.filePath("mk.png"), pngBytes(8, 6));
    test::writeFile(art.filePath("cabinets/mk.png"), pngBytes(8, 6));
    test::writeFile(art.filePath("marquees/pa.png"), pngBytes(8, 6));  // the parent's only
    test::writeFile(art.filePath("cabinets/other.png"), pngBytes(8, 6));
    QComboBox kinds;
    c->setKindPopUp(&kinds);
    // The pop-up is connected before this setting is written, so its list has to be rebuilt when
    // the setting changes.
    settings->setString(Key::pictureKindFolders, kindFoldersText({{"cabinets", {art.filePath("cabinets")}},
                                                                  {"marquees", {art.filePath("marquees")}}}));
    auto items = [&] {
        QStringList t;
        for (int i = 0; i < kinds.count(); ++i) t << kinds.itemText(i);
        return t;
    };
    EXPECT_EQ(items(), QStringList({"Snapshot", "Cabinet", "Marquee"}));
    EXPECT_EQ(kinds.currentText(), "Snapshot");
    EXPECT_EQ(c->picturePath(), snaps.filePath("mk.png"));

    kinds.setCurrentIndex(2);  // the user picks Marquee
    emit kinds.activated(2);
    // The setting keeps the kind's key, not the shown text or the row, so the choice holds while
    // rows come and go.
    EXPECT_EQ(settings->storedString(Key::pictureKind), "marquees");
    EXPECT_EQ(c->picturePath(), art.filePath("marquees/pa.png"));
    EXPECT_EQ(label.text(), "Marquee");

    // The parent's picture switched off: the kind goes from the list, the
    // folder's picture shows, and the choice stays for the next game.
    settings->setBool(Key::suppressPS, true);
    EXPECT_EQ(items(), QStringList({"Snapshot", "Cabinet"}));
    EXPECT_EQ(c->picturePath(), snaps.filePath("mk.png"));
    EXPECT_EQ(settings->storedString(Key::pictureKind), "marquees");
    settings->setBool(Key::suppressPS, false);
    // The marquee returns without a new choice because its key stayed stored while the kind was
    // off the list.
    EXPECT_EQ(c->picturePath(), art.filePath("marquees/pa.png"));

    // The choice carries over to the next game that has the kind.
    kinds.setCurrentIndex(1);
    emit kinds.activated(1);
    selection.rom = "other";
    selection.parent = "";
    c->showPicture("other");
    // This game has no snapshot, so that entry is gone and Cabinet moves from row 1 to row 0, yet
    // it is still the chosen kind.
    EXPECT_EQ(items(), QStringList({"Cabinet"}));
    EXPECT_EQ(c->picturePath(), art.filePath("cabinets/other.png"));
    selection.rom = "none";
    c->showPicture("none");
    EXPECT_EQ(kinds.count(), 0);
    EXPECT_FALSE(kinds.isEnabled());
    EXPECT_EQ(c->picturePath(), placeholderPath());

    // The folder switch steps through the three folders again.
    selection.rom = "mk";
    selection.parent = "pa";
    // One step does two things: it ends the choice of a kind and moves the folder from position 0
    // to 1.
    c->showNextPictureFolder();
    EXPECT_EQ(settings->storedString(Key::pictureKind), "");
    EXPECT_EQ(settings->indexOrInitial(Key::screenfolder), 1);
    EXPECT_EQ(label.text(), "Title Snapshot");
}

TEST_F(SnapControllerTest, KindPopUpOffersTheKindsAGameHasWhenTheFolderHasNone) {
    // A set like puckman: no snapshot, only a marquee (and, for the second
    // game, a cabinet too) in kind folders of their own.
    QTemporaryDir art;
    test::writeFile(art.filePath("marquees/mk.png"), pngBytes(8, 6));
    test::writeFile(art.filePath("marquees/two.png"), pngBytes(8, 6));
    test::writeFile(art.filePath("cabinets/two.png"), pngBytes(8, 6));
    QComboBox kinds;
    c->setKindPopUp(&kinds);
    settings->setString(Key::pictureKindFolders, kindFoldersText({{"cabinets", {art.filePath("cabinets")}},
                                                                  {"marquees", {art.filePath("marquees")}}}));
    // What the closed pop-up reads.
    auto shownText = [&] { return kinds.currentIndex() < 0 ? kinds.placeholderText() : kinds.currentText(); };
    const struct {
        const char* rom;
        QStringList items;
        const char* shown;
    } cases[] = {
        {"mk", {"Marquee"}, "Marquee \u00b7 no Snapshot"},
        {"two", {"Cabinet", "Marquee"}, "2 kinds \u00b7 no Snapshot"},
        {"none", {}, "No pictures"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.rom);
        selection.rom = QString::fromLatin1(t.rom);
        // The set is made its own parent, so no other game's pictures can add a kind.
        selection.parent = selection.rom;
        c->showPicture(selection.rom);
        QStringList items;
        for (int i = 0; i < kinds.count(); ++i) items << kinds.itemText(i);
        EXPECT_EQ(items, t.items);
        EXPECT_EQ(kinds.isEnabled(), !t.items.isEmpty());
        // The expected texts hold a middle dot, which takes two bytes in UTF-8, so they must be
        // read as UTF-8.
        EXPECT_EQ(shownText(), QString::fromUtf8(t.shown)) << shownText().toStdString();
        // Offering a kind is not choosing it: the picture stays the folder's until the user picks
        // from the list.
        EXPECT_EQ(c->picturePath(), placeholderPath());  // the snapshot folder has none
    }
    // Choosing the kind the pop-up offers shows that picture.
    selection.rom = selection.parent = QStringLiteral("mk");
    c->showPicture(selection.rom);
    // The index is not set first, so the controller must go by the row in the signal and make it
    // current itself.
    emit kinds.activated(0);
    EXPECT_EQ(shownText(), "Marquee");
    EXPECT_EQ(c->picturePath(), art.filePath("marquees/mk.png"));
}

TEST_F(SnapControllerTest, PreviewOpensOnlyARealPicture) {
    c->openPicture();  // placeholder shown
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.openedFiles.isEmpty());

    test::writeFile(snaps.filePath("mk.png"), pngBytes(8, 6));
    c->showPicture(selection.rom);
    c->openPicture();
    EXPECT_EQ(fake.openedFiles, QStringList{snaps.filePath("mk.png")});

    // The picture of mk was the last one shown and its file still exists, but openPicture goes by
    // the selection at the moment of the call.
    selection.rom.clear();  // nothing selected
    c->openPicture();
    EXPECT_EQ(fake.beeps, 2);
}

}  // namespace
