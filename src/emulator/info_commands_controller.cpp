/*
 * Runs SDLMAME's information commands and list exports one at a time and reports on them in the
 * log. Both take much the same path: refuse while the shared runner is busy, check the program,
 * read the stored choice, translate its option for that program, then start a task and wait for
 * its end. The menu's single commands store their position first and then take the path of Run
 * Command, so the settings are the one place the choice is read from.
 */
#include "emulator/info_commands_controller.h"

#include "catalogue/current_selection.h"
#include "emulator/emulator_log.h"
#include "emulator/emulator_paths.h"
#include "emulator/emulator_runner.h"
#include "emulator/emulator_task.h"
#include "emulator/option_translation.h"
#include "emulator/path_choice.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QFileInfo>
#include <QMenu>

namespace vorlane {

namespace {

// Keeps translator messages on lines of their own: "a" becomes "a\n", while "a\n" is left as it
// is.
QString ensureNewline(const QString& line) {
    return line.endsWith(QLatin1Char('\n')) ? line : line + QLatin1Char('\n');
}

}  // namespace

InfoCommandsController::InfoCommandsController(SettingsStore& settings, const CurrentSelection& selection,
                                               EmulatorLog& log, EmulatorRunner& runner, OptionTranslator& translator,
                                               Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform), m_translator(translator), m_selection(selection),
      m_log(log), m_runner(runner) {
    // The menu has no parent widget, so the unique_ptr alone owns it.
    m_commandsMenu = std::make_unique<QMenu>(tr("Commands"));
    m_commandsMenu->addAction(tr("Run Command"), this, [this] { runCommand(); });
    m_commandsMenu->addAction(tr("Export List…"), this, [this] { exportList(); });
    m_commandsMenu->addSeparator();
    const std::pair<const char*, InfoCommand> commands[] = {{QT_TR_NOOP("Verify ROMs"), InfoCommand::VerifyRoms},
                                                            {QT_TR_NOOP("Verify Samples"), InfoCommand::VerifySamples},
                                                            {QT_TR_NOOP("List ROMs"), InfoCommand::ListRoms},
                                                            {QT_TR_NOOP("List Samples"), InfoCommand::ListSamples},
                                                            {QT_TR_NOOP("List Clones"), InfoCommand::ListClones},
                                                            {QT_TR_NOOP("Show Usage"), InfoCommand::ShowUsage}};
    // The items appear in the table's order, not in that of the enum's numbers. The init capture
    // copies the command because the lambda outlives this loop and its array.
    for (const auto& [title, command] : commands)
        m_commandsMenu->addAction(tr(title), this, [this, c = command] { runInfoCommand(c); });
}

// Defaulted here because the header only forward-declares QMenu, and unique_ptr needs the complete
// type to delete it.
InfoCommandsController::~InfoCommandsController() = default;

QString InfoCommandsController::usableProgram() {
    QString program = m_settings.stringOrInitial(Key::executionPath);
    const EmulatorAlert alert = emulatorCheckAlert(EmulatorKind::Sdlmame, program);
    if (alert == EmulatorAlert::None) return program;
    // "Select" chooses the program; the command is given again by the user.
    showEmulatorAlert(alert, m_settings, m_platform);
    return {};
}

void InfoCommandsController::runCommand() {
    // The runner is shared with the game launches, so a running game also blocks a command; it is
    // not stopped for one.
    if (m_runner.isWaiting() || m_runner.isRunning()) {
        m_platform.beep();
        return;
    }
    const QString program = usableProgram();
    if (program.isEmpty()) return;
    const QString set = m_selection.selectedSetName();
    const int index = m_settings.indexOrInitial(Key::commandoption);
    // An empty option covers both a separator and a stored position out of range, so neither gets
    // as far as the log or the runner.
    if (commandOption(index).isEmpty() || (commandNeedsGame(index) && set.isEmpty())) {
        m_platform.beep();
        return;
    }
    const QString romident = romidentArchivePath(set, m_settings.boolOrInitial(Key::romsPathCheckButton),
                                                 m_settings.stringOrInitial(Key::romsPath), program);
    const QStringList arguments = commandArguments(index, set, romident);

    // Sent only after the checks, so the returns above need no matching false. Each way out below
    // has to send it, or listeners stay busy.
    emit busyChanged(true);
    m_log.replaceText(commandLogLine(index, commandItems().value(index), set));
    m_log.redrawNow();
    const TranslatedArguments translated = m_translator.translate(program, arguments);
    for (const QString& line : translated.logLines) m_log.appendText(ensureNewline(line));
    if (!translated.refusedCommand.isEmpty()) {
        // Without its command the program would start the game instead.
        m_platform.beep();
        m_log.bringToFront();
        emit busyChanged(false);
        return;
    }

    // Commands and game launches pass true here; the export, whose list goes to a file, passes
    // false.
    EmulatorTask* task = m_runner.newTask(true);
    if (task->start(program, translated.arguments, QFileInfo(program).absolutePath())) m_runner.waitUntilEnded();
    else m_log.appendText(QStringLiteral("The emulator could not be started: %1\n").arg(task->errorString()));
    m_platform.playSound(QStringLiteral("Pop"));
    m_log.bringToFront();
    emit busyChanged(false);
}

void InfoCommandsController::exportList() {
    if (m_runner.isWaiting() || m_runner.isRunning()) {
        m_platform.beep();
        return;
    }
    // Sent before the program check because its alert and the save panel already belong to the
    // export. From here on each return must send false first.
    emit exportRunningChanged(true);
    const QString program = usableProgram();
    if (program.isEmpty()) {
        emit exportRunningChanged(false);
        return;
    }
    const int index = m_settings.indexOrInitial(Key::commandexport);
    const QString option = exportOption(index);
    if (option.isEmpty()) {
        m_platform.beep();
        emit exportRunningChanged(false);
        return;
    }
    const QString path =
        m_platform.runSavePanel({.title = exportPanelTitle(index), .defaultFileName = exportFileName(index)});
    // Without a path the export ends before the log is replaced, so the previous log text stays.
    if (path.isEmpty()) {
        emit exportRunningChanged(false);
        return;
    }
    const TranslatedArguments translated = m_translator.translate(program, {option});

    emit busyChanged(true);
    m_log.replaceText(exportLogLine(exportItems().value(index)));
    m_log.redrawNow();
    for (const QString& line : translated.logLines) m_log.appendText(ensureNewline(line));
    if (!translated.refusedCommand.isEmpty()) {
        m_platform.beep();
        m_log.bringToFront();
        emit busyChanged(false);
        emit exportRunningChanged(false);
        return;
    }

    EmulatorTask* task = m_runner.newTask(false);
    // Stays false both when the program cannot be started and when it ends without the file saved,
    // so one message serves both. The task is asked again after the wait and must outlive its
    // process.
    bool saved = false;
    if (task->startExport(program, translated.arguments, QFileInfo(program).absolutePath(), path)) {
        m_runner.waitUntilEnded();
        saved = task->fileSaved();
    }
    m_platform.playSound(QStringLiteral("Pop"));
    m_log.bringToFront();
    m_log.appendText(saved ? QString::fromLatin1(kExportCompleted)
                           : QStringLiteral("File save was not completed: %1\n").arg(task->errorString()));
    emit busyChanged(false);
    emit exportRunningChanged(false);
}

void InfoCommandsController::runInfoCommand(InfoCommand command) {
    if (command == InfoCommand::None) return;
    const int position = int(command);
    // The enum's numbers are positions in commandItems(). With 17 items the last position would be
    // 16, so VerifyRoms (17) would beep and leave the stored choice alone.
    if (position >= commandItems().size()) {
        m_platform.beep();
        return;
    }
    // Stored before the run, so the preferences' choice changes even if runCommand() then only
    // beeps.
    m_settings.setFloat(Key::commandoption, double(position));
    runCommand();
}

}  // namespace vorlane
