/*
 * Starts games with the emulator chosen in the settings and keeps the menu actions and the session
 * signals in step. The selected game, Open ROM File, recent documents and command-line names lead
 * to launchTarget(), unless the document opener takes the file. There a snapshot of the settings
 * becomes a launch plan, and the plan a task on the shared runner. m_playing marks an open
 * session: it is set when a process starts and cleared by its end, a stop or a replacement,
 * whichever comes first, so a session is closed by one signal only. The launch-using choice lives
 * in the settings store, and the check mark follows it.
 */
#include "emulator/launch_controller.h"

#include "catalogue/current_selection.h"
#include "emulator/command_line.h"
#include "emulator/emulator_log.h"
#include "emulator/emulator_runner.h"
#include "emulator/emulator_task.h"
#include "emulator/launch_plan.h"
#include "emulator/option_translation.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace vorlane {

namespace {

// Ends a message with exactly the newline it lacks, so the text appended next starts on its own
// line.
QString ensureNewline(const QString& line) {
    return line.endsWith(QLatin1Char('\n')) ? line : line + QLatin1Char('\n');
}

}  // namespace

// --- construction -----------------------------------------------------------------

LaunchController::LaunchController(SettingsStore& settings, const CurrentSelection& selection, EmulatorLog& log,
                                   EmulatorRunner& runner, OptionTranslator& translator, Platform& platform,
                                   QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform), m_translator(translator), m_selection(selection),
      m_log(log), m_runner(runner) {
    // The actions must exist before the connections below, whose handler looks them up. No
    // launch-using item is checked yet; that comes with the first applyLaunchUsingChoice() or a
    // choice from the menu.
    createActions();
    // The menu's check mark and the titles follow the stored choice, also
    // when the preferences pop-up or a reset changes it.
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        // chooseLaunchUsingItem() moves the check mark and announces the title itself. Without the
        // m_choosing test one click would send launchUsingChanged twice.
        if (key == Key::launchgamesusing && !m_choosing) applyLaunchUsingChoice();
    });
    connect(&m_settings, &SettingsStore::reverted, this, &LaunchController::applyLaunchUsingChoice);
}

// Defaulted here, where QMenu is a complete type for the unique_ptr to delete.
LaunchController::~LaunchController() = default;

void LaunchController::createActions() {
    m_openRomFile = new QAction(tr("Open ROM File…"), this);
    m_openRomFile->setShortcut(QKeySequence::Open);
    connect(m_openRomFile, &QAction::triggered, this, [this] { openRomFile(); });
    m_recentMenu = std::make_unique<QMenu>(tr("Open Recent"));
    m_recentMenu->setObjectName(QStringLiteral("openRecentMenu"));
    // The platform keeps the recent documents, so the menu is filled anew each time it opens. The
    // call below gives it its items before the first opening.
    connect(m_recentMenu.get(), &QMenu::aboutToShow, this, [this] { rebuildRecentMenu(); });
    rebuildRecentMenu();

    m_run = new QAction(tr("Run"), this);
    m_run->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_run, &QAction::triggered, this, &LaunchController::runRequested);
    const QStringList kinds = launchUsingItems();
    for (const QString& title : kinds) {
        QAction* item = new QAction(title, this);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { chooseLaunchUsingItem(item); });
        // An item's position here is also the number of its EmulatorKind and the number stored in
        // the settings, so launchUsingItems() and the enum must keep the same order.
        m_launchUsingItems << item;
    }
    const std::pair<const char*, ShownPath> shows[] = {
        {QT_TR_NOOP("Show Program"), ShownPath::Program},
        {QT_TR_NOOP("Show ROM"), ShownPath::Rom},
        {QT_TR_NOOP("Show Picture"), ShownPath::Picture},
    };
    for (const auto& [title, path] : shows) {
        QAction* a = new QAction(tr(title), this);
        connect(a, &QAction::triggered, this, [this, p = path] { showInFileManager(p); });
        if (path == ShownPath::Rom) m_showRom = a;
        m_showActions << a;
    }
}

QList<QAction*> LaunchController::launchUsingActions() const {
    QList<QAction*> items;
    // The list keeps its length and order: an action deleted elsewhere leaves a null entry, which
    // callers must expect.
    for (const QPointer<QAction>& a : m_launchUsingItems) items << a.data();
    return items;
}

EmulatorTask* LaunchController::currentTask() const { return m_runner.currentTask(); }

void LaunchController::rebuildRecentMenu() {
    if (!m_recentMenu) return;
    m_recentMenu->clear();
    const QStringList recent = m_platform.recentDocuments();
    for (const QString& path : recent) {
        QAction* a = m_recentMenu->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] { launchFile(path); });
    }
    if (!recent.isEmpty()) m_recentMenu->addSeparator();
    // Clears only the platform's list; the items on this menu go when it is next rebuilt.
    QAction* clear = m_recentMenu->addAction(tr("Clear Menu"), this, [this] { m_platform.clearRecentDocuments(); });
    clear->setEnabled(!recent.isEmpty());
}

void LaunchController::checkEmulatorAtStart() {
    // First run: a mame found on PATH or where Debian puts it is adopted, so
    // a new user can launch at once.
    const QString adopted = adoptDefaultMame(m_settings);
    // An empty line means that nothing was adopted. The adoption comes first because both the ROM
    // folder search and the final check read the program's path from the settings.
    if (!adopted.isEmpty()) m_log.appendText(ensureNewline(adopted));
    // ... and so is the ROM folder of mame's own configuration.
    if (m_settings.storedString(Key::romsPath).isEmpty()) {
        const QString program = sdlmameProgram(m_settings);
        // Reached only when no ROM folder is stored, so a folder the user has chosen is never
        // replaced. A program whose options cannot be read leaves the setting empty.
        if (auto known = m_translator.programOptions(program)) {
            const QString line = adoptRomFolder(m_settings, known->options.value(QStringLiteral("rompath")),
                                                QFileInfo(program).absolutePath());
            if (!line.isEmpty()) m_log.appendText(ensureNewline(line));
        }
    }
    checkEmulator();
}

// --- checks -----------------------------------------------------------------------

QString LaunchController::programPath(EmulatorKind kind) const {
    return m_settings.stringOrInitial(emulatorPathKey(kind));
}

std::optional<EmulatorKind> LaunchController::currentKind() const {
    // None when the stored choice is outside the pop-up's items.
    return emulatorKindFromIndex(m_settings.indexOrInitial(Key::launchgamesusing));
}

// Only reports: it returns nothing, so a caller such as launchTarget() goes on after the alert.
void LaunchController::checkEmulator() {
    const auto kind = currentKind();
    if (!kind) return;
    const EmulatorAlert alert = emulatorCheckAlert(*kind, programPath(*kind));
    if (alert != EmulatorAlert::None) showEmulatorAlert(alert);
}

bool LaunchController::isRomFolderFound() const { return isRomsFolder(m_settings.stringOrInitial(Key::romsPath)); }

void LaunchController::showEmulatorAlert(EmulatorAlert alert) {
    // The qualification is needed because the member of the same name hides the free function
    // inside the class.
    vorlane::showEmulatorAlert(alert, m_settings, m_platform);
}

// --- the launch-using choice ----------------------------------------------------------

QAction* LaunchController::launchUsingMenuItem(EmulatorKind kind) const {
    const int i = int(kind);
    // Null for a kind without an item, and also when the item has been deleted, since the list
    // holds QPointers.
    return i >= 0 && i < m_launchUsingItems.size() ? m_launchUsingItems[i].data() : nullptr;
}

void LaunchController::applyLaunchUsingChoice() {
    // The old mark is removed before the new one is set. In the opposite order an unchanged choice
    // would lose its mark, as both are then the same item.
    if (m_checkedLaunchUsingItem) m_checkedLaunchUsingItem->setChecked(false);
    const auto kind = currentKind();
    QAction* item = kind ? launchUsingMenuItem(*kind) : nullptr;
    if (item) item->setChecked(true);
    m_checkedLaunchUsingItem = item;
    announceLaunchUsing();
}

void LaunchController::chooseLaunchUsingItem(QAction* item) {
    if (!item) return;
    const qsizetype index = m_launchUsingItems.indexOf(item);
    if (index < 0) return;
    // Qt has already toggled the item when triggered arrives, so clicking the checked one has just
    // unchecked it. Setting the mark again below keeps one item checked.
    if (m_checkedLaunchUsingItem) m_checkedLaunchUsingItem->setChecked(false);
    item->setChecked(true);
    // The flag spans both the store and the synchronize, so a change signal sent from either does
    // not run applyLaunchUsingChoice() in the middle.
    m_choosing = true;
    m_settings.setFloat(Key::launchgamesusing, double(index));
    m_settings.synchronize();
    m_choosing = false;
    m_checkedLaunchUsingItem = item;
    announceLaunchUsing();
}

void LaunchController::announceLaunchUsing() {
    const auto kind = currentKind();
    // The title is taken from the stored choice, not from the clicked item; a choice outside the
    // pop-up's items gives an empty title.
    emit launchUsingChanged(kind ? emulatorTitle(*kind) : QString());
}

// --- Show in the file manager -------------------------------------------------------

namespace {
// Says why a Show command showed nothing.
void reportNotShown(Platform& platform, const QString& what, const QString& why) {
    AlertRequest r;
    r.style = AlertStyle::Warning;
    // A free function has no tr() of its own, so the text is looked up in the context of
    // LaunchController.
    r.message = LaunchController::tr("%1 cannot be shown.").arg(what);
    r.informative = why;
    r.buttons = {okButtonTitle()};
    platform.runAlert(r);
}
// Marked for translation here and translated where it is used. The context written out must match
// the class's full name, or the lookup finds no translation.
const char kNoFileManager[] =
    QT_TRANSLATE_NOOP("vorlane::LaunchController",
                      "No file manager answered: install one (for example Nautilus, Thunar or PCManFM) to show files "
                      "from here.");
}  // namespace

void LaunchController::showInFileViewer(const QString& folder, const QString& file) {
    const QFileInfo fi(file);
    // The path without its last suffix: "/roms/puckman.zip" gives "/roms/puckman", which finds a
    // set kept as an unpacked folder. The file itself is preferred when both exist.
    const QString bare = fi.path() + QLatin1Char('/') + fi.completeBaseName();
    QString target;
    if (QFileInfo::exists(file)) target = file;
    else if (QFileInfo::exists(bare)) target = bare;
    if (!target.isEmpty()) {
        if (!m_platform.showInFileManager(target))
            reportNotShown(m_platform, target, LaunchController::tr(kNoFileManager));
        return;
    }
    if (folder.isEmpty()) {
        reportNotShown(m_platform, fi.fileName(), tr("No folder is set for it in the preferences."));
        return;
    }
    if (!QFileInfo::exists(folder)) {
        reportNotShown(m_platform, fi.fileName(), tr("The folder %1 does not exist.").arg(folder));
        return;
    }
    // The folder exists but holds nothing for this set, so the folder itself is opened.
    if (!m_platform.openFile(folder)) reportNotShown(m_platform, folder, LaunchController::tr(kNoFileManager));
}

void LaunchController::showInFileManager(ShownPath shown) {
    // Handled before the selection is read, because showing the program needs no selected game.
    if (shown == ShownPath::Program) {
        const auto kind = currentKind();
        const QString path = kind ? programPath(*kind) : QString();
        if (path.isEmpty()) {
            m_platform.beep();
            return;
        }
        if (!QFileInfo::exists(path)) {
            reportNotShown(m_platform, tr("The program"), tr("Nothing exists at %1.").arg(path));
            return;
        }
        if (!m_platform.showInFileManager(path)) reportNotShown(m_platform, path, LaunchController::tr(kNoFileManager));
        return;
    }
    const QString set = m_selection.selectedSetName();
    if (set.isEmpty()) {
        m_platform.beep();
        return;
    }
    if (shown == ShownPath::Rom) {
        const QString folder = m_settings.stringOrInitial(Key::romsPath);
        showInFileViewer(folder, QStringLiteral("%1/%2.zip").arg(folder, set));
        return;
    }
    QString folder;
    // The stored number picks which picture folder is searched; one outside 0 to 2 beeps and shows
    // nothing.
    switch (m_settings.indexOrInitial(Key::screenfolder)) {
    case 0: folder = m_settings.stringOrInitial(Key::snapPath); break;
    case 1: folder = m_settings.stringOrInitial(Key::titlesnapPath); break;
    case 2: folder = m_settings.stringOrInitial(Key::gameflyersPath); break;
    default: m_platform.beep(); return;
    }
    showInFileViewer(folder, QStringLiteral("%1/%2.png").arg(folder, set));
}

// --- launch and capture -------------------------------------------------------------

void LaunchController::launchGame(const QString& game) {
    LaunchTarget target;
    target.game = game;
    launchTarget(target);
}

void LaunchController::launchTarget(const LaunchTarget& target) {
    const QString& game = target.game;
    const bool software = !target.software.isEmpty();
    // A launch is refused while the runner waits, as it does for a command or an export. A game
    // that merely runs is replaced instead.
    if (m_runner.isWaiting()) {
        m_platform.beep();
        return;
    }
    // A game still running is stopped, its remaining output kept, no alert.
    if (m_runner.isRunning()) m_runner.stopAndDrop();
    // Closes the old session before a new one can open, so gameStopped comes ahead of the next
    // gameStarted. It sends nothing if no session is open.
    noteGameStopped();
    const auto chosen = currentKind();
    if (!chosen) {
        // No emulator is chosen: nothing to launch with.
        m_platform.beep();
        return;
    }
    // The paths are read after this check, so a program chosen in its alert and stored by then is
    // used for this launch.
    checkEmulator();

    OptionSnapshot options = OptionSnapshot::fromSettings(m_settings);
    // A software launch records under its system's name (the game table's
    // selection is some other set).
    options.setName = software ? game : m_selection.selectedSetName();
    options.titleE = software ? game : m_selection.selectedTitle();
    options.titleJ = software ? game : m_selection.selectedJapaneseTitle();
    // The paths as the preferences show them.
    options.executionPath = programPath(EmulatorKind::Sdlmame);
    options.mameosxPath = programPath(EmulatorKind::Mameosx);
    options.applicationPath = programPath(EmulatorKind::MacMame);
    options.romsPath = m_settings.stringOrInitial(Key::romsPath);
    const EmulatorKind kind = *chosen;
    LaunchEnvironment env(m_translator);
    env.reportLeftOutOnce = true;
    const LaunchPlan plan = planLaunch(kind, target, options, env);
    // Worked out from the completed options, since it needs the paths filled in above, and set
    // before the task starts.
    m_runner.setRunRomFolder(runRomFolder(kind, options));

    // Replaces the text of the previous run; all later messages of this launch are appended below
    // it.
    m_log.replaceText(plan.launchLine);
    m_log.redrawNow();
    for (const QString& line : plan.logLinesLeftOut) m_log.appendText(ensureNewline(line));

    // The recent document is noted before the start, so a program that
    // cannot be started still leaves it (MacMAME without its ROM leaves
    // none, nor does a set name that is no game of the list).
    const bool unknownSet = !software && !isAbsoluteGamePath(game) && m_knowsSet && !m_knowsSet(game);
    // An absolute path is noted without asking m_knowsSet, and so is software. A bare set name is
    // left out only when a check has been set and does not know it.
    if (!plan.recentDocument.isEmpty() && !unknownSet) rememberRecentDocument(plan.recentDocument);
    if (!plan.ok()) {
        // checkEmulator() has already reported on the program, so only the missing MacMAME ROM
        // raises an alert here. Other errors go to the log.
        if (plan.alert == EmulatorAlert::MacMameRomMissing) showEmulatorAlert(plan.alert);
        else if (!plan.error.isEmpty()) m_log.appendText(ensureNewline(plan.error));
        return;
    }
    if (plan.openWithApplication) {
        // The application gets just the first argument, the document. No task is made, so no
        // session opens and neither gameStarted nor gameEnded follows.
        m_platform.openFileWithApplication(plan.arguments.value(0), plan.application);
        emit launched();
        return;
    }
    QStringList arguments = plan.arguments;
    // Added last, after the plan's own arguments, and for SDLMAME alone.
    if (kind == EmulatorKind::Sdlmame) arguments += m_extraArguments;
    EmulatorTask* task = m_runner.newTask(true);
    if (!task->start(plan.program, arguments, plan.workingDirectory)) {
        m_log.appendText(QStringLiteral("The emulator could not be started: %1\n").arg(task->errorString()));
    } else {
        // Its end, or the task dropped for another one (an information
        // command), ends the session.
        connect(task, &EmulatorTask::ended, this, [this](int exitCode, bool crashed) {
            // A session already closed by a stop stays closed. Clearing the flag here likewise
            // keeps the task's later destruction from sending gameStopped after gameEnded.
            if (!m_playing) return;
            m_playing = false;
            emit gameEnded(exitCode, crashed);
        });
        connect(task, &QObject::destroyed, this, &LaunchController::noteGameStopped);
        m_playing = true;
        emit gameStarted(plan.subject, emulatorTitle(kind), plan.emulatorVersion);
    }
    emit launched();
}

void LaunchController::stopProcess() {
    // The process is stopped first. Should its end be reported during this call, gameEnded is sent
    // and the line below sends nothing.
    m_runner.stopProcess();
    noteGameStopped();
}

void LaunchController::noteGameStopped() {
    if (!m_playing) return;
    m_playing = false;
    emit gameStopped();
}

QString LaunchController::runRomFolder(EmulatorKind kind, const OptionSnapshot& o) const {
    // Where the emulator looked for the ROM files: the folder it was given,
    // else (SDLMAME) the existing folders of its own rompath.
    if (o.romsPathCheck && isRomsFolder(o.romsPath)) return o.romsPath;
    if (kind != EmulatorKind::Sdlmame) return {};
    auto known = m_translator.programOptions(o.executionPath);
    if (!known) return {};
    QStringList existing;
    const QStringList folders = configuredRomFolders(known->options.value(QStringLiteral("rompath")),
                                                     QFileInfo(o.executionPath).absolutePath());
    for (const QString& f : folders)
        if (QFileInfo(f).isDir()) existing << f;
    // With "/a" and "/b" configured and only "/b" present, the result is "/b"; with neither
    // present it is "/a; /b", so the text still names where the emulator looked.
    return (existing.isEmpty() ? folders : existing).join(QStringLiteral("; "));
}

void LaunchController::launchSelectedGame() {
    const QString set = m_selection.selectedSetName();
    if (set.isEmpty()) {
        m_platform.beep();
        return;
    }
    launchGame(set);
}

void LaunchController::openRomFile() {
    OpenPanelRequest r;
    r.canChooseFiles = true;
    r.canChooseDirectories = false;
    r.fileTypes = {QStringLiteral("zip")};
    const QStringList chosen = m_platform.runOpenPanel(r);
    // A cancelled panel returns an empty list and launches nothing.
    if (!chosen.isEmpty()) launchGame(chosen.first());
}

bool LaunchController::launchFile(const QString& path) {
    // An empty path counts as handled and never reaches the opener. A file the opener takes must
    // not be launched here as well.
    if (path.isEmpty() || (m_opensDocument && m_opensDocument(path))) return true;
    launchGame(path);
    return true;
}

void LaunchController::openFilesFromArguments(const QStringList& arguments) {
    for (const QString& arg : arguments) {
        // Words beginning with "-" are taken as options of the application, not as games.
        if (arg.isEmpty() || arg.startsWith(QLatin1Char('-'))) continue;
        const QFileInfo fi(arg);
        // An existing file is made absolute: "puckman.zip" given in /home becomes
        // "/home/puckman.zip". Anything else is passed on as written, so a plain set name can be
        // launched too.
        launchFile(fi.exists() ? fi.absoluteFilePath() : arg);
    }
}

void LaunchController::rememberRecentDocument(const QString& path) { m_platform.noteRecentDocument(path); }

}  // namespace vorlane
