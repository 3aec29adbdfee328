// The utility window: its common frame, the tools run through the window
// against the same tools run by vorlane-tool, and the import from the
// installed emulator with its install question.

#include "app/application.h"
#include "app/program_services.h"
#include "app/window_manager.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "platform/translations.h"
#include "settings/settings_fonts.h"
#include "settings/settings_keys.h"
#include "test_support.h"
#include "utility/existence_report.h"
#include "utility/utility_window_controller.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// The heading line is not a set: the list counts as 3 sets in the checks below. Its order,
// puckman, galaga, dkong, is also neither alphabetical nor the order in which the report table
// shows them.
const char kListfull[] =
    "Name:     Description:\n"
    "puckman  \"Puck Man (Japan set 1)\"\n"
    "galaga   \"Galaga (Namco rev. B)\"\n"
    "dkong    \"Donkey Kong (US set 1)\"\n";

// Three machines but only two games: z80 is a device that cannot be run, and the tests expect "2
// games". pacman is a clone of puckman, which lets the import test follow cloneof into the parent
// of a record.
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

// The permissions are Qt's flags, written in hexadecimal and not in octal: one digit each for
// owner, user, group and others. 0x7755 gives the first two read, write and execute, and the last
// two read and execute.
QString makeExecutable(const QString& path, const QByteArray& script) {
    writeFile(path, script);
    QFile::setPermissions(path, QFileDevice::Permissions(0x7755));
    return path;
}

// Gives the exit code, or -1 when the tool does not start, crashes or takes more than 20 seconds,
// so that these never look like one of its own codes. When waiting fails, out and err keep what
// they held before.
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
    // A spy records from its construction on, so it must exist before the click that starts an
    // import.
    explicit FinishedSpy(UtilityWindowController& u) : QSignalSpy(&u, &UtilityWindowController::importFinished) {}
    // Needs at least one recorded signal, so call it only after a successful wait(). The base's
    // last() is named in full because this method hides it.
    bool last() const { return QSignalSpy::last().at(0).toBool(); }
};

// The window's controls by their object names in UtilityWindow.ui.
struct UtilityForm {
    explicit UtilityForm(QWidget* w) : window(w) {}
    // A control that is missing, or has another type than T, fails the test by name, but null is
    // still returned: EXPECT lets the function go on, and an ASSERT could not be used in a
    // function that returns a value.
    template <typename T> T* get(const char* name) const {
        T* control = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Must stay the first member. The fields below are initialised in the order of their
    // declaration, and each one calls get(), which searches this window.
    QWidget* window;
    QLineEdit* listxmlField = get<QLineEdit>("listxmlTextField");
    QLineEdit* japaneseListField = get<QLineEdit>("mame32jpTextField");
    QLabel* builderStatus = get<QLabel>("infoTextField");
    QPushButton* buildButton = get<QPushButton>("button_convert");
    QPushButton* importButton = get<QPushButton>("button_import");
    QPushButton* cancelImportButton = get<QPushButton>("button_cancelImport");
    QTableView* reportTable = get<QTableView>("reportTable");
    QLineEdit* existenceListfullField = get<QLineEdit>("listfullTextField2");
    QLineEdit* existenceRomFolderField = get<QLineEdit>("rompathTextField2");
    QLabel* existenceStatus = get<QLabel>("infoTextField2");
    QPushButton* existenceListfullButton = get<QPushButton>("button_listfull2");
    QPushButton* existenceRomFolderButton = get<QPushButton>("button_romfolder2");
    QPushButton* checkRomsButton = get<QPushButton>("button_check2");
    QPushButton* saveReportButton = get<QPushButton>("button_save");
    QTableView* separatorTable = get<QTableView>("separatorTable");
    QLineEdit* separationRomFolderField = get<QLineEdit>("rompathTextField1");
    QLineEdit* separationListfullField = get<QLineEdit>("listfullTextField1");
    QLineEdit* moveFolderField = get<QLineEdit>("movepathTextField");
    QLabel* separationStatus = get<QLabel>("infoTextField1");
    QPushButton* moveFolderButton = get<QPushButton>("button_movefolder");
    QPushButton* listRomFolderButton = get<QPushButton>("button_check1");
    QPushButton* separateButton = get<QPushButton>("button_separete");
    QLineEdit* verifyromsField = get<QLineEdit>("verifyromsTextField");
    // The number at the end of an object name does not tell the tab: button_convert2 and
    // infoTextField4 belong to the verifyroms converter, while most other names ending in 2 belong
    // to the existence check.
    QPushButton* convertButton = get<QPushButton>("button_convert2");
    QLabel* verifyromsStatus = get<QLabel>("infoTextField4");
    QLabel* scriptPicture = get<QLabel>("scriptimageView");
    QComboBox* formatPop = get<QComboBox>("formatPop");
    QComboBox* emulatorPop = get<QComboBox>("emulatorPop");
    QComboBox* filenamePop = get<QComboBox>("filenamePop");
    QComboBox* preoptionPop = get<QComboBox>("preoptionPop");
    QLabel* scriptStatus = get<QLabel>("infoTextField3");
    QPushButton* makeScriptButton = get<QPushButton>("button_make");
    QLineEdit* scriptProgramField = get<QLineEdit>("exeTextField");
};

// Each test starts with no catalogue, with initial settings and without a window. The test calls
// makeWindow() itself, so that it can first store the settings or write the catalogue that the
// application is to find at its start.
class UtilityWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is the same for all tests, so a catalogue left by an interrupted run would
        // otherwise be loaded by the next application.
        QFile::remove(CatalogueStore::defaultCatalogueFile());
        applicationStore = std::make_unique<SettingsStore>(fake.fake);
        store = applicationStore.get();
        // These keys must be really absent and not just empty, since a test below asks the store
        // whether it contains one of them.
        for (SettingsKey k :
             {Key::executionPath, Key::importOffered, Key::listfullPath, Key::romsPath, Key::romsfolderPath,
              Key::movefolderPath, Key::mame32jPath, Key::listxmlPath, Key::verifyromsText})
            store->remove(k);
        installInitialValues(*store, screenInitialFonts());
        store->revertToInitialValues();
        store->synchronize();
    }
    void TearDown() override {
        // The application was built on the store, the fake platform and the services, so it goes
        // first, and the catalogue is removed when no application is left to use it.
        app.reset();
        QFile::remove(CatalogueStore::defaultCatalogueFile());
    }
    // Sets utility to the window of the new application. Pointers taken from an earlier one, also
    // those inside a UtilityForm, are no longer valid afterwards.
    void makeWindow() {
        app = std::make_unique<Application>(*store, fake.fake, services);
        utility = &app->utility();
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // application goes before the services and the store, and the fake platform goes last.
    ScopedFakePlatform fake;
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> applicationStore;  // over the application's file
    SettingsStore* store = nullptr;
    ProgramServices services;
    std::unique_ptr<Application> app;
    UtilityWindowController* utility = nullptr;
};

}  // namespace

TEST_F(UtilityWindowTest, ClosingEmptiesBothTablesAndTheStatusLinesButKeepsPaths) {
    const QString listfull = writeFile(dir.filePath("listfull.txt"), kListfull);
    const QString roms = dir.filePath("roms");
    writeFile(roms + "/puckman.zip", "x");
    writeFile(roms + "/unknown.zip", "x");
    // The target folder exists, so that the refusal after the close comes from the emptied list
    // and not from a missing folder.
    QDir().mkpath(dir.filePath("moved"));
    makeWindow();
    UtilityWindowController& u = *utility;
    const UtilityForm form(u.window());
    form.existenceListfullField->setText(listfull);
    form.existenceRomFolderField->setText(roms);
    form.checkRomsButton->click();
    // The report has one row for each set in the list and not for each file: puckman is found,
    // galaga and dkong are not, and unknown.zip does not appear.
    EXPECT_EQ(form.reportTable->model()->rowCount(), 3);
    EXPECT_EQ(form.existenceStatus->text(), QStringLiteral("3 ROMs ( Found: 1 / Not found: 2 )"));
    form.separationListfullField->setText(listfull);
    form.separationRomFolderField->setText(roms);
    form.moveFolderField->setText(dir.filePath("moved"));
    form.listRomFolderButton->click();
    // This table goes the other way and has one row for each entry of the folder, puckman.zip and
    // unknown.zip.
    EXPECT_EQ(form.separatorTable->model()->rowCount(), 2);
    // These three tools have not run, so their lines get a text by hand; otherwise they would be
    // empty already and the check after the close would prove nothing.
    form.builderStatus->setText("a");
    form.scriptStatus->setText("b");
    form.verifyromsStatus->setText("c");

    u.showWindow();
    u.window()->close();
    EXPECT_EQ(form.reportTable->model()->rowCount(), 0);
    EXPECT_EQ(form.separatorTable->model()->rowCount(), 0);
    for (QLabel* l :
         {form.builderStatus, form.separationStatus, form.existenceStatus, form.scriptStatus, form.verifyromsStatus})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    EXPECT_EQ(form.existenceListfullField->text(), listfull);
    EXPECT_EQ(form.moveFolderField->text(), dir.filePath("moved"));

    // After the close there is no report to save; separating has nothing to do.
    form.saveReportButton->click();
    EXPECT_EQ(form.existenceStatus->text(), QStringLiteral("No Report file."));
    form.separateButton->click();
    EXPECT_EQ(form.separationStatus->text(), QStringLiteral("No Separating file."));
    // unknown.zip is not in the list and would have been moved if the closed window still held its
    // rows.
    EXPECT_TRUE(QFileInfo::exists(roms + "/unknown.zip"));
    // One beep for each of the two refused clicks, and none for the checks that worked.
    EXPECT_EQ(fake->beeps, 2);
}

TEST_F(UtilityWindowTest, WindowMenuItemOpensTheWindow) {
    app = std::make_unique<Application>(*store, fake.fake, services);
    UtilityWindowController* u = &app->utility();
    EXPECT_EQ(app->windows().window(WindowId::Utility), u->window());
    QAction* item = nullptr;
    // The item is found by its English text, so this test needs an interface without a
    // translation.
    for (QAction* a : app->menu(AppMenu::Window)->actions())
        if (a->text() == QLatin1String("Utility")) item = a;
    ASSERT_TRUE(item);
    EXPECT_FALSE(u->window()->isVisible());
    item->trigger();
    EXPECT_TRUE(u->window()->isVisible());
}

TEST_F(UtilityWindowTest, ChoosersFillFieldAndSettingAndShareListfull) {
    makeWindow();
    UtilityWindowController& u = *utility;
    const UtilityForm form(u.window());
    // The fake answers a panel from this queue during the click, so the answer must be in it
    // beforehand. With an empty queue the panel counts as cancelled, which the folder chooser
    // below relies on.
    fake->openPanelAnswers.push_back({dir.filePath("list.txt")});
    form.existenceListfullButton->click();
    EXPECT_EQ(form.existenceListfullField->text(), dir.filePath("list.txt"));
    EXPECT_EQ(store->storedString(Key::listfullPath), dir.filePath("list.txt"));
    EXPECT_EQ(form.separationListfullField->text(), dir.filePath("list.txt"));  // one key for both tabs
    ASSERT_EQ(fake->openPanels.size(), 1);
    EXPECT_TRUE(fake->openPanels[0].canChooseFiles);
    EXPECT_FALSE(fake->openPanels[0].canChooseDirectories);

    fake->openPanelAnswers.push_back({dir.filePath("roms")});
    form.existenceRomFolderButton->click();
    EXPECT_EQ(store->storedString(Key::romsPath), dir.filePath("roms"));
    EXPECT_TRUE(fake->openPanels[1].canChooseDirectories);
    form.moveFolderButton->click();  // cancelled: nothing changes
    EXPECT_TRUE(form.moveFolderField->text().isEmpty());
    // Asking for the key and not for its value shows that a cancelled panel does not even store an
    // empty path.
    EXPECT_FALSE(store->contains(Key::movefolderPath));

    // The converter's check boxes and the script menus keep their keys.
    auto* isgood = u.window()->findChild<QCheckBox*>("verifyButton1");
    auto* isbad = u.window()->findChild<QCheckBox*>("verifyButton6");
    ASSERT_TRUE(isgood && isbad);
    EXPECT_TRUE(isbad->isChecked());
    // The box is off in the initial settings, so one click turns it on; were it on at the start,
    // the click would store false.
    isgood->click();
    EXPECT_TRUE(store->storedBool(Key::verifyromsButtonIsgood));
    form.formatPop->setCurrentIndex(2);
    // Qt sends activated only when a user picks an entry, not after setCurrentIndex, so the test
    // sends it itself to have the choice stored.
    emit form.formatPop->activated(2);
    EXPECT_EQ(store->indexOrInitial(Key::scriptFormat), 2);
    // QPixmap has no comparison of its own, so the pictures are compared as images.
    EXPECT_EQ(form.scriptPicture->pixmap().toImage(), QPixmap(":/images/script_apple.png").toImage());
    // The picture follows the menu also when the setting changes elsewhere.
    store->setFloat(Key::scriptFormat, 1);
    // No events are processed between the change and this check, so the menu and the picture must
    // follow the store within the call that sets the value.
    EXPECT_EQ(form.formatPop->currentIndex(), 1);
    EXPECT_EQ(form.scriptPicture->pixmap().toImage(), QPixmap(":/images/script_sh.png").toImage());
}

TEST_F(UtilityWindowTest, TypedPathsAreStoredSharedAndUsedByTheNextCheck) {
    const QString listfull = writeFile(dir.filePath("typed/listfull.txt"), kListfull);
    const QString roms = dir.filePath("typed roms");
    writeFile(roms + "/puckman.zip", "x");
    makeWindow();
    UtilityWindowController& u = *utility;
    const UtilityForm form(u.window());
    // Typed, not chosen: stored at once, and the other tab's field follows.
    form.separationListfullField->setFocus();
    // Each character is a key press of its own, so the setting and the other tab's field pass
    // through all the unfinished paths before they hold the whole one.
    QTest::keyClicks(form.separationListfullField, listfull);
    EXPECT_EQ(store->storedString(Key::listfullPath), listfull);
    EXPECT_EQ(form.existenceListfullField->text(), listfull);
    QTest::keyClicks(form.existenceRomFolderField, roms);
    EXPECT_EQ(store->storedString(Key::romsPath), roms);
    // The first Check uses the paths the fields show.
    form.checkRomsButton->click();
    // The three numbers are the listed, the found and the missing sets: only puckman.zip lies in
    // the folder.
    EXPECT_EQ(form.existenceStatus->text(), ExistenceText::summary(3, 1, 2));
    // The next start shows them again.
    app.reset();
    // The old application had to be destroyed before this call: makeWindow() builds the new one
    // before the assignment lets go of the old, and two would then be alive at once on the same
    // store.
    makeWindow();
    // The controls of the first form went with their window, so they must be looked up again.
    const UtilityForm again(utility->window());
    EXPECT_EQ(again.separationListfullField->text(), listfull);
    EXPECT_EQ(again.existenceRomFolderField->text(), roms);
}

TEST_F(UtilityWindowTest, ToolsInTheWindowWriteWhatVorlaneToolWrites) {
    const QString listfull = writeFile(dir.filePath("listfull.txt"), kListfull);
    const QString roms = dir.filePath("roms");
    writeFile(roms + "/galaga.zip", "x");
    QDir().mkpath(roms + "/dkong");
    // The third line is indented on purpose: the converted text below shows it without the leading
    // spaces.
    const QString verify = writeFile(dir.filePath("verifyroms.txt"),
                                     "romset puckman is good\nromset galaga is bad\n  romset dkong is bad\n"
                                     "dkong: a.bin NOT FOUND\n");
    const QString listxml = writeFile(dir.filePath("listxml.xml"), kListxml);
    const QString jp = writeFile(dir.filePath("mame32jp.lst"), "puckman\tPuck &amp; Man\n");
    makeWindow();
    UtilityWindowController& u = *utility;
    const UtilityForm form(u.window());

    // Existence report.
    form.existenceListfullField->setText(listfull);
    form.existenceRomFolderField->setText(roms);
    form.checkRomsButton->click();
    // The whole list is compared, so the finished check must have played exactly one sound and
    // nothing else.
    EXPECT_EQ(fake->sounds, QStringList{"st_ovenbell"});
    fake->savePanelAnswers.push_back(dir.filePath("window-report.txt"));
    form.saveReportButton->click();
    ASSERT_EQ(runTool({"existence-report", listfull, roms, "-o", dir.filePath("tool-report.txt")}), 0);
    EXPECT_EQ(readFile(dir.filePath("window-report.txt")), readFile(dir.filePath("tool-report.txt")));
    // The comparison above would also hold for two empty results; this line makes sure that a
    // report was written.
    EXPECT_TRUE(readFile(dir.filePath("window-report.txt")).startsWith("MAME ROM Existence Report\n"));

    // Verifyroms converter with the stored check boxes.
    store->setBool(Key::verifyromsButtonNotfound, true);
    // The tool is a process of its own and can know the check box only from what is stored outside
    // this one.
    store->synchronize();
    form.verifyromsField->setText(verify);
    fake->savePanelAnswers.push_back(dir.filePath("window-verify.txt"));
    form.convertButton->click();
    EXPECT_EQ(form.verifyromsStatus->text(), QStringLiteral("Saved a Verifyroms text."));
    ASSERT_EQ(runTool({"convert-verifyroms", verify, "-o", dir.filePath("tool-verify.txt")}), 0);
    EXPECT_EQ(readFile(dir.filePath("window-verify.txt")), readFile(dir.filePath("tool-verify.txt")));
    // Only the boxes for "is bad" and "NOT FOUND" are on, so the line about puckman is dropped.
    // Each group is followed by its count: two bad sets, then one missing file.
    EXPECT_EQ(readFile(dir.filePath("window-verify.txt")),
              QByteArray("romset galaga is bad\nromset dkong is bad\n\n(is bad: 2)\n\n"
                         "dkong: a.bin NOT FOUND\n\n(NOT FOUND: 1)\n\n"));

    // Catalogue builder: the same bytes but for the identifier of line 7.
    form.listxmlField->setText(listxml);
    form.japaneseListField->setText(jp);
    fake->savePanelAnswers.push_back(dir.filePath("window-catalogue.xml"));
    form.buildButton->click();
    // Two games from three machines, because the device z80 is left out.
    EXPECT_EQ(form.builderStatus->text(), QStringLiteral("The conversion work is finished.  ( 2 games )"));
    // The report and the converter each opened a save panel before this one.
    ASSERT_EQ(fake->savePanels.size(), 3);
    EXPECT_EQ(fake->savePanels.last().title, QStringLiteral("Save XMLlist file"));
    EXPECT_EQ(fake->savePanels.last().defaultFileName, QStringLiteral("Vorlane.xml"));
    ASSERT_EQ(runTool({"build-catalogue", listxml, jp, "-o", dir.filePath("tool-catalogue.xml")}), 0);
    // Removes the line with index 6, the seventh, because the identifier in it differs between any
    // two builds. A shorter text is returned unchanged, so the comparison then fails instead of
    // the removal.
    auto withoutUuid = [](QByteArray b) {
        QList<QByteArray> lines = b.split('\n');
        if (lines.size() > 6) lines.removeAt(6);
        return lines.join('\n');
    };
    const QByteArray windowCatalogue = readFile(dir.filePath("window-catalogue.xml"));
    // Without this, two catalogues that could not be read would count as equal.
    ASSERT_FALSE(windowCatalogue.isEmpty());
    EXPECT_EQ(withoutUuid(windowCatalogue), withoutUuid(readFile(dir.filePath("tool-catalogue.xml"))));

    // Separation moves the entries the list does not know, as the tool does.
    const QString roms2 = dir.filePath("roms2"), moved = dir.filePath("moved");
    // The list has puckman in lower case: names are matched without regard to case, so this file
    // is supported and stays where it is.
    writeFile(roms2 + "/PUCKMAN.ZIP", "x");
    writeFile(roms2 + "/junk.zip", "x");
    // Hidden files are not entries: with three files in the folder the status still says 2 ROMs.
    writeFile(roms2 + "/.DS_Store", "x");
    QDir().mkpath(moved);
    form.separationRomFolderField->setText(roms2);
    form.separationListfullField->setText(listfull);
    form.moveFolderField->setText(moved);
    form.listRomFolderButton->click();
    EXPECT_EQ(form.separationStatus->text(), QStringLiteral("All: 2 ROMs"));
    form.separateButton->click();
    EXPECT_EQ(form.separationStatus->text(), QStringLiteral("2 ROMs ( Support: 1 / Moved: 1 )"));
    EXPECT_TRUE(QFileInfo::exists(moved + "/junk.zip"));
    EXPECT_TRUE(QFileInfo::exists(roms2 + "/PUCKMAN.ZIP"));
    QString out;
    ASSERT_EQ(runTool({"separate-roms", listfull, roms2, moved, "--dry-run"}, &out), 0);
    // The window has already moved junk.zip, so the tool finds one entry, which is supported, and
    // nothing left to move.
    EXPECT_TRUE(out.contains(QStringLiteral("1 ROMs ( Support: 1 / Moved: 0 )"))) << out.toStdString();
}

TEST_F(UtilityWindowTest, AGermanInterfaceShowsGermanWordsAndWritesTheEnglishReport) {
    const QString listfull = writeFile(dir.filePath("listfull.txt"), kListfull);
    const QString roms = dir.filePath("roms");
    writeFile(roms + "/galaga.zip", "x");
    // Must come before makeWindow(), so that the window is built with the German words, and stays
    // in force until the test body ends.
    const InterfaceLanguage german(QLocale(QLocale::German, QLocale::Germany));
    // Without a loaded translation the window would speak English, and the checks below would fail
    // without showing the cause.
    ASSERT_FALSE(german.programFile().isEmpty());
    makeWindow();
    const UtilityForm form(utility->window());

    form.existenceListfullField->setText(listfull);
    form.existenceRomFolderField->setText(roms);
    form.checkRomsButton->click();
    QStringList shown;
    const QAbstractItemModel* table = form.reportTable->model();
    for (int r = 0; r < table->rowCount(); ++r) shown << table->index(r, 1).data().toString();
    // Only galaga is in the folder. It is the second name in the list, yet its row comes first, so
    // the table does not keep the order of the list.
    EXPECT_EQ(shown, (QStringList{"Gefunden", "Nicht gefunden", "Nicht gefunden"}));
    EXPECT_EQ(table->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vorhanden"));
    // The report is a file for other programs: the tool's English one.
    fake->savePanelAnswers.push_back(dir.filePath("window-report.txt"));
    form.saveReportButton->click();
    ASSERT_EQ(runTool({"existence-report", listfull, roms, "-o", dir.filePath("tool-report.txt")}), 0);
    EXPECT_EQ(readFile(dir.filePath("window-report.txt")), readFile(dir.filePath("tool-report.txt")));

    const QString moved = dir.filePath("moved");
    // Added after the report was compared, so that the separation has one supported entry,
    // galaga.zip, and one to move.
    writeFile(roms + "/junk.zip", "x");
    QDir().mkpath(moved);
    form.separationRomFolderField->setText(roms);
    form.separationListfullField->setText(listfull);
    form.moveFolderField->setText(moved);
    form.listRomFolderButton->click();
    EXPECT_EQ(form.separationStatus->text(), QStringLiteral("Alle: 2 ROMs"));
    form.separateButton->click();
    QStringList statuses;
    const QAbstractItemModel* rows = form.separatorTable->model();
    for (int r = 0; r < rows->rowCount(); ++r) statuses << rows->index(r, 1).data().toString();
    // Sorted so that the test does not depend on the order of the rows.
    statuses.sort();
    EXPECT_EQ(statuses, (QStringList{"Unterstützt", "Verschoben"}));
}

TEST_F(UtilityWindowTest, ScriptFromTheWindowEqualsMakeScriptVerb) {
    // A catalogue with one game, selected in the game table.
    {
        // The catalogue must be in place before makeWindow(), since the application reads it at
        // its start. The second file is only there because the verb takes a Japanese list; its one
        // entry names no machine of this test.
        const QString listxml = writeFile(dir.filePath("listxml.xml"), kListxml);
        ASSERT_EQ(runTool({"build-catalogue", listxml, writeFile(dir.filePath("jp.lst"), "x\ty\n"), "-o",
                           CatalogueStore::defaultCatalogueFile()}),
                  0);
    }
    // A program that answers nothing to the option probe: options pass unchanged.
    const QString program = makeExecutable(dir.filePath("sdl mame/mame"), "#!/bin/sh\nexit 0\n");
    store->setString(Key::executionPath, program);
    // Sound is turned off so that a setting leaves a visible mark in the script, the " -nosound "
    // looked for below.
    store->setBool(Key::soundoutput, false);
    store->synchronize();
    makeWindow();
    UtilityWindowController& u = *utility;
    const UtilityForm form(u.window());
    EXPECT_EQ(form.scriptProgramField->text(), program);

    // Nothing selected: nothing made.
    app->catalogue().setSelectedRows({});
    form.makeScriptButton->click();
    EXPECT_EQ(form.scriptStatus->text(), QStringLiteral("Game is not selected."));
    EXPECT_EQ(fake->beeps, 1);
    // The selection is checked before the panel opens, so the user is not asked for a file name in
    // vain.
    EXPECT_TRUE(fake->savePanels.isEmpty());

    int row = -1;
    // The row is looked up by its set name, because the arranged order is the table's and need not
    // be that of the file.
    for (int i = 0; i < app->catalogue().arrangedCount(); ++i)
        if (app->catalogue().arrangedRecord(i).romid == "pacman") row = i;
    ASSERT_GE(row, 0);
    app->catalogue().setSelectedRows({row});
    ASSERT_EQ(app->selection().selectedSetName(), QStringLiteral("pacman"));

    // The numbers are positions in the menus and also the values given to the tool. Format sets
    // the ending: 0 is .tool, 1 is .sh and 2 is .scpt. Filename chooses the parts: 0 is the set
    // name alone, 5 the emulator and the description, 4 the emulator and the set name.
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
        form.formatPop->setCurrentIndex(c.format);
        form.emulatorPop->setCurrentIndex(c.emulator);
        form.filenamePop->setCurrentIndex(c.filename);
        form.preoptionPop->setCurrentIndex(c.options ? 0 : 1);
        // The window saves under a name of the test's own, while the tool names its file itself.
        // The proposed name is therefore checked apart from the contents, here in the panel and
        // below in the tool's output.
        const QString windowPath = dir.filePath(QStringLiteral("w%1").arg(c.format));
        fake->savePanelAnswers.push_back(windowPath);
        form.makeScriptButton->click();
        EXPECT_EQ(form.scriptStatus->text(), QStringLiteral("Saved a Script file."));
        EXPECT_EQ(fake->savePanels.last().title, QStringLiteral("Save Script file"));
        EXPECT_EQ(fake->savePanels.last().defaultFileName, QString::fromUtf8(c.name));

        const QString toolDir = dir.filePath(QStringLiteral("tool%1").arg(c.format));
        QDir().mkpath(toolDir);
        QStringList args{"make-script", "pacman",
                         "--format",    QString::number(c.format),
                         "--emulator",  QString::number(c.emulator),
                         "--filename",  QString::number(c.filename),
                         "-o",          toolDir};
        if (!c.options) args << "--no-options";
        QString out, err;
        ASSERT_EQ(runTool(args, &out, &err), 0) << err.toStdString();
        const QString toolFile = QDir(toolDir).filePath(QString::fromUtf8(c.name));
        EXPECT_EQ(out.trimmed(), toolFile);
        EXPECT_EQ(readFile(windowPath), readFile(toolFile));
        // The permissions count as well as the bytes: a script without the right to execute could
        // not be started by opening it.
        EXPECT_EQ(QFileInfo(windowPath).permissions(), QFileInfo(toolFile).permissions());
    }
    const QByteArray tool = readFile(dir.filePath("w0"));
    // The program's folder has a space in its name, so it must be quoted. The script first goes
    // there, stops if that fails, and then starts ./mame.
    EXPECT_TRUE(tool.startsWith("cd '" + dir.filePath("sdl mame").toUtf8() + "' || exit 1\n./mame pacman -video "))
        << tool.constData();
    EXPECT_TRUE(tool.contains(" -nosound ")) << tool.constData();
    EXPECT_TRUE(QFileInfo(dir.filePath("w0")).isExecutable());
    // One bell for each saved script; the refused attempt without a selection gave a beep instead.
    EXPECT_EQ(fake->sounds.count("st_ovenbell"), 3);

    // A failed write says where and why; cancelling says so.
    fake->savePanelAnswers.push_back(dir.filePath("missing/x.tool"));
    // The folder of this path does not exist, so the file cannot be created.
    form.makeScriptButton->click();
    EXPECT_TRUE(form.scriptStatus->text().startsWith("Error writing file at " + dir.filePath("missing/x.tool") + " - "))
        << form.scriptStatus->text().toStdString();
    EXPECT_EQ(fake->sounds.count("st_ovenbell"), 4);
    // No answer is left in the queue, so the fake cancels this panel.
    form.makeScriptButton->click();
    EXPECT_EQ(form.scriptStatus->text(), QStringLiteral("Canceled."));

    // The verb refuses bad input with a message.
    QString err;
    // A format outside the menu is a mistake in the arguments and ends with 2; the unknown game
    // below has valid arguments and ends with 1.
    EXPECT_EQ(
        runTool({"make-script", "pacman", "--format", "7", "--emulator", "0", "--filename", "0", "-o", dir.path()},
                nullptr, &err),
        2);
    EXPECT_TRUE(err.contains("--format")) << err.toStdString();
    EXPECT_EQ(
        runTool({"make-script", "nosuchgame", "--format", "0", "--emulator", "0", "--filename", "1", "-o", dir.path()},
                nullptr, &err),
        1);
    EXPECT_TRUE(err.contains("not in the catalogue")) << err.toStdString();
}

// --- import from the installed emulator -------------------------------------

namespace {

// Builds an emulator that answers -listxml with the file lying next to it and fails on other
// arguments. It finds the file through its own path, so it works from any current folder.
QString fixtureEmulator(const QString& folder, const QByteArray& listxml, const char* extra = "") {
    writeFile(folder + "/listxml.xml", listxml);
    return makeExecutable(folder + "/mame", QByteArray("#!/bin/sh\n") + extra +
                                                "[ \"$1\" = -listxml ] && exec cat \"$(dirname \"$0\")/listxml.xml\"\n"
                                                "exit 1\n");
}

}  // namespace

TEST_F(UtilityWindowTest, ImportAsksThenInstallsTheCatalogueAndReloadsTheTable) {
    // Stored before the window is made, as on a computer where the emulator is already set up.
    store->setString(Key::executionPath, fixtureEmulator(dir.filePath("emu"), kListxml));
    makeWindow();
    UtilityWindowController& u = *utility;
    const UtilityForm form(u.window());
    ASSERT_EQ(app->catalogue().records().size(), 0u);

    // Declined: nothing is installed.
    fake->alertAnswers.push_back(1);
    FinishedSpy finished(u);
    form.importButton->click();
    // The click only starts the emulator; the rest happens in the event loop that wait() runs. The
    // import must therefore still be going on here.
    EXPECT_TRUE(u.isImporting());
    EXPECT_TRUE(form.cancelImportButton->isEnabled());
    ASSERT_TRUE(finished.wait(10000));
    // The signal also comes after a refusal, with false, so waiting for it does not by itself show
    // that something was installed.
    EXPECT_FALSE(finished.last());
    ASSERT_EQ(fake->alerts.size(), 1);
    EXPECT_EQ(fake->alerts[0].buttons, (QStringList{"Install", "Cancel"}));
    EXPECT_TRUE(fake->alerts[0].informative.contains(CatalogueStore::defaultCatalogueFile()));
    EXPECT_FALSE(QFileInfo::exists(CatalogueStore::defaultCatalogueFile()));
    // Refusing the installation does not undo the conversion, and its result stays in the status
    // line.
    EXPECT_EQ(form.builderStatus->text(), QStringLiteral("The conversion work is finished.  ( 2 games )"));

    // Accepted: written as the application's catalogue, and the table shows it.
    fake->alertAnswers.push_back(0);
    form.importButton->click();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.last());
    // The file is read back on its own, so that a table filled only from memory would not pass.
    const CatalogueReadResult installed = readCatalogueFile(CatalogueStore::defaultCatalogueFile());
    ASSERT_EQ(installed.status, CatalogueReadResult::Status::Ok);
    ASSERT_EQ(installed.records.size(), 2u);
    EXPECT_EQ(installed.records[1].romid, QStringLiteral("pacman"));
    EXPECT_EQ(installed.records[1].parentid, QStringLiteral("puckman"));
    // An import has no Japanese list to draw on, so the title there is the description from the
    // emulator.
    EXPECT_EQ(installed.records[1].titlejp, QStringLiteral("Pac-Man (Midway)"));
    EXPECT_EQ(app->catalogue().records().size(), 2u);
    EXPECT_TRUE(fake->sounds.contains("st_ovenbell"));
    EXPECT_FALSE(form.cancelImportButton->isEnabled());
    EXPECT_TRUE(form.importButton->isEnabled());
}

TEST_F(UtilityWindowTest, ImportCanBeCancelledAndReportsAFailingEmulator) {
    // Prints its list, then keeps the pipe open.
    writeFile(dir.filePath("slow/listxml.xml"), kListxml);
    // exec replaces the shell by sleep, so ending the started process also closes the pipe; a
    // sleep left running as a child would keep it open. The 20 seconds are longer than the waits
    // of this test.
    store->setString(
        Key::executionPath,
        makeExecutable(dir.filePath("slow/mame"), "#!/bin/sh\ncat \"$(dirname \"$0\")/listxml.xml\"\nexec sleep 20\n"));
    makeWindow();
    UtilityWindowController& u = *utility;
    const UtilityForm form(u.window());
    FinishedSpy finished(u);
    form.importButton->click();
    ASSERT_TRUE(u.isImporting());
    // The status line shows the growing count while the emulator runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.builderStatus->text().contains(QStringLiteral(" games )")); }, 5000));
    EXPECT_TRUE(form.builderStatus->text().startsWith(QStringLiteral("Now importing...")))
        << form.builderStatus->text().toStdString();
    EXPECT_TRUE(form.builderStatus->text().contains(QStringLiteral(" games )")))
        << form.builderStatus->text().toStdString();
    // The whole list has been read by now, but the pipe is still open, and the import goes on
    // until the emulator ends.
    ASSERT_TRUE(u.isImporting());
    form.cancelImportButton->click();
    // Five seconds are less than the emulator's sleep, so the signal must come from the cancelling
    // and not from the program's own end.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(form.builderStatus->text(), QStringLiteral("The import was cancelled."));
    EXPECT_TRUE(fake->alerts.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(CatalogueStore::defaultCatalogueFile()));

    // An emulator that fails gives its status line and a beep, no question.
    store->setString(Key::executionPath, makeExecutable(dir.filePath("bad/mame"), "#!/bin/sh\nexit 3\n"));
    // The same window is used again: an import can follow a cancelled one, and the program's path
    // is taken from the setting at the time of the click.
    form.importButton->click();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(form.builderStatus->text().isEmpty());
    // The wording of the failure is left open; it only must not be mistaken for a cancelled
    // import.
    EXPECT_NE(form.builderStatus->text(), QStringLiteral("The import was cancelled."));
    EXPECT_GE(fake->beeps, 1);
    EXPECT_TRUE(fake->alerts.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(CatalogueStore::defaultCatalogueFile()));
}

TEST_F(UtilityWindowTest, FirstStartOffersTheImportOnce) {
    store->setString(Key::executionPath, fixtureEmulator(dir.filePath("emu"), kListxml));
    makeWindow();
    UtilityWindowController& u = *utility;
    const UtilityForm form(u.window());
    FinishedSpy finished(u);
    fake->alertAnswers.push_back(0);  // "Import"
    ASSERT_TRUE(u.offerFirstImport());
    // The offer is marked as made as soon as the import starts, before its result is known, so a
    // failed import does not bring the question back.
    EXPECT_TRUE(store->storedBool(Key::importOffered));
    ASSERT_TRUE(finished.wait(10000));
    // One click: with no catalogue yet, no second question.
    EXPECT_EQ(fake->alerts.size(), 1);
    EXPECT_EQ(fake->alerts[0].buttons, (QStringList{"Import", "Not Now"}));
    // cancelButton is a position in the list. value() gives an empty string for one out of range,
    // so a wrong position fails the comparison instead of stopping the program.
    EXPECT_EQ(fake->alerts[0].buttons.value(fake->alerts[0].cancelButton), "Not Now");  // Escape
    EXPECT_EQ(app->catalogue().records().size(), 2u);

    // Offered once only, even after the catalogue is gone again.
    QFile::remove(CatalogueStore::defaultCatalogueFile());
    // With the catalogue removed, only the stored mark is left to hold the offer back.
    EXPECT_FALSE(u.offerFirstImport());
    EXPECT_EQ(fake->alerts.size(), 1);

    // No offer without a usable emulator.
    store->remove(Key::importOffered);
    store->setString(Key::executionPath, dir.filePath("missing/mame"));
    // The mark has been removed just before, so this refusal comes from the program's path, which
    // names nothing.
    EXPECT_FALSE(u.offerFirstImport());
    EXPECT_EQ(fake->alerts.size(), 1);
}
