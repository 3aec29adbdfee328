/*
 * Runs the utility window: sets up its widgets, ties its fields and choices to the settings, and
 * carries out the tools on its tabs. A tool's slot typically shows a working text, hands the
 * window's paths to a function that does the work, then shows the status it returns and fills a
 * table or opens a save panel. The import is different: startImport() sets it going and
 * importDone() takes it up when it has finished. The tables hold state between slots, as
 * saveAction() needs the rows of romlistup() and separateAction() those of statuscheck().
 */
#include "utility/utility_object.h"

#include "catalogue/catalogue_store.h"
#include "catalogue/current_selection.h"
#include "emulator/emulator_paths.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "settings/settings_binding.h"
#include "settings/settings_store.h"
#include "utility/catalogue_builder.h"
#include "utility/catalogue_import.h"
#include "utility/script_maker.h"
#include "utility/verifyroms_converter.h"
#include "utility/utility_text.h"

#include "ui_UtilityWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

namespace vorlane {

namespace {

const char kSound[] = "st_ovenbell";
// Settings key that records that the first-import question has been put, so that
// offerFirstImport() does not put it again.
const char kImportOffered[] = "ImportOffered";

}  // namespace

UtilityObject::UtilityObject(SettingsStore& settings, const CatalogueStore& catalogue,
                             const CurrentSelection& selection, QObject* parent)
    : QObject(parent), m_settings(settings), m_catalogue(catalogue), m_selection(selection),
      m_ui(std::make_unique<Ui::UtilityWindow>()) {
    // The window has no parent widget, and this object is not a widget that could own it, so the
    // destructor has to delete it.
    utilityWindow = new QWidget(nullptr, Qt::Window);
    m_ui->setupUi(utilityWindow);
    utilityWindow->installEventFilter(this);

    Ui::UtilityWindow& u = *m_ui;
    // These members only point at widgets that belong to utilityWindow; they are dead once the
    // window is deleted.
    utilityTabView = u.utilityTabView;
    progressInd = u.progressInd;
    listxmlTextField = u.listxmlTextField;
    mame32jpTextField = u.mame32jpTextField;
    infoTextField = u.infoTextField;
    button_listxml = u.button_listxml;
    button_mame32jp = u.button_mame32jp;
    button_convert = u.button_convert;
    button_import = u.button_import;
    button_cancelImport = u.button_cancelImport;
    reportTable = u.reportTable;
    listfullTextField2 = u.listfullTextField2;
    rompathTextField2 = u.rompathTextField2;
    infoTextField2 = u.infoTextField2;
    button_listfull2 = u.button_listfull2;
    button_romfolder2 = u.button_romfolder2;
    button_check2 = u.button_check2;
    button_save = u.button_save;
    separatorTable = u.separatorTable;
    rompathTextField1 = u.rompathTextField1;
    listfullTextField1 = u.listfullTextField1;
    movepathTextField = u.movepathTextField;
    infoTextField1 = u.infoTextField1;
    button_romfolder1 = u.button_romfolder1;
    button_listfull1 = u.button_listfull1;
    button_movefolder = u.button_movefolder;
    button_check1 = u.button_check1;
    button_separete = u.button_separete;
    verifyromsTextField = u.verifyromsTextField;
    button_verify = u.button_verify;
    button_convert2 = u.button_convert2;
    infoTextField4 = u.infoTextField4;
    scriptimageView = u.scriptimageView;
    formatPop = u.formatPop;
    emulatorPop = u.emulatorPop;
    filenamePop = u.filenamePop;
    preoptionPop = u.preoptionPop;
    infoTextField3 = u.infoTextField3;
    button_make = u.button_make;
    exeTextField = u.exeTextField;
    osxTextField = u.osxTextField;
    appTextField = u.appTextField;

    _reportController = new QStandardItemModel(0, 2, this);
    _reportController->setHorizontalHeaderLabels({QStringLiteral("ROM"), QStringLiteral("Existence")});
    reportTable->setModel(_reportController);
    _separatorController = new QStandardItemModel(0, 2, this);
    _separatorController->setHorizontalHeaderLabels({QStringLiteral("ROM File"), QStringLiteral("Status")});
    separatorTable->setModel(_separatorController);
    for (QTableView* t : {reportTable, separatorTable}) {
        t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        // Section -1 means that no column carries the sort arrow.
        t->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    }

    // The boxes are filled before they are bound. Adding entries to an empty box makes entry 0
    // current, which a binding already in place could take for the user's choice.
    formatPop->addItems(scriptFormatTitles());
    emulatorPop->addItems(scriptEmulatorTitles());
    filenamePop->addItems(scriptFilenameTitles());
    preoptionPop->addItems(scriptOptionTitles());

    SettingsStore& s = m_settings;
    bindComboBox(formatPop, s, QStringLiteral("script_format"));
    bindComboBox(emulatorPop, s, QStringLiteral("script_emu"));
    bindComboBox(filenamePop, s, QStringLiteral("script_filename"));
    bindComboBox(preoptionPop, s, QStringLiteral("script_option"));
    // A category whose check box is not in the form is passed over here, but converter2Action()
    // still reads its setting.
    for (const VerifyromsCategory& c : kVerifyromsCategories) {
        if (auto* box = utilityWindow->findChild<QCheckBox*>(QString::fromLatin1(c.checkBox)))
            bindCheckBox(box, s, QString::fromLatin1(c.settingsKey));
    }

    // The path fields are bound to their settings: a path typed in is
    // stored at once, and a field of the same key on another tab (or in the
    // preferences) shows it too.
    const std::pair<QLineEdit*, const char*> fields[] = {
        {listxmlTextField, "listxmlPath"},     {mame32jpTextField, "mame32jPath"},
        {listfullTextField2, "listfullPath"},  {rompathTextField2, "RomsPath"},
        {listfullTextField1, "listfullPath"},  {rompathTextField1, "romsfolderPath"},
        {movepathTextField, "movefolderPath"}, {verifyromsTextField, "verifyromsText"},
    };
    for (const auto& [field, key] : fields) bindLineEdit(field, s, QString::fromLatin1(key));
    // The three emulator fields are not bound like the ones above. They are filled here once and
    // again by noteSettingChanged() when one of their settings changes.
    fillEmulatorFields();
    connect(&s, &SettingsStore::valueChanged, this, &UtilityObject::noteSettingChanged);

    connect(button_listxml, &QPushButton::clicked, this, &UtilityObject::selectlistxml);
    connect(button_mame32jp, &QPushButton::clicked, this, &UtilityObject::selectmame32j);
    connect(button_convert, &QPushButton::clicked, this, &UtilityObject::xmloutputAction);
    connect(button_import, &QPushButton::clicked, this, &UtilityObject::importAction);
    connect(button_cancelImport, &QPushButton::clicked, this, &UtilityObject::cancelImportAction);
    connect(button_listfull2, &QPushButton::clicked, this, &UtilityObject::selectListfull2);
    connect(button_romfolder2, &QPushButton::clicked, this, &UtilityObject::selectROMsfolder2);
    connect(button_check2, &QPushButton::clicked, this, &UtilityObject::romlistup);
    connect(button_save, &QPushButton::clicked, this, &UtilityObject::saveAction);
    connect(button_romfolder1, &QPushButton::clicked, this, &UtilityObject::selectROMsfolder1);
    connect(button_listfull1, &QPushButton::clicked, this, &UtilityObject::selectListfull1);
    connect(button_movefolder, &QPushButton::clicked, this, &UtilityObject::selectMovefolder);
    connect(button_check1, &QPushButton::clicked, this, &UtilityObject::statuscheck);
    connect(button_separete, &QPushButton::clicked, this, &UtilityObject::separateAction);
    connect(button_verify, &QPushButton::clicked, this, &UtilityObject::selectVerifytxt);
    connect(button_convert2, &QPushButton::clicked, this, &UtilityObject::converter2Action);
    connect(button_make, &QPushButton::clicked, this, &UtilityObject::makingAction);
    connect(formatPop, &QComboBox::currentIndexChanged, this, &UtilityObject::scriptChangeAction);
    // Cancel is enabled only while an import runs: startImport() turns it on and importDone() off
    // again.
    button_cancelImport->setEnabled(false);
    m_showAction = new QAction(QStringLiteral("Utility"), this);
    connect(m_showAction, &QAction::triggered, this, &UtilityObject::utilityOrderFront);

    // Comes last because it walks the finished window. It also draws the first format picture,
    // since an index set before the connect above reached no slot.
    awakeFromNib();
}

UtilityObject::~UtilityObject() {
    // m_import is a member and so outlives this body. Without the disconnect, a signal sent while
    // it is being destroyed could reach a slot that writes to labels deleted with the window on
    // the next line.
    if (m_import) m_import->disconnect(this);
    delete utilityWindow;
}

// --- common frame ----------------------------------------------------------

void UtilityObject::awakeFromNib() {
    scriptChangeAction();
    // No focus frame on the tab view and the input controls; the status
    // lines, the progress indicator and the picture keep theirs.
    QList<QWidget*> quiet{utilityTabView, formatPop, emulatorPop, filenamePop, preoptionPop};
    // The three fields left out are the ones fillEmulatorFields() fills.
    for (QLineEdit* e : utilityWindow->findChildren<QLineEdit*>())
        if (e != exeTextField && e != osxTextField && e != appTextField) quiet << e;
    for (QPushButton* b : utilityWindow->findChildren<QPushButton*>()) quiet << b;
    for (QCheckBox* b : utilityWindow->findChildren<QCheckBox*>()) quiet << b;
    for (QWidget* w : quiet) w->setAttribute(Qt::WA_MacShowFocusRect, false);
}

// show() alone does not bring forward a window that is already open behind others, hence the raise
// and the activation.
void UtilityObject::utilityOrderFront() {
    utilityWindow->show();
    utilityWindow->raise();
    utilityWindow->activateWindow();
}

// Only watches the close event: the base class returns false, so the close goes on as usual.
// Closing hides the window without deleting it, and utilityOrderFront() can show it again with its
// fields intact.
bool UtilityObject::eventFilter(QObject* watched, QEvent* event) {
    if (watched == utilityWindow && event->type() == QEvent::Close) windowWillClose();
    return QObject::eventFilter(watched, event);
}

// Empties both tables and the status lines, so the window opens blank the next time. A running
// import is not stopped; its next progress report writes into infoTextField again.
void UtilityObject::windowWillClose() {
    clear_reportController();
    clear_separatorController();
    for (QLabel* l : {infoTextField, infoTextField1, infoTextField2, infoTextField3, infoTextField4})
        l->setText(QString());
}

// Returns an empty string when the panel is dismissed, which choosePath() takes as a sign to leave
// field and setting alone.
QString UtilityObject::askForPath(bool canChooseFiles, bool canChooseFolders) {
    OpenPanelRequest r;
    r.canChooseFiles = canChooseFiles;
    r.canChooseDirectories = canChooseFolders;
    r.allowsMultipleSelection = false;
    r.treatsPackagesAsItems = true;  // no browsing into packages
    const QStringList chosen = platform().runOpenPanel(r);
    return chosen.isEmpty() ? QString() : chosen.first();
}

void UtilityObject::indicator_start() {
    // A range of 0 to 0 makes a Qt progress bar show a busy animation without a percentage.
    // indicator_stop() gives it a real range with the value at its start, which shows as an empty
    // bar.
    progressInd->setRange(0, 0);
}

void UtilityObject::indicator_stop() {
    progressInd->setRange(0, 1);
    progressInd->setValue(0);
}

void UtilityObject::clear_reportController() {
    if (_reportController->rowCount() == 0) return;
    // The arrow goes before the rows do; otherwise it would claim an order for the next rows that
    // they may not have.
    reportTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    _reportController->removeRows(0, _reportController->rowCount());
}

void UtilityObject::clear_separatorController() {
    if (_separatorController->rowCount() == 0) return;
    separatorTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    _separatorController->removeRows(0, _separatorController->rowCount());
    // The items' stored indexes point into this list, so it has to go together with the table. The
    // early return above needs no clearing, because statuscheck() gives both the same number of
    // rows.
    m_separationRows.clear();
}

// Makes a callback that keeps the window painted during work done inside a slot. Events are
// processed only when more than 100 ms have passed since the last time: of calls at 40, 90 and 130
// ms only the third paints, and the clock starts again. User input is held back, so a click cannot
// start a second tool in the middle of the first; it is delivered afterwards. The timer is shared
// so that copies of the callback keep one clock.
ProgressCallback UtilityObject::paintingProgress() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer](qint64, qint64) {
        if (timer->elapsed() > 100) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            timer->restart();
        }
        return true;
    };
}

// --- path choosers ------------------------------------------------------------

void UtilityObject::choosePath(QLineEdit* field, const QString& key, bool files, bool folders) {
    // `key` must be the setting `field` is bound to, or the two would part. Writing the setting
    // also carries the path to other fields of that key, such as the listfullPath fields on two
    // tabs.
    const QString path = askForPath(files, folders);
    if (path.isEmpty()) return;
    field->setText(path);
    settings().setString(key, path);
    settings().synchronize();
}

void UtilityObject::selectlistxml() { choosePath(listxmlTextField, QStringLiteral("listxmlPath"), true, false); }
void UtilityObject::selectmame32j() { choosePath(mame32jpTextField, QStringLiteral("mame32jPath"), true, false); }
void UtilityObject::selectListfull2() { choosePath(listfullTextField2, QStringLiteral("listfullPath"), true, false); }
void UtilityObject::selectROMsfolder2() { choosePath(rompathTextField2, QStringLiteral("RomsPath"), false, true); }
void UtilityObject::selectListfull1() { choosePath(listfullTextField1, QStringLiteral("listfullPath"), true, false); }
void UtilityObject::selectROMsfolder1() { choosePath(rompathTextField1, QStringLiteral("romsfolderPath"), false, true); }
void UtilityObject::selectMovefolder() { choosePath(movepathTextField, QStringLiteral("movefolderPath"), false, true); }
void UtilityObject::selectVerifytxt() { choosePath(verifyromsTextField, QStringLiteral("verifyromsText"), true, false); }

// Picks up changes made outside this window's own controls. The format key redraws the picture;
// each of the three path keys refills all the emulator fields, as they are cheap to set together.
void UtilityObject::noteSettingChanged(const QString& key) {
    if (key == QLatin1String("script_format")) scriptChangeAction();
    if (key == QLatin1String("ExecutionPath") || key == QLatin1String("MameosxPath") ||
        key == QLatin1String("ApplicationPath"))
        fillEmulatorFields();
}

// --- catalogue builder ----------------------------------------------------------

void UtilityObject::xmloutputAction() {
    infoTextField->setText(QString::fromLatin1(BuilderText::kConverting));
    indicator_start();
    // Runs to its end inside this slot. The working text and the busy bar are painted when
    // paintingProgress() lets events through, so a very short build may never show them.
    CatalogueBuildResult r = buildCatalogueRequiringJapanese(listxmlTextField->text(), mame32jpTextField->text(),
                                                             paintingProgress());
    indicator_stop();
    for (const QString& w : r.warnings) platform().systemLog(w);
    infoTextField->setText(r.statusText);
    if (!r.ok()) {
        if (r.shouldBeep()) platform().beep();
        return;
    }
    // The save panel opens only after a successful build, so the user is not asked for a place
    // that nothing would be written to. Dismissing it drops the built catalogue and leaves the
    // builder's status text standing.
    const QString path = platform().runSavePanel(
        {.title = QStringLiteral("Save XMLlist file"), .defaultFileName = QStringLiteral("Vorlane.xml")});
    if (path.isEmpty()) return;
    QString status;
    if (saveCatalogue(path, r.output, &status)) {
        platform().playSound(QString::fromLatin1(kSound));
    } else {
        platform().beep();
        infoTextField->setText(status);
    }
}

// --- import from the installed emulator -----------------------------------------

QString UtilityObject::sdlmameProgram() const { return vorlane::sdlmameProgram(settings()); }

// m_import is kept after an import ends, because importDone() reads the result from it. A pointer
// that is set therefore does not mean that an import is running.
bool UtilityObject::isImporting() const { return m_import && m_import->isRunning(); }

void UtilityObject::importAction() { startImport(true); }

void UtilityObject::cancelImportAction() {
    // The buttons are not touched here; importDone() puts them back when the import reports that
    // it has finished.
    if (isImporting()) m_import->cancel();
}

void UtilityObject::startImport(bool askBeforeInstall) {
    // Going on would replace m_import and destroy the import that is still at work.
    if (isImporting()) {
        platform().beep();
        return;
    }
    // Kept in a member because the answer is needed only in importDone(), long after this call has
    // returned.
    m_askBeforeInstall = askBeforeInstall;
    m_import = std::make_unique<CatalogueImport>();
    m_import->setEmulator(sdlmameProgram());
    m_import->setJapaneseList(mame32jpTextField->text());
    connect(m_import.get(), &CatalogueImport::progress, this, [this](qint64 bytes, qint64 records) {
        infoTextField->setText(ImportText::progress(bytes, records));
    });
    // Queued, so importDone() runs from the event loop and not from within the import's own
    // signal. It can open an alert and write the catalogue, and a receiver of importFinished may
    // start a new import, which destroys this one.
    connect(m_import.get(), &CatalogueImport::finished, this, &UtilityObject::importDone, Qt::QueuedConnection);
    infoTextField->setText(QString::fromLatin1(ImportText::kImporting));
    button_import->setEnabled(false);
    // Convert is locked too, since it uses the same status line and progress bar as the import.
    button_convert->setEnabled(false);
    button_cancelImport->setEnabled(true);
    indicator_start();
    // Started last, when the signals are connected and the buttons set, so that an early report
    // finds everything in place.
    m_import->start();
}

// Takes over when the import has ended, well or badly. The buttons and the bar are put back first,
// so each early return below leaves the window usable. Whichever way it goes, importFinished is
// emitted once, with true only when the catalogue was written.
void UtilityObject::importDone() {
    indicator_stop();
    button_import->setEnabled(true);
    button_convert->setEnabled(true);
    button_cancelImport->setEnabled(false);
    const CatalogueBuildResult r = m_import->result();
    for (const QString& w : r.warnings) platform().systemLog(w);
    infoTextField->setText(r.statusText);
    if (!r.ok()) {
        if (r.shouldBeep()) platform().beep();
        emit importFinished(false);
        return;
    }
    const QString target = CatalogueStore::defaultCatalogueFile();
    const bool replaces = QFileInfo::exists(target);
    // An existing catalogue is never replaced without asking. offerFirstImport() starts its import
    // with the question turned off because no catalogue was there, but one may have appeared in
    // the meantime; then `replaces` is true and the question comes after all.
    if (m_askBeforeInstall || replaces) {
        AlertRequest ask;
        ask.style = AlertStyle::Informational;
        ask.message = QStringLiteral("Install the imported catalogue?");
        ask.informative = replaces
            ? QStringLiteral("%1 games were read from the emulator. They replace the game catalogue at %2.")
                  .arg(QString::number(r.games), target)
            : QStringLiteral("%1 games were read from the emulator. They become the game catalogue at %2.")
                  .arg(QString::number(r.games), target);
        if (m_catalogue.hasChanges())
            ask.informative += QStringLiteral(" Unsaved changes to the game catalogue are lost.");
        ask.buttons = {QStringLiteral("Install"), QStringLiteral("Cancel")};
        // The answer is the index of the button in ask.buttons: 0 is Install, and anything else
        // leaves the installed catalogue as it is.
        if (platform().runAlert(ask) != 0) {
            emit importFinished(false);
            return;
        }
    }
    // On a first import the folder may not exist yet.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString status;
    if (!saveCatalogue(target, r.output, &status)) {
        platform().beep();
        infoTextField->setText(status);
        emit importFinished(false);
        return;
    }
    // Sent only once the file has been written, so receivers can read the new catalogue from its
    // place. importFinished follows it.
    emit catalogueInstalled();
    platform().playSound(QString::fromLatin1(kSound));
    emit importFinished(true);
}

// Offers to build the catalogue when there is none, and returns true only if an import was
// started. It gives up quietly when the question was put before, when a catalogue exists, or when
// the emulator program is not an executable file. In the last two cases the question is not marked
// as put, so a later call can still offer it once an emulator is installed.
bool UtilityObject::offerFirstImport() {
    SettingsStore& s = settings();
    if (s.boolForKey(QString::fromLatin1(kImportOffered))) return false;
    if (QFileInfo::exists(CatalogueStore::defaultCatalogueFile())) return false;
    const QFileInfo program(sdlmameProgram());
    if (!program.isFile() || !program.isExecutable()) return false;
    // Stored before the alert opens, so "Not Now" counts as an answer and the question does not
    // return at the next call.
    s.setBool(QString::fromLatin1(kImportOffered), true);
    s.synchronize();
    AlertRequest ask;
    ask.style = AlertStyle::Informational;
    ask.message = QStringLiteral("There is no game catalogue yet.");
    ask.informative = QStringLiteral("Vorlane can build it from the games the installed emulator knows (%1). "
                                     "This takes a minute. You can do it later in the Utility window.")
                          .arg(program.absoluteFilePath());
    ask.buttons = {QStringLiteral("Import"), QStringLiteral("Not Now")};
    if (platform().runAlert(ask) != 0) return false;
    utilityTabView->setCurrentIndex(0);
    utilityOrderFront();
    // The user has just agreed, so importDone() need not ask again.
    startImport(false);
    return true;
}

// --- ROM existence report ---------------------------------------------------------

void UtilityObject::romlistup() {
    infoTextField2->setText(QString::fromLatin1(ExistenceText::kChecking));
    indicator_start();
    ExistenceResult r = checkRomExistence(listfullTextField2->text(), rompathTextField2->text(), paintingProgress());
    // A failed check returns before the table is cleared, so the previous report stays and can
    // still be saved.
    if (!r.ok) {
        indicator_stop();
        infoTextField2->setText(r.statusText);
        if (r.shouldBeep()) platform().beep();
        return;
    }
    clear_reportController();
    // Kept for saveAction(), which needs them for the report text and cannot get them from the
    // table.
    fNumber = r.fNumber;
    nNumber = r.nNumber;
    _reportController->setRowCount(r.rows.size());
    // The model owns the items placed in it and deletes them when clear_reportController() removes
    // the rows.
    for (int i = 0; i < r.rows.size(); ++i) {
        _reportController->setItem(i, 0, new QStandardItem(r.rows[i].romlistfull));
        _reportController->setItem(i, 1, new QStandardItem(r.rows[i].existence));
    }
    // The rows come sorted by result; the indicator shows it (a stable sort
    // keeps their order).
    reportTable->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    infoTextField2->setText(r.statusText);
    platform().playSound(QString::fromLatin1(kSound));
    indicator_stop();
}

void UtilityObject::saveAction() {
    if (_reportController->rowCount() == 0) {
        platform().beep();
        infoTextField2->setText(QString::fromLatin1(ExistenceText::kNoReport));
        return;
    }
    QList<ExistenceRow> rows;
    rows.reserve(_reportController->rowCount());
    // The rows are read back from the table, so the saved report follows the order the table has
    // now, even if it was sorted since the check.
    for (int i = 0; i < _reportController->rowCount(); ++i)
        rows.append({_reportController->item(i, 0)->text(), _reportController->item(i, 1)->text()});
    reportString = existenceReportText(rows, fNumber, nNumber);
    const QString path = platform().runSavePanel(
        {.title = QStringLiteral("Save Report file"), .defaultFileName = QStringLiteral("ROM Existence Report.txt")});
    if (path.isEmpty()) return;
    saveExistenceReport(path, reportString);
}

// --- ROM separation ----------------------------------------------------------------

void UtilityObject::statuscheck() {
    infoTextField1->setText(QString::fromLatin1(SeparationText::kChecking));
    SeparationListing listing = listRomFolder(rompathTextField1->text(), listfullTextField1->text());
    // On failure the earlier listing stays whole, table and m_separationRows alike, since both are
    // replaced only further down.
    if (!listing.ok) {
        infoTextField1->setText(listing.statusText);
        if (listing.shouldBeep()) platform().beep();
        return;
    }
    indicator_start();
    // Must come before the assignment below, as it empties m_separationRows as well.
    clear_separatorController();
    m_separationRows = listing.rows;
    _separatorController->setRowCount(m_separationRows.size());
    for (int i = 0; i < m_separationRows.size(); ++i) {
        auto* name = new QStandardItem(m_separationRows[i].romname);
        // The row's index in m_separationRows travels with the item, so separateAction() can find
        // the entry after the table has been sorted another way.
        name->setData(i, Qt::UserRole);
        _separatorController->setItem(i, 0, name);
        _separatorController->setItem(i, 1, new QStandardItem(m_separationRows[i].status));
    }
    infoTextField1->setText(listing.statusText);
    platform().playSound(QString::fromLatin1(kSound));
    indicator_stop();
}

void UtilityObject::separateAction() {
    infoTextField1->setText(QString::fromLatin1(SeparationText::kSeparating));
    // The rows in the table's current order.
    QList<int> order;
    QList<SeparationRow> rows;
    // order[i] is the place in m_separationRows of the row shown at line i. If the table shows
    // entries 2, 0, 1, order becomes {2, 0, 1} and rows[0] is a copy of entry 2.
    for (int i = 0; i < _separatorController->rowCount(); ++i) {
        const int index = _separatorController->item(i, 0)->data(Qt::UserRole).toInt();
        order << index;
        rows << m_separationRows.value(index);
    }
    indicator_start();
    // Works on the copies in `rows` and leaves each row's outcome in them. If it fails as a whole,
    // the copies are dropped, and the table and m_separationRows stay as they were.
    SeparationResult r = separateRoms(rows, rompathTextField1->text(), listfullTextField1->text(),
                                      movepathTextField->text(), false, paintingProgress());
    indicator_stop();
    if (!r.ok) {
        infoTextField1->setText(r.statusText);
        if (r.shouldBeep()) platform().beep();
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        m_separationRows[order[i]] = rows[i];
        QStandardItem* status = _separatorController->item(i, 1);
        status->setText(rows[i].status);
        // Set for every row, so a row without an error loses a tooltip left from an earlier run.
        status->setToolTip(rows[i].moveError);
    }
    infoTextField1->setText(r.statusText);
    platform().playSound(QString::fromLatin1(kSound));
}

// --- verifyroms converter --------------------------------------------------------------

void UtilityObject::converter2Action() {
    infoTextField4->setText(QString::fromLatin1(VerifyromsText::kExtracting));
    QSet<QString> ticked;
    // The choices are read from the settings, not from the check boxes; the constructor binds the
    // boxes to the same keys.
    for (const VerifyromsCategory& c : kVerifyromsCategories)
        if (settings().boolValue(QString::fromLatin1(c.settingsKey))) ticked.insert(QString::fromLatin1(c.settingsKey));
    indicator_start();
    // Takes no progress callback, so the window is not repainted until the conversion has
    // returned.
    VerifyromsResult r = convertVerifyroms(verifyromsTextField->text(), ticked);
    if (!r.ok) {
        infoTextField4->setText(r.statusText);
        if (r.shouldBeep()) platform().beep();
        indicator_stop();
        return;
    }
    const QString path = platform().runSavePanel(
        {.title = QStringLiteral("Save Verifyroms text"), .defaultFileName = QStringLiteral("verifyroms_convert.txt")});
    if (path.isEmpty()) {
        infoTextField4->setText(QString::fromLatin1(VerifyromsText::kCancel));
    } else {
        QString status;
        const bool saved = saveVerifyroms(path, r.output, &status);
        // saveVerifyroms() gives a text for success as well as for failure, so it is shown before
        // `saved` is looked at; only the sound depends on that.
        infoTextField4->setText(status);
        if (saved) platform().playSound(QString::fromLatin1(kSound));
    }
    indicator_stop();
}

// --- launch script maker ----------------------------------------------------------------

void UtilityObject::fillEmulatorFields() {
    // Shows the program that sdlmameProgram() works out from the settings, the same one the import
    // starts, whereas the two fields below show their stored values as they are.
    exeTextField->setText(sdlmameProgram());
    osxTextField->setText(settings().stringValue(QStringLiteral("MameosxPath")));
    appTextField->setText(settings().stringValue(QStringLiteral("ApplicationPath")));
}

void UtilityObject::scriptChangeAction() {
    const QString name = scriptImageName(formatPop->currentIndex());
    // A format without a picture name leaves the picture shown before in place.
    if (name.isEmpty()) return;
    scriptimageView->setPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(name)));
}

void UtilityObject::makingAction() {
    infoTextField3->setText(QStringLiteral("Now making..."));
    const QString r = m_selection.selectedSetName();
    // Without a selected game there is no set name to write a script for, so this is settled
    // before the progress bar starts or a panel opens.
    if (r.isEmpty()) {
        platform().beep();
        infoTextField3->setText(QStringLiteral("Game is not selected."));
        return;
    }
    indicator_start();
    ScriptInputs in;
    in.format = formatPop->currentIndex();
    in.emulator = emulatorPop->currentIndex();
    in.filename = filenamePop->currentIndex();
    // The first entry of the option list means that the options go into the script; any other
    // entry leaves them out.
    in.withOptions = preoptionPop->currentIndex() == 0;
    in.setName = r;
    in.titleE = m_selection.selectedTitle();
    in.titleJ = m_selection.selectedJapaneseTitle();
    // Must run before the three assignments below, which put the paths from the window over those
    // it may have taken from the settings.
    fillScriptEmulatorInputs(in, settings());
    // The paths as the window shows them.
    in.programPath = exeTextField->text();
    in.osxApplication = osxTextField->text();
    in.macMameApplication = appTextField->text();
    const QString text = makeScriptText(in);

    // The script text is already made at this point, so the name and folder chosen here have no
    // effect on it. The suggested name comes from the same inputs as the text.
    const QString path = platform().runSavePanel(
        {.title = QStringLiteral("Save Script file"), .defaultFileName = makeScriptFileName(in)});
    if (path.isEmpty()) {
        infoTextField3->setText(QStringLiteral("Canceled."));
        indicator_stop();
        return;
    }
    QString error;
    if (writeScriptFile(path, text, in.format, &error))
        infoTextField3->setText(QStringLiteral("Saved a Script file."));
    else
        infoTextField3->setText(UtilityText::writeError(path, error));
    platform().playSound(QString::fromLatin1(kSound));
    indicator_stop();
}

}  // namespace vorlane
