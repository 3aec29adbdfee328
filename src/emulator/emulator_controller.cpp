/*
 * Turns the user's emulator choice, preference fields and selected game into emulator runs, and
 * shows their output in a log window. A game launch takes a snapshot of the settings, overlays the
 * live path fields, has a plan made from it, and then starts a task or hands the file to another
 * application. Information commands and exports use the SDLMAME program instead and wait for it to
 * end. These paths share one task object, so a launch stops a running game first, while commands
 * and exports refuse to start beside one. The launch choice is held both in a preferences pop-up
 * and in checkable menu items, and two methods keep them in step.
 */
#include "emulator/emulator_controller.h"

#include "catalogue/current_selection.h"
#include "emulator/command_line.h"
#include "emulator/emulator_task.h"
#include "emulator/info_commands.h"
#include "emulator/launch_failure.h"
#include "emulator/launch_plan.h"
#include "emulator/log_pane.h"
#include "emulator/option_translation.h"
#include "emulator/preferences_controller.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include "ui_LogWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QQueue>
#include <QTableView>

namespace vorlane {

namespace {

// A line that already ends in a newline comes back unchanged, so "a" and "a\n" both give "a\n"; an
// empty line becomes a single newline.
QString ensureNewline(const QString& line) {
    return line.endsWith(QLatin1Char('\n')) ? line : line + QLatin1Char('\n');
}

}  // namespace

// --- construction -----------------------------------------------------------------

EmulatorController::EmulatorController(SettingsStore& settings, const CurrentSelection& selection, Platform& platform,
                                       QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform), m_selection(selection) {
    // The preferences come first because connectPreferences() below takes its buttons and pop-ups
    // from them.
    m_prefs = std::make_unique<PreferencesController>(m_settings);

    // The window has no parent, so nothing but the destructor deletes it.
    m_logWindow = new QWidget;
    Ui::LogWindow logUi;
    logUi.setupUi(m_logWindow);
    m_logWindow->setObjectName(QStringLiteral("logWindow"));
    // logUi is only a set of pointers and may go out of scope; the widgets it points to belong to
    // m_logWindow. m_logPane is therefore valid just as long as that window.
    m_logPane = logUi.infomationTextView;
    m_logPane->setSettings(&m_settings);
    connect(logUi.saveLogButton, &QPushButton::clicked, this, [this] { saveLog(); });

    connectPreferences();
    createActions();
}

// The task goes first because it was built with m_logPane, a widget inside the log window.
// Deleting the window first would leave the task holding a pointer to a destroyed pane.
EmulatorController::~EmulatorController() {
    m_task.reset();
    delete m_logWindow;
}

QWidget* EmulatorController::prefsWindow() const { return m_prefs->window(); }

// Needs m_prefs, and is called once from the constructor. A second call would connect every button
// twice and so run each handler twice per click.
void EmulatorController::connectPreferences() {
    auto on = [this](QPushButton* b, void (EmulatorController::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    };
    on(m_prefs->button(PreferencesButton::ChooseExecution), &EmulatorController::chooseSdlmameProgram);
    on(m_prefs->button(PreferencesButton::ChooseMameosx), &EmulatorController::chooseMameosxApplication);
    on(m_prefs->button(PreferencesButton::ChooseApplication), &EmulatorController::chooseMacMameApplication);
    on(m_prefs->button(PreferencesButton::ChooseRoms), &EmulatorController::chooseRomFolder);
    on(m_prefs->button(PreferencesButton::ChooseSnap), &EmulatorController::chooseSnapshotFolder);
    on(m_prefs->button(PreferencesButton::ChooseTitlesnap), &EmulatorController::chooseTitleScreenFolder);
    on(m_prefs->button(PreferencesButton::ChooseFlyer), &EmulatorController::chooseFlyerFolder);
    on(m_prefs->button(PreferencesButton::ChooseHistory), &EmulatorController::chooseHistoryFile);
    on(m_prefs->button(PreferencesButton::ChooseMameinfo), &EmulatorController::chooseMameinfoFile);
    on(m_prefs->button(PreferencesButton::ChoosePlayback), &EmulatorController::choosePlaybackFile);
    on(m_prefs->button(PreferencesButton::ChooseEffect), &EmulatorController::chooseEffectFile);
    on(m_prefs->button(PreferencesButton::ShowExecution), &EmulatorController::showProgramInFileManager);
    on(m_prefs->button(PreferencesButton::ShowRoms), &EmulatorController::showRomInFileManager);
    on(m_prefs->button(PreferencesButton::ShowSnap), &EmulatorController::showPictureInFileManager);
    on(m_prefs->button(PreferencesButton::RunCommand), &EmulatorController::runCommand);
    on(m_prefs->button(PreferencesButton::Export), &EmulatorController::exportList);
    // Reset is not handled here but passed on as a signal, so whoever listens to it decides what
    // is reset.
    connect(m_prefs->button(PreferencesButton::Reset), &QPushButton::clicked, this,
            &EmulatorController::preferencesResetRequested);
    // The binding stores the choice; the menu and the titles follow here.
    connect(m_prefs->popUp(PreferencesPopUp::LaunchUsing), &QComboBox::activated, this,
            [this] { applyLaunchUsingChoice(); });
}

// Most actions are children of this object and go with it. The two menus are widgets and cannot
// have a plain QObject as parent, so unique pointers own them.
void EmulatorController::createActions() {
    m_openRomFile = new QAction(QStringLiteral("Open ROM File…"), this);
    m_openRomFile->setShortcut(QKeySequence::Open);
    connect(m_openRomFile, &QAction::triggered, this, [this] { openRomFile(); });
    m_recentMenu = std::make_unique<QMenu>(QStringLiteral("Open Recent"));
    m_recentMenu->setObjectName(QStringLiteral("openRecentMenu"));
    // The list is rebuilt each time the menu is about to open, because recent documents are kept
    // by the platform and can change without a notice to this class.
    connect(m_recentMenu.get(), &QMenu::aboutToShow, this, [this] { rebuildRecentMenu(); });
    rebuildRecentMenu();
    m_saveLog = new QAction(QStringLiteral("Save Log…"), this);
    connect(m_saveLog, &QAction::triggered, this, [this] { saveLog(); });

    m_run = new QAction(QStringLiteral("Run"), this);
    m_run->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_run, &QAction::triggered, this, &EmulatorController::runRequested);
    // One action is made for each pop-up title, in the same order. launchUsingMenuItem() relies on
    // the order, and applyLaunchUsingChoice() on the texts being equal, so titles must not be
    // changed on one side only.
    const QStringList kinds = launchUsingItems();
    for (const QString& title : kinds) {
        QAction* item = new QAction(title, this);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { chooseLaunchUsingItem(item); });
        m_launchUsingItems << item;
    }
    const QList<QPair<const char*, void (EmulatorController::*)()>> shows = {
        {"Show Program", &EmulatorController::showProgramInFileManager},
        {"Show ROM", &EmulatorController::showRomInFileManager},
        {"Show Picture", &EmulatorController::showPictureInFileManager},
    };
    for (const auto& [title, f] : shows) {
        QAction* a = new QAction(QString::fromLatin1(title), this);
        // f = f copies the member pointer into the lambda. The binding itself refers into a list
        // that is gone once this method returns.
        connect(a, &QAction::triggered, this, [this, f = f] { (this->*f)(); });
        // The ROM action is kept under a name of its own as well as in the list, so it can be
        // reached without knowing its position.
        if (f == &EmulatorController::showRomInFileManager) m_showRom = a;
        m_showActions << a;
    }
    m_commandsMenu = std::make_unique<QMenu>(QStringLiteral("Commands"));
    m_commandsMenu->addAction(QStringLiteral("Run Command"), this, [this] { runCommand(); });
    m_commandsMenu->addAction(QStringLiteral("Export List…"), this, [this] { exportList(); });
    m_commandsMenu->addSeparator();
    const std::pair<const char*, InfoCommand> commands[] = {
        {"Verify ROMs", InfoCommand::VerifyRoms}, {"Verify Samples", InfoCommand::VerifySamples},
        {"List ROMs", InfoCommand::ListRoms},     {"List Samples", InfoCommand::ListSamples},
        {"List Clones", InfoCommand::ListClones}, {"Show Usage", InfoCommand::ShowUsage}};
    // The command is copied into the lambda for the same reason as above: the array is local,
    // while the menu entry lives on.
    for (const auto& [title, command] : commands)
        m_commandsMenu->addAction(QString::fromLatin1(title), this, [this, c = command] { runInfoCommand(c); });

    m_bringLogToFront = new QAction(QStringLiteral("Bring Log to Front"), this);
    m_bringLogToFront->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(m_bringLogToFront, &QAction::triggered, this, [this] { bringLogToFront(); });
}

// The result has the same length and order as the pop-up's titles, so a position in one is a
// position in the other.
QList<QAction*> EmulatorController::launchUsingActions() const {
    QList<QAction*> items;
    for (const QPointer<QAction>& a : m_launchUsingItems) items << a.data();
    return items;
}

// Called once at construction and again before each opening. clear() deletes the actions the menu
// owns, so no pointer to an entry may be kept across a rebuild.
void EmulatorController::rebuildRecentMenu() {
    if (!m_recentMenu) return;
    m_recentMenu->clear();
    const QStringList recent = m_platform.recentDocuments();
    for (const QString& path : recent) {
        // The entry shows just the file name, while the lambda keeps the full path:
        // "/roms/pacman.zip" appears as "pacman.zip" but is launched by its whole path.
        QAction* a = m_recentMenu->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] { launchFile(path); });
    }
    if (!recent.isEmpty()) m_recentMenu->addSeparator();
    QAction* clear =
        m_recentMenu->addAction(QStringLiteral("Clear Menu"), this, [this] { m_platform.clearRecentDocuments(); });
    // The entry is there even with no recent documents, but greyed out; the separator above it is
    // added only when there is something to separate.
    clear->setEnabled(!recent.isEmpty());
}

// The order matters: first a program is adopted, then that program is asked for its ROM folder,
// and the check that may raise an alert comes last, so the user is not asked for something that
// could be found.
void EmulatorController::checkEmulatorAtStart() {
    // First run: a mame found on PATH or where Debian puts it is adopted, so
    // a new user can launch at once.
    const QString adopted = adoptDefaultMame(m_settings);
    if (!adopted.isEmpty()) m_logPane->appendText(ensureNewline(adopted));
    // ... and so is the ROM folder of mame's own configuration.
    if (m_settings.storedString(Key::romsPath).isEmpty()) {
        // The program is read from the settings only now, after the adoption above, so a newly
        // adopted mame is the one whose rompath is looked up. When its options cannot be had, the
        // ROM folder stays unset.
        const QString program = sdlmameProgram(m_settings);
        if (auto known = OptionTranslator::shared().programOptions(program)) {
            const QString line = adoptRomFolder(m_settings, known->options.value(QStringLiteral("rompath")),
                                                QFileInfo(program).absolutePath());
            if (!line.isEmpty()) m_logPane->appendText(ensureNewline(line));
        }
    }
    checkEmulator();
}

// --- paths and checks -------------------------------------------------------------

QLineEdit* EmulatorController::pathField(EmulatorKind kind) const {
    // SDLMAME leaves the switch and takes the last line, which also answers for any value outside
    // the enumeration, so a field is returned in every case.
    switch (kind) {
    case EmulatorKind::MAMEOSX: return m_prefs->field(PreferencesField::Mameosx);
    case EmulatorKind::MacMAME: return m_prefs->field(PreferencesField::Application);
    case EmulatorKind::SDLMAME: break;
    }
    return m_prefs->field(PreferencesField::Execution);
}

// Reads the pop-up itself, not the stored setting. Callers must handle the empty result:
// checkEmulator() does nothing, while launchGame() and showProgramInFileManager() beep and stop.
std::optional<EmulatorKind> EmulatorController::currentKind() const {
    // None when the stored choice is outside the pop-up's items.
    return emulatorKindFromIndex(m_prefs->popUp(PreferencesPopUp::LaunchUsing)->currentIndex());
}

// Gives the first chosen path, or an empty string when the panel returned none, which callers
// treat as a cancel.
QString EmulatorController::askForPath(bool files, bool folders, const QString& startFolder) {
    OpenPanelRequest r;
    r.canChooseFiles = files;
    r.canChooseDirectories = folders;
    r.startFolder = startFolder;
    r.treatsPackagesAsItems = true;
    const QStringList chosen = m_platform.runOpenPanel(r);
    return chosen.isEmpty() ? QString() : chosen.first();
}

// The common end of all the choose methods. A cancelled panel changes neither field nor setting.
// Otherwise the field and its key get the same value, and the key is written here directly instead
// of relying on the field to report a text set by code.
void EmulatorController::pick(QLineEdit* field, SettingsKey key, bool files, bool folders, const QString& startFolder,
                              bool nameOnly, bool refreshPicture) {
    const QString path = askForPath(files, folders, startFolder);
    if (path.isEmpty()) return;
    // With nameOnly, "/opt/mame/inp/run.inp" is kept as "run.inp"; without it the whole path is
    // kept.
    const QString value = nameOnly ? QFileInfo(path).fileName() : path;
    field->setText(value);
    m_settings.setString(key, value);
    m_settings.synchronize();
    // Emitted after the new folder is stored, so a listener that reads the settings already finds
    // it.
    if (refreshPicture) emit pictureFoldersChanged();
}

void EmulatorController::pickFile(QLineEdit* field, SettingsKey key) {
    pick(field, key, true, false, {}, false, false);
}
void EmulatorController::pickFolder(QLineEdit* field, SettingsKey key, bool refreshPicture) {
    pick(field, key, false, true, {}, false, refreshPicture);
}
// The panel opens in a folder beside the SDLMAME program: with "/opt/mame/mame" and "inp" it
// starts in "/opt/mame/inp". Only the bare name is stored, so the folder the file was picked from
// is not remembered.
void EmulatorController::pickFileName(QLineEdit* field, SettingsKey key, const QString& subfolder) {
    const QString folder =
        QFileInfo(m_prefs->field(PreferencesField::Execution)->text()).absolutePath() + QLatin1Char('/') + subfolder;
    pick(field, key, true, false, folder, true, false);
}

void EmulatorController::chooseSdlmameProgram() {
    pickFile(m_prefs->field(PreferencesField::Execution), Key::executionPath);
}
void EmulatorController::chooseMameosxApplication() {
    pickFile(m_prefs->field(PreferencesField::Mameosx), Key::mameosxPath);
}
void EmulatorController::chooseMacMameApplication() {
    pickFile(m_prefs->field(PreferencesField::Application), Key::applicationPath);
}
void EmulatorController::chooseRomFolder() { pickFolder(m_prefs->field(PreferencesField::Roms), Key::romsPath, false); }
// The three picture folders pass true, so that pictureFoldersChanged() follows a choice; the ROM
// folder above passes false because no picture depends on it.
void EmulatorController::chooseSnapshotFolder() {
    pickFolder(m_prefs->field(PreferencesField::Snap), Key::snapPath, true);
}
void EmulatorController::chooseTitleScreenFolder() {
    pickFolder(m_prefs->field(PreferencesField::Titlesnap), Key::titlesnapPath, true);
}
void EmulatorController::chooseFlyerFolder() {
    pickFolder(m_prefs->field(PreferencesField::Flyer), Key::gameflyersPath, true);
}
void EmulatorController::chooseHistoryFile() { pickFile(m_prefs->field(PreferencesField::History), Key::historyPath); }
void EmulatorController::chooseMameinfoFile() {
    pickFile(m_prefs->field(PreferencesField::Mameinfo), Key::mameinfoPath);
}
void EmulatorController::choosePlaybackFile() {
    pickFileName(m_prefs->field(PreferencesField::Playback), Key::playbackfilename, QStringLiteral("inp"));
}
void EmulatorController::chooseEffectFile() {
    pickFileName(m_prefs->field(PreferencesField::Effect), Key::effectname, QStringLiteral("artwork"));
}

// Warns but does not decide: nothing is returned, and launchGame() carries on after it whatever
// the user answered.
void EmulatorController::checkEmulator() {
    const auto kind = currentKind();
    if (!kind) return;
    // The check gives 0 when there is nothing to report, otherwise the number of the alert to
    // show. The text of the live field is checked, not the stored path.
    if (int alert = emulatorCheckAlert(*kind, pathField(*kind)->text())) showEmulatorAlert(alert);
}

// Judges the folder in the field alone; whether the ROM path check box is on plays no part here,
// unlike in runRomFolder().
bool EmulatorController::isRomFolderFound() const {
    return isRomsFolder(m_prefs->field(PreferencesField::Roms)->text());
}

// Alerts 1 to 3 each lead to the chooser for one emulator when the first button is pressed. Any
// other number, such as 4 from a launch plan, only shows its message. The path is not checked
// again after the choice.
void EmulatorController::showEmulatorAlert(int alert) {
    const EmulatorAlertText text = emulatorAlertText(alert);
    m_platform.beep();
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = text.message;
    r.informative = text.informative;
    r.buttons = text.buttons;
    const AlertAnswer answer = m_platform.runAlert(r);
    // The answer is the position of the pressed button, counted from 0.
    if (answer != 0) return;
    switch (alert) {
    case 1: chooseSdlmameProgram(); break;
    case 2: chooseMameosxApplication(); break;
    case 3: chooseMacMameApplication(); break;
    default: break;
    }
}

namespace {
// The first item called `title`, level by level from the given items down
// through their submenus.
QAction* findItemBreadthFirst(const QString& title, const QList<QAction*>& top) {
    // Each queue entry is the item list of one menu. A list is searched completely before its
    // submenus are queued, so an item higher up wins over one of the same name further down.
    QQueue<QList<QAction*>> queue;
    queue.enqueue(top);
    while (!queue.isEmpty()) {
        const QList<QAction*> items = queue.dequeue();
        for (QAction* a : items)
            if (!a->isSeparator() && a->text() == title) return a;
        for (QAction* a : items)
            if (a->menu()) queue.enqueue(a->menu()->actions());
    }
    // Null means that no item has this title; applyLaunchUsingChoice() then leaves the menu
    // without a check mark.
    return nullptr;
}
}  // namespace

// A position outside the list gives null instead of failing, so -1 from a pop-up with no selection
// may be passed in.
QAction* EmulatorController::launchUsingMenuItem(int kind) const {
    return kind >= 0 && kind < m_launchUsingItems.size() ? m_launchUsingItems[kind].data() : nullptr;
}

// Follows a choice made in the pop-up and brings the menu in line with it; chooseLaunchUsingItem()
// goes the other way. The old check mark is removed first, so that at most one item stays checked
// even when no title matches.
void EmulatorController::applyLaunchUsingChoice() {
    if (m_checkedLaunchUsingItem) m_checkedLaunchUsingItem->setChecked(false);
    QAction* item =
        findItemBreadthFirst(m_prefs->popUp(PreferencesPopUp::LaunchUsing)->currentText(), launchUsingActions());
    if (item) item->setChecked(true);
    m_checkedLaunchUsingItem = item;
    announceLaunchUsing();
}

void EmulatorController::chooseLaunchUsingItem(QAction* item) {
    if (!item) return;
    // The old mark goes before the new one is set, because both may be the same item: clicking the
    // checked item has just toggled it off, and the next line turns it on again.
    if (m_checkedLaunchUsingItem) m_checkedLaunchUsingItem->setChecked(false);
    item->setChecked(true);
    QComboBox* pop = m_prefs->popUp(PreferencesPopUp::LaunchUsing);
    // Setting the index from code does not emit activated(), so applyLaunchUsingChoice() does not
    // run from here. That is why this method stores the setting, remembers the item and announces
    // the choice itself.
    pop->setCurrentIndex(pop->findText(item->text()));
    m_settings.setFloat(Key::launchgamesusing, double(pop->currentIndex()));
    m_settings.synchronize();
    m_checkedLaunchUsingItem = item;
    announceLaunchUsing();
}

// Sends the title the pop-up shows, so it must be called after the pop-up has its new index.
void EmulatorController::announceLaunchUsing() {
    emit launchUsingChanged(m_prefs->popUp(PreferencesPopUp::LaunchUsing)->currentText());
}

namespace {
// Says why a Show command showed nothing.
void reportNotShown(Platform& platform, const QString& what, const QString& why) {
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = QStringLiteral("%1 cannot be shown.").arg(what);
    r.informative = why;
    r.buttons = {QStringLiteral("OK")};
    platform.runAlert(r);
}
const char kNoFileManager[] =
    "No file manager answered: install one (for example Nautilus, Thunar or PCManFM) to show files "
    "from here.";
}  // namespace

// With no emulator chosen or an empty field it only beeps, as there is nothing to name in an
// alert. A path that does not exist and a file manager that does not answer each get their own
// message.
void EmulatorController::showProgramInFileManager() {
    const auto kind = currentKind();
    const QString path = kind ? pathField(*kind)->text() : QString();
    if (path.isEmpty()) {
        m_platform.beep();
        return;
    }
    if (!QFileInfo::exists(path)) {
        reportNotShown(m_platform, QStringLiteral("The program"), QStringLiteral("Nothing exists at %1.").arg(path));
        return;
    }
    if (!m_platform.showInFileManager(path)) reportNotShown(m_platform, path, QString::fromLatin1(kNoFileManager));
}

// Tries three targets in turn: the file, the same path without its suffix, and finally the folder.
// The first one that exists is shown, and an alert says why if nothing can be.
void EmulatorController::showInFileViewer(const QString& folder, const QString& file) {
    const QFileInfo fi(file);
    // For "/roms/pacman.zip" this is "/roms/pacman", which finds a set kept as an unpacked folder.
    // Only the last suffix is dropped, so "a.b.zip" becomes "a.b".
    const QString bare = fi.path() + QLatin1Char('/') + fi.completeBaseName();
    QString target;
    if (QFileInfo::exists(file)) target = file;
    else if (QFileInfo::exists(bare)) target = bare;
    if (!target.isEmpty()) {
        if (!m_platform.showInFileManager(target))
            reportNotShown(m_platform, target, QString::fromLatin1(kNoFileManager));
        return;
    }
    if (folder.isEmpty()) {
        reportNotShown(m_platform, fi.fileName(), QStringLiteral("No folder is set for it in the preferences."));
        return;
    }
    if (!QFileInfo::exists(folder)) {
        reportNotShown(m_platform, fi.fileName(), QStringLiteral("The folder %1 does not exist.").arg(folder));
        return;
    }
    // The folder exists but the file does not, so the folder itself is opened.
    if (!m_platform.openFile(folder)) reportNotShown(m_platform, folder, QString::fromLatin1(kNoFileManager));
}

void EmulatorController::showRomInFileManager() {
    const QString set = m_selection.selectedSetName();
    if (set.isEmpty()) {
        m_platform.beep();
        return;
    }
    // The folder comes from the field even when the ROM path check box is off. With "/roms" and
    // the set "pacman" the file looked for is "/roms/pacman.zip".
    const QString folder = m_prefs->field(PreferencesField::Roms)->text();
    showInFileViewer(folder, QStringLiteral("%1/%2.zip").arg(folder, set));
}

void EmulatorController::showPictureInFileManager() {
    const QString set = m_selection.selectedSetName();
    if (set.isEmpty()) {
        m_platform.beep();
        return;
    }
    QString folder;
    // The pop-up that selects the kind of picture also selects the folder here, by position. Any
    // other index, including -1 for no selection, beeps and stops.
    switch (m_prefs->popUp(PreferencesPopUp::ScreenFolder)->currentIndex()) {
    case 0: folder = m_prefs->field(PreferencesField::Snap)->text(); break;
    case 1: folder = m_prefs->field(PreferencesField::Titlesnap)->text(); break;
    case 2: folder = m_prefs->field(PreferencesField::Flyer)->text(); break;
    default: m_platform.beep(); return;
    }
    showInFileViewer(folder, QStringLiteral("%1/%2.png").arg(folder, set));
}

// --- launch and capture -------------------------------------------------------------

EmulatorTask* EmulatorController::createTask(bool examineExit) {
    // Assigning destroys the previous task, so it must have ended or been stopped: launchGame()
    // stops it, and runCommand() and exportList() refuse while one runs.
    m_task = std::make_unique<EmulatorTask>(m_logPane);
    // An export's exit status is not examined: the file holds what it printed.
    if (examineExit) connect(m_task.get(), &EmulatorTask::ended, this, &EmulatorController::reportTaskEnd);
    else connect(m_task.get(), &EmulatorTask::ended, this, &EmulatorController::taskEnded);
    // The caller gets a borrowed pointer that is valid until the next createTask() or a reset of
    // m_task.
    return m_task.get();
}

// repaint() draws at once instead of waiting for the event loop, so the new first line is visible
// before the work that follows holds up the window.
void EmulatorController::redrawLog() {
    if (m_logWindow && m_logWindow->isVisible()) m_logWindow->repaint();
}

// Takes either a set name or an absolute path to a file. It returns without waiting for the game
// to end; the result arrives later in reportTaskEnd().
void EmulatorController::launchGame(const QString& game) {
    // While runCommand() or exportList() waits, it holds a plain pointer to the current task.
    // Replacing the task now would destroy it under that wait, so the launch is refused.
    if (m_waiting) {
        m_platform.beep();
        return;
    }
    // A game still running is stopped, its remaining output kept, no alert.
    if (m_task && m_task->isRunning()) {
        m_task->stopProcess();
        m_task.reset();
    }
    const auto chosen = currentKind();
    if (!chosen) {
        // No emulator is chosen: nothing to launch with.
        m_platform.beep();
        return;
    }
    // The user may pick another path in the alert this can raise, so it has to run before the path
    // fields are read below. The kind of emulator was fixed before it.
    checkEmulator();

    OptionSnapshot options = OptionSnapshot::fromSettings(m_settings);
    // The snapshot leaves the game fields empty, so they are filled from the selection, also when
    // the game to launch was given as a file path.
    options.setName = m_selection.selectedSetName();
    options.titleE = m_selection.selectedTitle();
    options.titleJ = m_selection.selectedJapaneseTitle();
    // The path fields are what the launchers use.
    options.executionPath = m_prefs->field(PreferencesField::Execution)->text();
    options.mameosxPath = m_prefs->field(PreferencesField::Mameosx)->text();
    options.applicationPath = m_prefs->field(PreferencesField::Application)->text();
    options.romsPath = m_prefs->field(PreferencesField::Roms)->text();
    const EmulatorKind kind = *chosen;
    LaunchEnvironment env;
    env.reportLeftOutOnce = true;
    const LaunchPlan plan = planLaunch(kind, game, options, env);
    // Remembered now because the preferences can change while the game runs; reportTaskEnd() needs
    // the folder this run was started with.
    m_runRomFolder = runRomFolder(kind, options);

    LogSink& log = *m_logPane;
    // Each launch begins a fresh log with its command line, and the options that were left out are
    // listed beneath it.
    log.replaceText(plan.launchLine);
    redrawLog();
    for (const QString& line : plan.logLinesLeftOut) log.appendText(ensureNewline(line));

    // The recent document is noted before the start, so a program that
    // cannot be started still leaves it (alert 4 leaves none, nor does a set
    // name that is no game of the list).
    const bool unknownSet = !isAbsoluteGamePath(game) && m_knowsSet && !m_knowsSet(game);
    // An absolute path is never looked up in the game list, and without m_knowsSet no name counts
    // as unknown. A mistyped set name therefore stays out of the recent documents only when the
    // lookup has been supplied.
    if (!plan.recentDocument.isEmpty() && !unknownSet) rememberRecentDocument(plan.recentDocument);
    // Only alert 4 is raised from the plan, since checkEmulator() has already had its chance to
    // warn about the program. Any other failure puts its text, if it has one, in the log.
    if (!plan.ok()) {
        if (plan.alert == 4) showEmulatorAlert(4);
        else if (!plan.error.isEmpty()) log.appendText(ensureNewline(plan.error));
        return;
    }
    // Another application opens the file, so there is no task: no output reaches the log and no
    // exit status is reported. value(0) yields an empty string if the plan has no arguments.
    if (plan.openWithApplication) {
        m_platform.openFileWithApplication(plan.arguments.value(0), plan.application);
        emit launched();
        return;
    }
    QStringList arguments = plan.arguments;
    // The extra arguments go to SDLMAME alone, after those of the plan.
    if (kind == EmulatorKind::SDLMAME) arguments += m_extraArguments;
    EmulatorTask* task = createTask(true);
    if (!task->start(plan.program, arguments, plan.workingDirectory))
        log.appendText(QStringLiteral("The emulator could not be started: %1\n").arg(task->errorString()));
    // Also emitted when the start failed, so a listener must not take it as proof that a process
    // is running.
    emit launched();
}

// Keeps the task object, unlike the stop in launchGame(), so the connection made for its end stays
// in place.
void EmulatorController::stopProcess() {
    if (m_task) m_task->stopProcess();
}

QString EmulatorController::runRomFolder(EmulatorKind kind, const OptionSnapshot& o) const {
    // Where the emulator looked for the ROM files: the folder it was given,
    // else (SDLMAME) the existing folders of its own rompath.
    if (o.romsPathCheck && isRomsFolder(o.romsPath)) return o.romsPath;
    // The other emulators are not asked for their configuration, so without a checked and valid
    // folder there is nothing to name.
    if (kind != EmulatorKind::SDLMAME) return {};
    auto known = OptionTranslator::shared().programOptions(o.executionPath);
    if (!known) return {};
    QStringList existing;
    const QStringList folders = configuredRomFolders(known->options.value(QStringLiteral("rompath")),
                                                     QFileInfo(o.executionPath).absolutePath());
    for (const QString& f : folders)
        if (QFileInfo(f).isDir()) existing << f;
    // Folders that exist are preferred: with "/a" and "/b" configured and only "/b" present the
    // result is "/b", with neither present it is "/a; /b". The text may name several folders, so
    // it is not a path to open.
    return (existing.isEmpty() ? folders : existing).join(QStringLiteral("; "));
}

// Handles the end of game runs and information commands, but not of exports. For a crash exitCode
// carries the signal number, which is why the log line prints it as such.
void EmulatorController::reportTaskEnd(int exitCode, bool crashed) {
    if (crashed) m_logPane->appendText(QStringLiteral("\nThe emulator was stopped by signal %1.\n").arg(exitCode));
    // The cause is handed to showExitStatusAlert() through the member and cleared straight after,
    // so a later alert cannot show the reason of an earlier run.
    m_failureCause = exitCode != 0 && m_task ? launchFailureCause(m_task->capturedOutput(), m_runRomFolder) : QString();
    if (exitCode != 0) showExitStatusAlert(QString::number(exitCode));
    m_failureCause.clear();
    // Sent for success and failure alike, and only after the alert has been answered.
    emit taskEnded(exitCode, crashed);
}

void EmulatorController::showExitStatusAlert(const QString& status) {
    m_platform.beep();
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = QStringLiteral("Problem generation in MAME.\nterminationStatus %1").arg(status);
    // What the emulator said went wrong, then the pointer to the whole log.
    r.informative = QStringLiteral("Please refer to 'Log' for details.");
    if (!m_failureCause.isEmpty()) r.informative = m_failureCause + QStringLiteral("\n\n") + r.informative;
    r.buttons = {QStringLiteral("OK"), QStringLiteral("Log")};
    // 1 is the position of the "Log" button in the list above.
    if (m_platform.runAlert(r) == 1) bringLogToFront();
}

void EmulatorController::launchSelectedGame() {
    const QString set = m_selection.selectedSetName();
    if (set.isEmpty()) {
        m_platform.beep();
        return;
    }
    launchGame(set);
}

// Passes the full path of the chosen file to launchGame(), so the game need not be in the list or
// selected. Cancelling does nothing.
void EmulatorController::openRomFile() {
    OpenPanelRequest r;
    r.canChooseFiles = true;
    r.canChooseDirectories = false;
    r.fileTypes = {QStringLiteral("zip")};
    const QStringList chosen = m_platform.runOpenPanel(r);
    if (!chosen.isEmpty()) launchGame(chosen.first());
}

// Returns true even for an empty path, which is ignored, so the result says nothing about whether
// a game started.
bool EmulatorController::launchFile(const QString& path) {
    if (!path.isEmpty()) launchGame(path);
    return true;
}

// Skips empty arguments and those that begin with "-". Launches do not wait for each other: a
// later argument stops a game started by an earlier one if it is still running.
void EmulatorController::openFilesFromArguments(const QStringList& arguments) {
    for (const QString& arg : arguments) {
        if (arg.isEmpty() || arg.startsWith(QLatin1Char('-'))) continue;
        const QFileInfo fi(arg);
        // An existing file is made absolute, so it counts as a path in launchGame(). Anything else
        // is passed as typed, which lets "pacman" work as a set name.
        launchFile(fi.exists() ? fi.absoluteFilePath() : arg);
    }
}

void EmulatorController::rememberRecentDocument(const QString& path) { m_platform.noteRecentDocument(path); }

// An empty log only beeps, before any panel opens. A cancelled panel ends quietly, and a failed
// write is reported with the reason from the pane.
void EmulatorController::saveLog() {
    if (m_logPane->isEmpty()) {
        m_platform.beep();
        return;
    }
    const QString path = m_platform.runSavePanel(
        {.title = QStringLiteral("Save Log"), .defaultFileName = QStringLiteral("Log output.txt")});
    if (path.isEmpty()) return;
    // The whole run, also what the view no longer holds.
    QString error;
    if (!m_logPane->saveTo(path, &error))
        m_platform.presentError(QStringLiteral("The log could not be saved to %1.").arg(path), error);
}

void EmulatorController::bringLogToFront() {
    if (m_logPane) m_logPane->bringToFront();
}

// --- information commands ------------------------------------------------------------

void EmulatorController::setProgress(bool running) { emit busyChanged(running); }

// Runs the command chosen in the pop-up with the SDLMAME program, whichever emulator is set for
// launching, and returns only when it has ended.
void EmulatorController::runCommand() {
    if (m_waiting || (m_task && m_task->isRunning())) {
        m_platform.beep();
        return;
    }
    const QString program = m_prefs->field(PreferencesField::Execution)->text();
    if (emulatorCheckAlert(EmulatorKind::SDLMAME, program) != 0) {
        // The alert may let the user pick a program, but the command is not then resumed; it has
        // to be started again.
        showEmulatorAlert(1);
        m_prefs->button(PreferencesButton::RunCommand)->setEnabled(true);
        return;
    }
    const QString set = m_selection.selectedSetName();
    const int index = m_prefs->popUp(PreferencesPopUp::Command)->currentIndex();
    // An empty option means that the position holds no command, and some commands need a set name.
    // Both are checked before the log is replaced, so a refused command leaves the earlier output
    // in place.
    if (commandOption(index).isEmpty() || (commandNeedsGame(index) && set.isEmpty())) {
        m_platform.beep();
        return;
    }
    const QString romident = romidentArchivePath(set, m_prefs->romsPathCheckBox()->isChecked(),
                                                 m_prefs->field(PreferencesField::Roms)->text(), program);
    const QStringList arguments = commandArguments(index, set, romident);

    // From here on every way out must call setProgress(false), or listeners to busyChanged() would
    // go on showing a busy state.
    setProgress(true);
    LogSink& log = *m_logPane;
    log.replaceText(commandLogLine(index, m_prefs->popUp(PreferencesPopUp::Command)->currentText(), set));
    redrawLog();
    const TranslatedArguments translated = OptionTranslator::shared().translate(program, arguments);
    for (const QString& line : translated.logLines) log.appendText(ensureNewline(line));
    if (!translated.refusedCommand.isEmpty()) {
        // Without its command the program would start the game instead.
        m_platform.beep();
        bringLogToFront();
        setProgress(false);
        return;
    }

    EmulatorTask* task = createTask(true);
    if (task->start(program, translated.arguments, QFileInfo(program).absolutePath())) {
        // The flag covers exactly the wait. A launch, command or export requested meanwhile sees
        // it and beeps, so the object behind task survives until the wait is over.
        m_waiting = true;
        task->waitUntilEnded();
        m_waiting = false;
    } else {
        log.appendText(QStringLiteral("The emulator could not be started: %1\n").arg(task->errorString()));
    }
    // Sound, log window and end of the busy state follow a failed start too, as its reason is in
    // the log.
    m_platform.playSound(QStringLiteral("Pop"));
    bringLogToFront();
    setProgress(false);
}

void EmulatorController::exportList() {
    if (m_waiting || (m_task && m_task->isRunning())) {
        m_platform.beep();
        return;
    }
    // The button is off for the whole export, panel included, so every return below has to switch
    // it on again.
    m_prefs->button(PreferencesButton::Export)->setEnabled(false);
    const QString program = m_prefs->field(PreferencesField::Execution)->text();
    if (emulatorCheckAlert(EmulatorKind::SDLMAME, program) != 0) {
        showEmulatorAlert(1);
        m_prefs->button(PreferencesButton::Export)->setEnabled(true);
        return;
    }
    const int index = m_prefs->popUp(PreferencesPopUp::Export)->currentIndex();
    const QString option = exportOption(index);
    if (option.isEmpty()) {
        m_platform.beep();
        m_prefs->button(PreferencesButton::Export)->setEnabled(true);
        return;
    }
    // The file is chosen before the log is touched, so cancelling here keeps the previous log.
    const QString path =
        m_platform.runSavePanel({.title = exportPanelTitle(index), .defaultFileName = exportFileName(index)});
    if (path.isEmpty()) {
        m_prefs->button(PreferencesButton::Export)->setEnabled(true);
        return;
    }
    // Only the option changes from export to export; the selected game is not involved. The notes
    // of the translation are kept until the log has its new first line.
    const TranslatedArguments translated = OptionTranslator::shared().translate(program, {option});

    setProgress(true);
    LogSink& log = *m_logPane;
    log.replaceText(exportLogLine(m_prefs->popUp(PreferencesPopUp::Export)->currentText()));
    redrawLog();
    for (const QString& line : translated.logLines) log.appendText(ensureNewline(line));
    // Without a usable option there is nothing to export, so this ends before the task is given
    // the chosen path.
    if (!translated.refusedCommand.isEmpty()) {
        m_platform.beep();
        bringLogToFront();
        setProgress(false);
        m_prefs->button(PreferencesButton::Export)->setEnabled(true);
        return;
    }

    // With false the end of the task goes straight to taskEnded(), so a non-zero exit status
    // raises no alert here.
    EmulatorTask* task = createTask(false);
    // Stays false when the program cannot be started, so the message at the end covers a failed
    // start and a failed save alike.
    bool saved = false;
    if (task->startExport(program, translated.arguments, QFileInfo(program).absolutePath(), path)) {
        m_waiting = true;
        task->waitUntilEnded();
        m_waiting = false;
        saved = task->fileSaved();
    }
    m_platform.playSound(QStringLiteral("Pop"));
    bringLogToFront();
    // Success is judged by whether the file was saved, not by the exit status.
    if (saved) log.appendText(QString::fromLatin1(kExportCompleted));
    else log.appendText(QStringLiteral("File save was not completed: %1\n").arg(task->errorString()));
    setProgress(false);
    m_prefs->button(PreferencesButton::Export)->setEnabled(true);
}

// The number of a command is also its position in the preferences pop-up, so the order of the two
// must be kept equal. The command is run by selecting it there and calling runCommand(), which
// applies all its usual checks.
void EmulatorController::runInfoCommand(InfoCommand command) {
    if (command == InfoCommand::None) return;
    const int position = int(command);
    QComboBox* pop = m_prefs->popUp(PreferencesPopUp::Command);
    // Guards against a command for which the pop-up has no item; without it the selection would be
    // wrong and runCommand() would act on it.
    if (position >= pop->count()) {
        m_platform.beep();
        return;
    }
    pop->setCurrentIndex(position);
    // The index was set by code, which does not count as a user's choice in the pop-up, so it is
    // stored here. The choice remains even if runCommand() then refuses to run.
    m_settings.setFloat(Key::commandoption, double(position));
    runCommand();
}

}  // namespace vorlane
