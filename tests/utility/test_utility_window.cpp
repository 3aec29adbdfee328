// The utility window: its common frame, the tools run through the window
// against the same tools run by vorlane-tool, and the import from the
// installed emulator with its install question.

#include "app/application.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "test_support.h"
#include "utility/existence_report.h"
#include "utility/utility_object.h"

#include <QMainWindow>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlane;
using namespace vorlane::test;

namespace {

const char kListfull[] =
    "Name:     Description:\n"
    "puckman  \"Puck Man (Japan set 1)\"\n"
    "galaga   \"Galaga (Namco rev. B)\"\n"
    "dkong    \"Donkey Kong (US set 1)\"\n";

const char kListxml[] =
    "<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n"
    "\t<machine name=\"puckman\" sourcefile=\"pacman.cpp\">\n"
    "\t\t<description>Puck Man (Japan set 1)</description>\n\t\t<year>1980</year>\n"
    "\t\t<manufacturer>Namco</manufacturer>\n\t\t<driver status=\"good\" emulation=\"good\"/>\n"
    "\t</machine>\n"
    "\t<machine name=\"pacman\" sourcefile=\"pacman.cpp\" cloneof=\"puckman\" romof=\"puckman\">\n"
    "\t\t<description>Pac-Man (Midway)</description>\n\t\t<year>1980</year>\n"
    "\t\t<manufacturer>Namco (Midway license)</manufacturer>\n\t\t<driver status=\"good\" emulation=\"good\"/>\n"
    "\t</machine>\n"
    "\t<machine name=\"z80\" sourcefile=\"z80.cpp\" isdevice=\"yes\" runnable=\"no\">\n"
    "\t\t<description>Zilog Z80</description>\n\t</machine>\n"
    "</mame>\n";

QString makeExecutable(const QString& path, const QByteArray& script) {
    writeFile(path, script);
    QFile::setPermissions(path, QFileDevice::Permissions(0x7755));
    return path;
}

int runTool(const QStringList& args, QString* out = nullptr, QString* err = nullptr) {
    QProcess p;
    p.start(toolPath(), args);
    if (!p.waitForFinished(20000)) return -1;
    if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
    if (err) *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Records every importFinished(installed); wait() waits for the next one.
struct FinishedSpy : QSignalSpy {
    explicit FinishedSpy(UtilityObject& u) : QSignalSpy(&u, &UtilityObject::importFinished) {}
    bool last() const { return QSignalSpy::last().at(0).toBool(); }
};

class UtilityWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(CatalogueStore::defaultCatalogueFile());
        store = &SettingsStore::shared();
        for (const char* k : {"ExecutionPath", "ImportOffered", "listfullPath", "RomsPath", "romsfolderPath",
                                 "movefolderPath", "mame32jPath", "listxmlPath", "verifyromsText"})
            store->removeObject(QString::fromLatin1(k));
        installInitialValues(*store, screenInitialFonts());
        store->revertToInitialValues();
        store->synchronize();
    }
    void TearDown() override {
        delegate.reset();
        QFile::remove(CatalogueStore::defaultCatalogueFile());
    }
    void makeWindow() {
        delegate = std::make_unique<Application>(*store);
        utility = &delegate->utility();
    }

    ScopedFakePlatform fake;
    QTemporaryDir dir;
    SettingsStore* store = nullptr;
    std::unique_ptr<Application> delegate;
    UtilityObject* utility = nullptr;
};

}  // namespace

TEST_F(UtilityWindowTest, ClosingEmptiesBothTablesAndTheStatusLinesButKeepsPaths) {
    const QString listfull = writeFile(dir.filePath("listfull.txt"), kListfull);
    const QString roms = dir.filePath("roms");
    writeFile(roms + "/puckman.zip", "x");
    writeFile(roms + "/unknown.zip", "x");
    QDir().mkpath(dir.filePath("moved"));
    makeWindow();
    UtilityObject& u = *utility;
    u.listfullTextField2->setText(listfull);
    u.rompathTextField2->setText(roms);
    u.romlistup();
    EXPECT_EQ(u._reportController->rowCount(), 3);
    EXPECT_EQ(u.infoTextField2->text(), QStringLiteral("3 ROMs ( Found: 1 / Not found: 2 )"));
    u.listfullTextField1->setText(listfull);
    u.rompathTextField1->setText(roms);
    u.movepathTextField->setText(dir.filePath("moved"));
    u.statuscheck();
    EXPECT_EQ(u._separatorController->rowCount(), 2);
    u.infoTextField->setText("a");
    u.infoTextField3->setText("b");
    u.infoTextField4->setText("c");

    u.utilityOrderFront();
    u.utilityWindow->close();
    EXPECT_EQ(u._reportController->rowCount(), 0);
    EXPECT_EQ(u._separatorController->rowCount(), 0);
    for (QLabel* l : {u.infoTextField, u.infoTextField1, u.infoTextField2, u.infoTextField3, u.infoTextField4})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    EXPECT_EQ(u.listfullTextField2->text(), listfull);
    EXPECT_EQ(u.movepathTextField->text(), dir.filePath("moved"));

    // After the close there is no report to save; separating has nothing to do.
    u.saveAction();
    EXPECT_EQ(u.infoTextField2->text(), QStringLiteral("No Report file."));
    u.separateAction();
    EXPECT_EQ(u.infoTextField1->text(), QStringLiteral("No Separating file."));
    EXPECT_TRUE(QFileInfo::exists(roms + "/unknown.zip"));
    EXPECT_EQ(fake->beeps, 2);
}

TEST_F(UtilityWindowTest, WindowMenuItemOpensTheWindow) {
    delegate = std::make_unique<Application>(*store);
    UtilityObject* u = &delegate->utility();
    EXPECT_EQ(delegate->windowFor(WindowId::Utility), u->utilityWindow);
    QAction* item = nullptr;
    for (QAction* a : delegate->menu(AppMenu::Window)->actions())
        if (a->text() == QLatin1String("Utility")) item = a;
    ASSERT_TRUE(item);
    EXPECT_FALSE(u->utilityWindow->isVisible());
    item->trigger();
    EXPECT_TRUE(u->utilityWindow->isVisible());
}

TEST_F(UtilityWindowTest, ChoosersFillFieldAndSettingAndShareListfull) {
    makeWindow();
    UtilityObject& u = *utility;
    fake->openPanelAnswers.push_back({dir.filePath("list.txt")});
    u.button_listfull2->click();
    EXPECT_EQ(u.listfullTextField2->text(), dir.filePath("list.txt"));
    EXPECT_EQ(store->stringForKey("listfullPath"), dir.filePath("list.txt"));
    EXPECT_EQ(u.listfullTextField1->text(), dir.filePath("list.txt"));  // one key for both tabs
    ASSERT_EQ(fake->openPanels.size(), 1);
    EXPECT_TRUE(fake->openPanels[0].canChooseFiles);
    EXPECT_FALSE(fake->openPanels[0].canChooseDirectories);

    fake->openPanelAnswers.push_back({dir.filePath("roms")});
    u.button_romfolder2->click();
    EXPECT_EQ(store->stringForKey("RomsPath"), dir.filePath("roms"));
    EXPECT_TRUE(fake->openPanels[1].canChooseDirectories);
    u.button_movefolder->click();  // cancelled: nothing changes
    EXPECT_TRUE(u.movepathTextField->text().isEmpty());
    EXPECT_FALSE(store->contains("movefolderPath"));

    // The converter's check boxes and the script menus keep their keys.
    auto* isgood = u.utilityWindow->findChild<QCheckBox*>("verifyButton1");
    auto* isbad = u.utilityWindow->findChild<QCheckBox*>("verifyButton6");
    ASSERT_TRUE(isgood && isbad);
    EXPECT_TRUE(isbad->isChecked());
    isgood->click();
    EXPECT_TRUE(store->boolForKey("verifyromsButton_isgood"));
    u.formatPop->setCurrentIndex(2);
    emit u.formatPop->activated(2);
    EXPECT_EQ(store->indexValue("script_format"), 2);
    EXPECT_EQ(u.scriptimageView->pixmap().toImage(), QPixmap(":/images/script_apple.png").toImage());
    // The picture follows the menu also when the setting changes elsewhere.
    store->setFloat("script_format", 1);
    EXPECT_EQ(u.formatPop->currentIndex(), 1);
    EXPECT_EQ(u.scriptimageView->pixmap().toImage(), QPixmap(":/images/script_sh.png").toImage());
}

TEST_F(UtilityWindowTest, TypedPathsAreStoredSharedAndUsedByTheNextCheck) {
    const QString listfull = writeFile(dir.filePath("typed/listfull.txt"), kListfull);
    const QString roms = dir.filePath("typed roms");
    writeFile(roms + "/puckman.zip", "x");
    makeWindow();
    UtilityObject& u = *utility;
    // Typed, not chosen: stored at once, and the other tab's field follows.
    u.listfullTextField1->setFocus();
    QTest::keyClicks(u.listfullTextField1, listfull);
    EXPECT_EQ(store->stringForKey("listfullPath"), listfull);
    EXPECT_EQ(u.listfullTextField2->text(), listfull);
    QTest::keyClicks(u.rompathTextField2, roms);
    EXPECT_EQ(store->stringForKey("RomsPath"), roms);
    // The first Check uses the paths the fields show.
    u.button_check2->click();
    EXPECT_EQ(u.infoTextField2->text(), ExistenceText::summary(3, 1, 2));
    // The next start shows them again.
    delegate.reset();
    makeWindow();
    EXPECT_EQ(utility->listfullTextField1->text(), listfull);
    EXPECT_EQ(utility->rompathTextField2->text(), roms);
}

TEST_F(UtilityWindowTest, ToolsInTheWindowWriteWhatVorlaneToolWrites) {
    const QString listfull = writeFile(dir.filePath("listfull.txt"), kListfull);
    const QString roms = dir.filePath("roms");
    writeFile(roms + "/galaga.zip", "x");
    QDir().mkpath(roms + "/dkong");
    const QString verify = writeFile(dir.filePath("verifyroms.txt"),
                                     "romset puckman is good\nromset galaga is bad\n  romset dkong is bad\n"
                                     "dkong: a.bin NOT FOUND\n");
    const QString listxml = writeFile(dir.filePath("listxml.xml"), kListxml);
    const QString jp = writeFile(dir.filePath("mame32jp.lst"), "puckman\tPuck &amp; Man\n");
    makeWindow();
    UtilityObject& u = *utility;

    // Existence report.
    u.listfullTextField2->setText(listfull);
    u.rompathTextField2->setText(roms);
    u.romlistup();
    EXPECT_EQ(fake->sounds, QStringList{"st_ovenbell"});
    fake->savePanelAnswers.push_back(dir.filePath("window-report.txt"));
    u.saveAction();
    ASSERT_EQ(runTool({"existence-report", listfull, roms, "-o", dir.filePath("tool-report.txt")}), 0);
    EXPECT_EQ(readFile(dir.filePath("window-report.txt")), readFile(dir.filePath("tool-report.txt")));
    EXPECT_TRUE(readFile(dir.filePath("window-report.txt")).startsWith("MAME ROM Existence Report\n"));

    // Verifyroms converter with the stored check boxes.
    store->setBool("verifyromsButton_notfound", true);
    store->synchronize();
    u.verifyromsTextField->setText(verify);
    fake->savePanelAnswers.push_back(dir.filePath("window-verify.txt"));
    u.converter2Action();
    EXPECT_EQ(u.infoTextField4->text(), QStringLiteral("Saved a Verifyroms text."));
    ASSERT_EQ(runTool({"convert-verifyroms", verify, "-o", dir.filePath("tool-verify.txt")}), 0);
    EXPECT_EQ(readFile(dir.filePath("window-verify.txt")), readFile(dir.filePath("tool-verify.txt")));
    EXPECT_EQ(readFile(dir.filePath("window-verify.txt")),
              QByteArray("romset galaga is bad\nromset dkong is bad\n\n(is bad: 2)\n\n"
                         "dkong: a.bin NOT FOUND\n\n(NOT FOUND: 1)\n\n"));

    // Catalogue builder: the same bytes but for the identifier of line 7.
    u.listxmlTextField->setText(listxml);
    u.mame32jpTextField->setText(jp);
    fake->savePanelAnswers.push_back(dir.filePath("window-catalogue.xml"));
    u.xmloutputAction();
    EXPECT_EQ(u.infoTextField->text(), QStringLiteral("The conversion work is finished.  ( 2 games )"));
    ASSERT_EQ(fake->savePanels.size(), 3);
    EXPECT_EQ(fake->savePanels.last().title, QStringLiteral("Save XMLlist file"));
    EXPECT_EQ(fake->savePanels.last().defaultFileName, QStringLiteral("Vorlane.xml"));
    ASSERT_EQ(runTool({"build-catalogue", listxml, jp, "-o", dir.filePath("tool-catalogue.xml")}), 0);
    auto withoutUuid = [](QByteArray b) {
        QList<QByteArray> lines = b.split('\n');
        if (lines.size() > 6) lines.removeAt(6);
        return lines.join('\n');
    };
    const QByteArray windowCatalogue = readFile(dir.filePath("window-catalogue.xml"));
    ASSERT_FALSE(windowCatalogue.isEmpty());
    EXPECT_EQ(withoutUuid(windowCatalogue), withoutUuid(readFile(dir.filePath("tool-catalogue.xml"))));

    // Separation moves the entries the list does not know, as the tool does.
    const QString roms2 = dir.filePath("roms2"), moved = dir.filePath("moved");
    writeFile(roms2 + "/PUCKMAN.ZIP", "x");
    writeFile(roms2 + "/junk.zip", "x");
    writeFile(roms2 + "/.DS_Store", "x");
    QDir().mkpath(moved);
    u.rompathTextField1->setText(roms2);
    u.listfullTextField1->setText(listfull);
    u.movepathTextField->setText(moved);
    u.statuscheck();
    EXPECT_EQ(u.infoTextField1->text(), QStringLiteral("All: 2 ROMs"));
    u.separateAction();
    EXPECT_EQ(u.infoTextField1->text(), QStringLiteral("2 ROMs ( Support: 1 / Moved: 1 )"));
    EXPECT_TRUE(QFileInfo::exists(moved + "/junk.zip"));
    EXPECT_TRUE(QFileInfo::exists(roms2 + "/PUCKMAN.ZIP"));
    QString out;
    ASSERT_EQ(runTool({"separate-roms", listfull, roms2, moved, "--dry-run"}, &out), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("1 ROMs ( Support: 1 / Moved: 0 )"))) << out.toStdString();
}

TEST_F(UtilityWindowTest, ScriptFromTheWindowEqualsMakeScriptVerb) {
    // A catalogue with one game, selected in the game table.
    QByteArray catalogue;
    {
        const QString listxml = writeFile(dir.filePath("listxml.xml"), kListxml);
        ASSERT_EQ(runTool({"build-catalogue", listxml, writeFile(dir.filePath("jp.lst"), "x\ty\n"), "-o",
                           CatalogueStore::defaultCatalogueFile()}),
                  0);
    }
    // A program that answers nothing to the option probe: options pass unchanged.
    const QString program = makeExecutable(dir.filePath("sdl mame/mame"), "#!/bin/sh\nexit 0\n");
    store->setString("ExecutionPath", program);
    store->setBool("Soundoutput", false);
    store->synchronize();
    makeWindow();
    UtilityObject& u = *utility;
    EXPECT_EQ(u.exeTextField->text(), program);

    // Nothing selected: nothing made.
    delegate->catalogue().setSelectedRows({});
    u.makingAction();
    EXPECT_EQ(u.infoTextField3->text(), QStringLiteral("Game is not selected."));
    EXPECT_EQ(fake->beeps, 1);
    EXPECT_TRUE(fake->savePanels.isEmpty());

    int row = -1;
    for (int i = 0; i < delegate->catalogue().arrangedCount(); ++i)
        if (delegate->catalogue().arrangedRecord(i).romid == "pacman") row = i;
    ASSERT_GE(row, 0);
    delegate->catalogue().setSelectedRows({row});
    ASSERT_EQ(delegate->selection().selectedSetName(), QStringLiteral("pacman"));

    struct {
        int format, emulator, filename;
        bool options;
        const char* name;
    } cases[] = {
        {0, 0, 0, true, "pacman.tool"},
        {1, 0, 5, false, "SDLMAME_Pac-Man (Midway).sh"},
        {2, 1, 4, true, "MAME OS X_pacman.scpt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        u.formatPop->setCurrentIndex(c.format);
        u.emulatorPop->setCurrentIndex(c.emulator);
        u.filenamePop->setCurrentIndex(c.filename);
        u.preoptionPop->setCurrentIndex(c.options ? 0 : 1);
        const QString windowPath = dir.filePath(QStringLiteral("w%1").arg(c.format));
        fake->savePanelAnswers.push_back(windowPath);
        u.makingAction();
        EXPECT_EQ(u.infoTextField3->text(), QStringLiteral("Saved a Script file."));
        EXPECT_EQ(fake->savePanels.last().title, QStringLiteral("Save Script file"));
        EXPECT_EQ(fake->savePanels.last().defaultFileName, QString::fromUtf8(c.name));

        const QString toolDir = dir.filePath(QStringLiteral("tool%1").arg(c.format));
        QDir().mkpath(toolDir);
        QStringList args{"make-script", "pacman", "--format", QString::number(c.format), "--emulator",
                         QString::number(c.emulator), "--filename", QString::number(c.filename), "-o", toolDir};
        if (!c.options) args << "--no-options";
        QString out, err;
        ASSERT_EQ(runTool(args, &out, &err), 0) << err.toStdString();
        const QString toolFile = QDir(toolDir).filePath(QString::fromUtf8(c.name));
        EXPECT_EQ(out.trimmed(), toolFile);
        EXPECT_EQ(readFile(windowPath), readFile(toolFile));
        EXPECT_EQ(QFileInfo(windowPath).permissions(), QFileInfo(toolFile).permissions());
    }
    const QByteArray tool = readFile(dir.filePath("w0"));
    EXPECT_TRUE(tool.startsWith("cd '" + dir.filePath("sdl mame").toUtf8() + "'\n./mame pacman -video ")) << tool.constData();
    EXPECT_TRUE(tool.contains(" -nosound ")) << tool.constData();
    EXPECT_TRUE(QFileInfo(dir.filePath("w0")).isExecutable());
    EXPECT_EQ(fake->sounds.count("st_ovenbell"), 3);

    // A failed write says where and why; cancelling says so.
    fake->savePanelAnswers.push_back(dir.filePath("missing/x.tool"));
    u.makingAction();
    EXPECT_TRUE(u.infoTextField3->text().startsWith("Error writing file at " + dir.filePath("missing/x.tool") + " - "))
        << u.infoTextField3->text().toStdString();
    EXPECT_EQ(fake->sounds.count("st_ovenbell"), 4);
    u.makingAction();
    EXPECT_EQ(u.infoTextField3->text(), QStringLiteral("Canceled."));

    // The verb refuses bad input with a message.
    QString err;
    EXPECT_EQ(runTool({"make-script", "pacman", "--format", "7", "--emulator", "0", "--filename", "0", "-o", dir.path()},
                      nullptr, &err),
              2);
    EXPECT_TRUE(err.contains("--format")) << err.toStdString();
    EXPECT_EQ(runTool({"make-script", "nosuchgame", "--format", "0", "--emulator", "0", "--filename", "1", "-o",
                       dir.path()},
                      nullptr, &err),
              1);
    EXPECT_TRUE(err.contains("not in the catalogue")) << err.toStdString();
}

// --- import from the installed emulator -------------------------------------

namespace {

QString fixtureEmulator(const QString& folder, const QByteArray& listxml, const char* extra = "") {
    writeFile(folder + "/listxml.xml", listxml);
    return makeExecutable(folder + "/mame", QByteArray("#!/bin/sh\n") + extra +
                                                "[ \"$1\" = -listxml ] && exec cat \"$(dirname \"$0\")/listxml.xml\"\n"
                                                "exit 1\n");
}

}  // namespace

TEST_F(UtilityWindowTest, ImportAsksThenInstallsTheCatalogueAndReloadsTheTable) {
    store->setString("ExecutionPath", fixtureEmulator(dir.filePath("emu"), kListxml));
    makeWindow();
    UtilityObject& u = *utility;
    ASSERT_EQ(delegate->catalogue().records().size(), 0u);

    // Declined: nothing is installed.
    fake->alertAnswers.push_back(1);
    FinishedSpy finished(u);
    u.button_import->click();
    EXPECT_TRUE(u.isImporting());
    EXPECT_TRUE(u.button_cancelImport->isEnabled());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished.last());
    ASSERT_EQ(fake->alerts.size(), 1);
    EXPECT_EQ(fake->alerts[0].buttons, (QStringList{"Install", "Cancel"}));
    EXPECT_TRUE(fake->alerts[0].informative.contains(CatalogueStore::defaultCatalogueFile()));
    EXPECT_FALSE(QFileInfo::exists(CatalogueStore::defaultCatalogueFile()));
    EXPECT_EQ(u.infoTextField->text(), QStringLiteral("The conversion work is finished.  ( 2 games )"));

    // Accepted: written as the application's catalogue, and the table shows it.
    fake->alertAnswers.push_back(0);
    u.importAction();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.last());
    const CatalogueReadResult installed = readCatalogueFile(CatalogueStore::defaultCatalogueFile());
    ASSERT_EQ(installed.status, CatalogueReadResult::Status::Ok);
    ASSERT_EQ(installed.records.size(), 2u);
    EXPECT_EQ(installed.records[1].romid, QStringLiteral("pacman"));
    EXPECT_EQ(installed.records[1].parentid, QStringLiteral("puckman"));
    EXPECT_EQ(installed.records[1].titlejp, QStringLiteral("Pac-Man (Midway)"));
    EXPECT_EQ(delegate->catalogue().records().size(), 2u);
    EXPECT_TRUE(fake->sounds.contains("st_ovenbell"));
    EXPECT_FALSE(u.button_cancelImport->isEnabled());
    EXPECT_TRUE(u.button_import->isEnabled());
}

TEST_F(UtilityWindowTest, ImportCanBeCancelledAndReportsAFailingEmulator) {
    // Prints its list, then keeps the pipe open.
    writeFile(dir.filePath("slow/listxml.xml"), kListxml);
    store->setString("ExecutionPath",
                     makeExecutable(dir.filePath("slow/mame"),
                                    "#!/bin/sh\ncat \"$(dirname \"$0\")/listxml.xml\"\nexec sleep 20\n"));
    makeWindow();
    UtilityObject& u = *utility;
    FinishedSpy finished(u);
    u.importAction();
    ASSERT_TRUE(u.isImporting());
    // The status line shows the growing count while the emulator runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return u.infoTextField->text().contains(QStringLiteral(" games )")); }, 5000));
    EXPECT_TRUE(u.infoTextField->text().startsWith(QStringLiteral("Now importing..."))) << u.infoTextField->text().toStdString();
    EXPECT_TRUE(u.infoTextField->text().contains(QStringLiteral(" games )"))) << u.infoTextField->text().toStdString();
    ASSERT_TRUE(u.isImporting());
    u.button_cancelImport->click();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(u.infoTextField->text(), QStringLiteral("The import was cancelled."));
    EXPECT_TRUE(fake->alerts.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(CatalogueStore::defaultCatalogueFile()));

    // An emulator that fails gives its status line and a beep, no question.
    store->setString("ExecutionPath", makeExecutable(dir.filePath("bad/mame"), "#!/bin/sh\nexit 3\n"));
    u.importAction();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(u.infoTextField->text().isEmpty());
    EXPECT_NE(u.infoTextField->text(), QStringLiteral("The import was cancelled."));
    EXPECT_GE(fake->beeps, 1);
    EXPECT_TRUE(fake->alerts.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(CatalogueStore::defaultCatalogueFile()));
}

TEST_F(UtilityWindowTest, FirstStartOffersTheImportOnce) {
    store->setString("ExecutionPath", fixtureEmulator(dir.filePath("emu"), kListxml));
    makeWindow();
    UtilityObject& u = *utility;
    FinishedSpy finished(u);
    fake->alertAnswers.push_back(0);  // "Import"
    ASSERT_TRUE(u.offerFirstImport());
    EXPECT_TRUE(store->boolForKey("ImportOffered"));
    ASSERT_TRUE(finished.wait(10000));
    // One click: with no catalogue yet, no second question.
    EXPECT_EQ(fake->alerts.size(), 1);
    EXPECT_EQ(fake->alerts[0].buttons, (QStringList{"Import", "Not Now"}));
    EXPECT_EQ(delegate->catalogue().records().size(), 2u);

    // Offered once only, even after the catalogue is gone again.
    QFile::remove(CatalogueStore::defaultCatalogueFile());
    EXPECT_FALSE(u.offerFirstImport());
    EXPECT_EQ(fake->alerts.size(), 1);

    // No offer without a usable emulator.
    store->removeObject("ImportOffered");
    store->setString("ExecutionPath", dir.filePath("missing/mame"));
    EXPECT_FALSE(u.offerFirstImport());
    EXPECT_EQ(fake->alerts.size(), 1);
}
