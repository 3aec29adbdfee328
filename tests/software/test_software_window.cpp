// The software window driven offscreen over the fixture hash folder: the
// filter as the user types, the machine chosen in the pop-up and
// remembered per list, the launch target of the selected item, a part no
// device of the system takes, the details beside the table and the
// emulator's check shown as "n of m available".

#include "emulator/option_translation.h"
#include "media/aspect_view.h"
#include "media/picture_loader.h"
#include "media/picture_rule.h"
#include "media/zip_archive.h"
#include "settings/settings_keys.h"
#include "software/software_table_model.h"
#include "software/software_window_controller.h"
#include "software_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

// Most tests open a SoftwareWindowController over a fixture of list files, ROM files, settings and
// a shell script in the emulator's place, then work its widgets as a user would. The lists arrive
// after the window is shown, so openWindow waits for them before a test touches a row. No emulator
// is started for a launch: the controller emits launchRequested with a LaunchTarget, and signal
// spies pick up the machine, the media and the recent document. Settings and data folder belong to
// the fixture and outlive a window, so a second window shows what was kept.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;
using namespace vorlane::test;

namespace {

// An emulator that answers -verifysoftlist tvgames with `verdicts` and
// nothing else.
QString fakeEmulator(const QString& path, const QByteArray& verdicts) {
    // The verdicts are shell lines, not plain output, so callers pass echo commands and may end
    // with an exit status or a sleep. With any other first argument the script leaves with 0
    // before reaching them.
    writeFile(path, "#!/bin/sh\n[ \"$1\" = -verifysoftlist ] || exit 0\n" + verdicts);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

class SoftwareWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFixtureHashFolder(dir.filePath("hash"));
        settings->setString(Key::softwareHashPath, dir.filePath("hash"));
        // This archive makes gx4000:barb2 the item with files; its namesake in cpc_cass has none.
        // The tests on counts and on recent documents rely on that difference.
        writeFile(dir.filePath("roms/gx4000/barb2.zip"), "zip");
        settings->setString(Key::romsPath, dir.filePath("roms"));
        settings->setBool(Key::romsPathCheckButton, true);
        setEmulator("");
    }
    // The script keeps its path, so a second call in the middle of a test changes what the next
    // check runs, even for a window already open.
    void setEmulator(const QByteArray& verdicts) {
        settings->setString(Key::executionPath, fakeEmulator(dir.filePath("mame"), verdicts));
    }
    // A window over the fixture, shown, its lists read.
    std::unique_ptr<SoftwareWindowController> openWindow(const MachineFactsTable* machines) {
        auto w =
            std::make_unique<SoftwareWindowController>(*settings, translator, pictures, archives, dir.filePath("data"));
        w->setMachineFacts(machines);
        // The spy is connected before showWindow so that no signal is missed. Its wait() counts
        // only signals that arrive while it waits, so listsRead has to come from the event loop
        // after showWindow has returned. The function returns a value, which rules out ASSERT_TRUE
        // here.
        QSignalSpy read(w.get(), &SoftwareWindowController::listsRead);
        w->showWindow();
        EXPECT_TRUE(read.wait(10000));
        return w;
    }
    // Looks the list up by the entry's data, not its visible text; an empty name is the entry for
    // every list. A failed ASSERT leaves only this helper, and the test goes on.
    static void chooseList(SoftwareWindowController& w, const QString& list) {
        QComboBox* lists = w.listPopUp();
        const int at = lists->findData(list);
        ASSERT_GE(at, 0) << list.toStdString();
        lists->setCurrentIndex(at);
        // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand.
        emit lists->activated(at);
    }
    // The row must be among those shown under the current list and filter, so choose the list
    // first.
    static void select(SoftwareWindowController& w, const QString& list, const QString& item) {
        const int row = w.model()->rowOf(list, item);
        ASSERT_GE(row, 0) << (list + ':' + item).toStdString();
        w.table()->setCurrentIndex(w.model()->index(row, 0));
    }
    // "list:item" of every row shown.
    static QStringList shownRows(const SoftwareWindowController& w) {
        QStringList rows;
        for (int r = 0; r < w.model()->rowCount(); ++r)
            rows << w.model()->listAt(r)->name + ':' + w.model()->itemAt(r)->name;
        return rows;
    }
    static QString cell(const SoftwareWindowController& w, const QString& list, const QString& item,
                        SoftwareColumn column) {
        return w.model()->index(w.model()->rowOf(list, item), int(column)).data().toString();
    }

    // The order of these members matters: translator takes its path from dir, and pictures is
    // built on archives, so each must come after what it uses.
    TempDir dir;
    TempSettings settings;
    OptionTranslator translator{dir.filePath("options.json")};
    ZipShelf archives;
    PictureLoader pictures{archives};
    MachineFactsTable facts = fixtureFacts();
};

struct FilterCase {
    const char* typed;
    QStringList shown;
};

TEST_F(SoftwareWindowTest, TheFilterMatchesNameAndBothTitlesAsTheUserTypes) {
    auto w = openWindow(&facts);
    chooseList(*w, "");  // every list
    const QStringList all = shownRows(*w);
    // Nine is one item in each of six lists plus the three of tvgames.
    ASSERT_EQ(all.size(), 9);
    // The cases run one after another on the same window, each text replacing the last. "b" also
    // finds 16bitkomix, so a match may start in the middle of a name; "ba" then leaves the two
    // barb2. "barb2 T" and "ANYWHERE" show that case is ignored, and the empty text brings all
    // nine back.
    const FilterCase cases[] = {
        {"b", {"amigaocs_flop:16bitkomix", "cpc_cass:barb2", "gx4000:barb2"}},
        {"ba", {"cpc_cass:barb2", "gx4000:barb2"}},
        {"barb2 T", {"cpc_cass:barb2", "gx4000:barb2"}},  // the title "barb2 title"
        {"ヒー", {"msx1_cart:hero"}},                     // the Japanese title
        {"ANYWHERE", {"tvgames:anywhere"}},
        {"nothing like it", {}},
        {"", all},
    };
    for (const FilterCase& c : cases) {
        w->filterField()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(shownRows(*w), c.shown) << c.typed;
    }
    // The count says how many are shown of how many, and how many have files.
    w->filterField()->setText("ba");
    // The total stays at 9 while the filter narrows the rows to 2, but the files are counted among
    // the rows shown: of the two barb2 only the cartridge has an archive.
    EXPECT_TRUE(w->countLabel()->text().startsWith("2 of 9 shown")) << w->countLabel()->text().toStdString();
    EXPECT_TRUE(w->countLabel()->text().contains("1 with files")) << w->countLabel()->text().toStdString();
    EXPECT_EQ(cell(*w, "gx4000", "barb2", SoftwareColumn::Present), "yes");
    EXPECT_EQ(cell(*w, "cpc_cass", "barb2", SoftwareColumn::Present), "no");
}

struct SystemLaunchCase {
    const char* list;
    const char* item;
    QStringList media;
};

TEST_F(SoftwareWindowTest, ReturnLaunchesTheSelectedItemOnTheWindowsSystemWithItsQualifiedName) {
    auto w = openWindow(&facts);
    // showSystem sets the pop-up and also narrows the rows to the lists of that machine, here from
    // nine items to two.
    w->showSystem("cpc464p");
    EXPECT_EQ(w->systemPopUp()->currentData().toString(), "cpc464p");
    // Its two lists hold a barb2 each: the row says which one launches.
    EXPECT_EQ(shownRows(*w), (QStringList{"cpc_cass:barb2", "gx4000:barb2"}));
    QSignalSpy launched(w.get(), &SoftwareWindowController::launchRequested);
    // Both items have the same short name, so only the list can tell which option is right: -cart
    // for the cartridge, -cass for the cassette.
    const SystemLaunchCase cases[] = {{"gx4000", "barb2", {"-cart", "gx4000:barb2"}},
                                      {"cpc_cass", "barb2", {"-cass", "cpc_cass:barb2"}}};
    for (const SystemLaunchCase& c : cases) {
        select(*w, c.list, c.item);
        QTest::keyClick(w->table(), Qt::Key_Return);
        ASSERT_EQ(launched.size(), 1) << c.list;
        // takeFirst empties the spy, so the check for exactly one launch holds again in the next
        // round.
        const auto target = launched.takeFirst().at(0).value<LaunchTarget>();
        EXPECT_EQ(target.game, "cpc464p");
        EXPECT_EQ(target.media, c.media);
        EXPECT_EQ(target.software, QString(c.list) + ":barb2");
    }
    // The cartridge's archive is its recent document; the cassette has none
    // in the ROM folder and is named instead.
    select(*w, "gx4000", "barb2");
    // A double click takes the same way as Return. The recent document is built from the ROM
    // folder, the list and the item: roms, gx4000, barb2.zip.
    emit w->table()->doubleClicked(w->table()->currentIndex());
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched.takeFirst().at(0).value<LaunchTarget>().recentDocument, dir.filePath("roms/gx4000/barb2.zip"));
}

TEST_F(SoftwareWindowTest, TheMachineChosenInThePopUpIsRememberedForItsListOnly) {
    auto w = openWindow(&facts);
    QSignalSpy launched(w.get(), &SoftwareWindowController::launchRequested);
    chooseList(*w, "amigaocs_flop");
    select(*w, "amigaocs_flop", "16bitkomix");
    // With two machines and none remembered, this call opens the menu and returns without
    // launching; the test can look at the menu because it does not block.
    w->launchSelected();
    // Two machines run it: the original one first, the compatible after.
    QMenu* menu = w->systemMenu();
    ASSERT_TRUE(menu->isVisible());
    QStringList offered;
    QAction* a2000 = nullptr;
    // The section titles are separators with a text, while a machine's action carries its name as
    // data. Reading both in order checks the grouping as well as the names.
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) offered << "[" + a->text() + "]";
        else offered << a->data().toString();
        if (a->data().toString() == "a2000") a2000 = a;
    }
    EXPECT_EQ(offered, (QStringList{"[Original]", "a500", "[Compatible]", "a2000"}));
    EXPECT_TRUE(launched.isEmpty());
    ASSERT_TRUE(a2000);
    // Triggering an action from code does not close the menu as a click would, so it is closed by
    // hand.
    a2000->trigger();
    menu->close();
    ASSERT_EQ(launched.size(), 1);
    auto target = launched.takeFirst().at(0).value<LaunchTarget>();
    EXPECT_EQ(target.game, "a2000");
    // The item has two floppies, and a launch of the whole item puts each in its own drive: flop1
    // in -flop1 and flop2 in -flop2.
    EXPECT_EQ(target.media,
              (QStringList{"-flop1", "amigaocs_flop:16bitkomix:flop1", "-flop2", "amigaocs_flop:16bitkomix:flop2"}));

    // The next launch of the list, in a new window too, goes to a2000 unasked.
    w = openWindow(&facts);
    QSignalSpy again(w.get(), &SoftwareWindowController::launchRequested);
    chooseList(*w, "amigaocs_flop");
    select(*w, "amigaocs_flop", "16bitkomix");
    w->launchSelected();
    EXPECT_FALSE(w->systemMenu()->isVisible());
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.takeFirst().at(0).value<LaunchTarget>().game, "a2000");
    EXPECT_EQ(w->rememberedSystem("amigaocs_flop"), "a2000");

    // Another list still asks; one whose item one machine runs (the PAL
    // filter leaves tvpal alone) launches there.
    chooseList(*w, "tvgames");
    select(*w, "tvgames", "anywhere");
    w->launchSelected();
    EXPECT_TRUE(w->systemMenu()->isVisible());
    // Closing the menu without a choice neither launches nor remembers anything.
    w->systemMenu()->close();
    EXPECT_TRUE(again.isEmpty());
    select(*w, "tvgames", "palonly");
    w->launchSelected();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.takeFirst().at(0).value<LaunchTarget>().game, "tvpal");
    // palonly went to tvpal because no other machine was left, not because the user chose it, so
    // nothing is remembered. Otherwise the next launch of "anywhere" would skip the question.
    EXPECT_EQ(w->rememberedSystem("tvgames"), "");
}

TEST_F(SoftwareWindowTest, APartNoDeviceOfTheSystemTakesIsSaidInsteadOfLaunched) {
    // A cpc464p without its cartridge slot.
    std::vector<MachineFacts> machines = facts.machines();
    for (MachineFacts& m : machines)
        if (m.name == "cpc464p")
            m.devices.removeIf([](const MediaDevice& d) { return d.interfaceName == "gx4000_cart"; });
    // The window is given a pointer to this table, so the table is declared before the window and
    // destroyed after it.
    const MachineFactsTable noSlot(std::move(machines), facts.emulatorBuild());
    auto w = openWindow(&noSlot);
    QSignalSpy launched(w.get(), &SoftwareWindowController::launchRequested);
    w->showSystem("cpc464p");
    select(*w, "gx4000", "barb2");
    w->launchSelected();
    EXPECT_TRUE(launched.isEmpty());
    // The message names the interface that found no device, which tells the user what the machine
    // lacks.
    EXPECT_TRUE(w->messageLabel()->text().contains("gx4000_cart")) << w->messageLabel()->text().toStdString();
    // Without the machine facts no machine is known to run anything.
    w->setMachineFacts(nullptr);
    chooseList(*w, "msx1_cart");
    select(*w, "msx1_cart", "hero");
    w->launchSelected();
    EXPECT_TRUE(launched.isEmpty());
    EXPECT_TRUE(w->messageLabel()->text().contains("msx1_cart:hero")) << w->messageLabel()->text().toStdString();
}

TEST_F(SoftwareWindowTest, TheDetailsShowThePictureUsageAndHistoryWithTheParentsAsFallback) {
    // The list has to be on disk before openWindow, which reads the folder. The clone has a usage
    // text of its own and names its parent; "other" has neither, so it shows what happens without
    // a fallback.
    writeFile(dir.filePath("hash/mylist.xml"),
              softwareListXml("mylist", "My list",
                              softwareItemXml("parent", "my_cart") +
                                  softwareItemXml("clone", "my_cart", " cloneof=\"parent\"",
                                                  "\t\t<info name=\"usage\" value=\"Type RUN and press Return\"/>\n"
                                                  "\t\t<part name=\"cart\" interface=\"my_cart\"/>\n") +
                                  softwareItemXml("other", "my_cart")));
    // QImage::save creates no folders, so an empty file is written first to make the path and is
    // then replaced by a real picture.
    const QString picture = writeFile(dir.filePath("snap/mylist/parent.png"), "");
    QImage(4, 3, QImage::Format_RGB32).save(picture);
    settings->setString(Key::snapPath, dir.filePath("snap"));
    // Two entries carry the name "parent", one for a machine and one for an item of mylist. Only a
    // lookup by list and name together picks the right one.
    settings->setString(
        Key::historyPath,
        writeFile(dir.filePath("history.xml"),
                  "<?xml version=\"1.0\"?>\n<history>\n"
                  "<entry><systems><system name=\"parent\"/></systems><text>The arcade one.</text></entry>\n"
                  "<entry><software><item list=\"mylist\" name=\"parent\"/><item list=\"nes\" "
                  "name=\"x\"/></software>\n<text>\nThe parent's story.\n</text></entry>\n"
                  "</history>\n"));
    auto w = openWindow(&facts);
    chooseList(*w, "mylist");
    QSignalSpy shown(w.get(), &SoftwareWindowController::detailsShown);
    // The history is not ready as soon as the window is, so the test polls until its text shows
    // up. The checks after this read the text once, without waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->infoText()->toPlainText().contains("The parent's story."); }, 10000));

    // The clone has no picture and no history entry, so both come from the parent, while the usage
    // is its own. The machine of the same name must not slip in.
    select(*w, "mylist", "clone");
    EXPECT_EQ(w->pictureView()->picturePath(), picture);
    const QString text = w->infoText()->toPlainText();
    EXPECT_TRUE(text.contains("Type RUN and press Return")) << text.toStdString();
    EXPECT_TRUE(text.contains("The parent's story.")) << text.toStdString();
    EXPECT_FALSE(text.contains("The arcade one.")) << text.toStdString();

    // With no parent to fall back on, the placeholder picture and the line for a missing entry
    // appear.
    select(*w, "mylist", "other");
    EXPECT_EQ(w->pictureView()->picturePath(), placeholderPath());
    EXPECT_TRUE(w->infoText()->toPlainText().contains("No history entry.")) << text.toStdString();
}

TEST_F(SoftwareWindowTest, TheEmulatorsCheckShowsNOfMAvailableFiltersAndIsKept) {
    // Of the three items one is good, one is bad and "anywhere" is not mentioned at all. An item
    // without a verdict does not count as available, which gives 1 of 3.
    setEmulator(
        "echo 'romset tvgames:palonly is good'\necho 'romset tvgames:ntsconly is bad'\n"
        "echo '2 romsets found in 1 software lists, 1 were OK.'\nexit 0\n");
    {
        auto w = openWindow(&facts);
        chooseList(*w, "tvgames");
        EXPECT_TRUE(w->countLabel()->text().contains("tvgames: not checked")) << w->countLabel()->text().toStdString();
        // The spy must exist before the click that starts the check, or a quick end could be
        // missed.
        QSignalSpy ended(w.get(), &SoftwareWindowController::verifyEnded);
        w->verifyButton()->click();
        EXPECT_TRUE(w->cancelVerifyButton()->isEnabled());
        ASSERT_TRUE(ended.wait(10000));
        EXPECT_FALSE(w->verifyProgress()->isVisible());
        EXPECT_TRUE(w->countLabel()->text().contains("tvgames: 1 of 3 available"))
            << w->countLabel()->text().toStdString();
        // The box hides the bad item and the unmentioned one alike.
        w->availableOnlyBox()->setChecked(true);
        EXPECT_EQ(shownRows(*w), QStringList{"tvgames:palonly"});
    }
    // A later window shows the kept result without asking the emulator.
    setEmulator("exit 1\n");
    auto w = openWindow(&facts);
    chooseList(*w, "tvgames");
    EXPECT_TRUE(w->countLabel()->text().contains("tvgames: 1 of 3 available")) << w->countLabel()->text().toStdString();

    // A check that runs long is cancelled and keeps the earlier result.
    setEmulator("echo 'romset tvgames:palonly is bad'\nexec sleep 30\n");
    QSignalSpy ended(w.get(), &SoftwareWindowController::verifyEnded);
    w->verifyButton()->click();
    ASSERT_TRUE(w->isVerifying());
    w->cancelVerifyButton()->click();
    // There is no wait here: verifyEnded has to be emitted before the click on cancel returns.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_FALSE(w->isVerifying());
    EXPECT_TRUE(w->messageLabel()->text().contains("cancelled")) << w->messageLabel()->text().toStdString();
    EXPECT_TRUE(w->countLabel()->text().contains("tvgames: 1 of 3 available")) << w->countLabel()->text().toStdString();
}

// A software launch's recent document launches it again: its archive in the
// ROM folder or its "LIST:SOFTWARE", on the machine kept for the list or
// its only one; other files are left to the game launch.
TEST_F(SoftwareWindowTest, ARecentDocumentOfASoftwareLaunchLaunchesItAgain) {
    // The setting holds a list and its machine with a tab between them. Two machines run gx4000,
    // so without this line its archive would have no single machine to go to.
    settings->setString(Key::softwareSystems, "gx4000\tcpc464p");
    writeFile(dir.filePath("roms/pacman.zip"), "zip");
    writeFile(dir.filePath("elsewhere/gx4000/barb2.zip"), "zip");
    // This window is never shown and no listsRead is awaited, so launchDocument must work without
    // either.
    SoftwareWindowController w(*settings, translator, pictures, archives, dir.filePath("data"));
    w.setMachineFacts(&facts);
    QSignalSpy launched(&w, &SoftwareWindowController::launchRequested);
    struct Case {
        QString document;
        bool software;
        QString game;
        QStringList media;
    };
    // The four refused documents each miss one thing: pacman.zip lies directly in the ROM folder
    // and not in a list's folder, the second barb2.zip is outside the ROM folder, unknown.zip
    // matches no item of its list, and "pacman" has no colon to split into list and software.
    const Case cases[] = {
        {dir.filePath("roms/gx4000/barb2.zip"), true, "cpc464p", {"-cart", "gx4000:barb2"}},
        {"msx1_cart:hero", true, "hb10", {"-cart1", "msx1_cart:hero"}},
        {dir.filePath("roms/pacman.zip"), false, {}, {}},
        {dir.filePath("elsewhere/gx4000/barb2.zip"), false, {}, {}},
        {dir.filePath("roms/gx4000/unknown.zip"), false, {}, {}},
        {"pacman", false, {}, {}},
    };
    for (const Case& c : cases) {
        // True means the launch was requested; false leaves the document to the caller, and then
        // no signal may have been sent.
        EXPECT_EQ(w.launchDocument(c.document), c.software) << c.document.toStdString();
        ASSERT_EQ(launched.size(), c.software ? 1 : 0) << c.document.toStdString();
        if (!c.software) continue;
        const auto target = launched.takeFirst().at(0).value<LaunchTarget>();
        EXPECT_EQ(target.game, c.game);
        EXPECT_EQ(target.media, c.media);
    }
}

}  // namespace
