/*
 * Holds at most one emulator task and passes its end on as taskEnded. newTask only creates and
 * connects the task; starting it is left to the caller, who may then wait for it or cut it short.
 * An examined run goes through reportTaskEnd, which logs a signal and shows the alert before it
 * emits taskEnded.
 */
#include "emulator/emulator_runner.h"

#include "emulator/emulator_log.h"
#include "emulator/emulator_task.h"
#include "emulator/launch_failure.h"
#include "platform/platform.h"

namespace vorlane {

EmulatorRunner::EmulatorRunner(EmulatorLog& log, Platform& platform, QObject* parent)
    : QObject(parent), m_log(log), m_platform(platform) {}

EmulatorRunner::~EmulatorRunner() = default;

bool EmulatorRunner::isRunning() const { return m_task && m_task->isRunning(); }

EmulatorTask* EmulatorRunner::newTask(bool examineExit) {
    // The assignment destroys the previous task, so a pointer from an earlier call is invalid from
    // here on.
    m_task = std::make_unique<EmulatorTask>(&m_log);
    if (examineExit) connect(m_task.get(), &EmulatorTask::ended, this, &EmulatorRunner::reportTaskEnd);
    else connect(m_task.get(), &EmulatorTask::ended, this, &EmulatorRunner::taskEnded);
    return m_task.get();
}

void EmulatorRunner::waitUntilEnded() {
    if (!m_task) return;
    m_waiting = true;
    m_task->waitUntilEnded();
    m_waiting = false;
}

void EmulatorRunner::stopAndDrop() {
    if (!m_task) return;
    // Stopping first drains the remaining output; the task's destructor alone would end the
    // process without reading it.
    m_task->stopProcess();
    m_task.reset();
}

void EmulatorRunner::stopProcess() {
    if (m_task) m_task->stopProcess();
}

void EmulatorRunner::reportTaskEnd(int exitCode, bool crashed) {
    if (crashed) m_log.appendText(QStringLiteral("\nThe emulator was stopped by signal %1.\n").arg(exitCode));
    // Kept only while the alert is up, so a later direct showExitStatusAlert call gives no cause
    // from this run.
    m_failureCause = exitCode != 0 && m_task ? launchFailureCause(m_task->capturedOutput(), m_runRomFolder) : QString();
    if (exitCode != 0) showExitStatusAlert(QString::number(exitCode));
    m_failureCause.clear();
    emit taskEnded(exitCode, crashed);
}

void EmulatorRunner::showExitStatusAlert(const QString& status) {
    m_platform.beep();
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = tr("Problem generation in MAME.\nterminationStatus %1").arg(status);
    // What the emulator said went wrong, then the pointer to the whole log.
    r.informative = tr("Please refer to 'Log' for details.");
    if (!m_failureCause.isEmpty()) r.informative = m_failureCause + QStringLiteral("\n\n") + r.informative;
    r.buttons = {okButtonTitle(), tr("Log")};
    if (m_platform.runAlert(r) == 1) m_log.bringToFront();
}

}  // namespace vorlane
