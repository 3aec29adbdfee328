#pragma once
// The one emulator process at a time that launches and the information
// commands share: a new task replaces the previous one, with its output
// going into the log; a run with an examined exit raises the exit-status
// alert when it fails, giving the cause the emulator printed.

#include <QObject>
#include <QString>
#include <memory>

namespace vorlane {

class EmulatorLog;
class EmulatorTask;
class Platform;

class EmulatorRunner : public QObject {
    Q_OBJECT
public:
    EmulatorRunner(EmulatorLog& log, Platform& platform, QObject* parent = nullptr);
    ~EmulatorRunner() override;

    EmulatorTask* currentTask() const { return m_task.get(); }
    // Whether the current task is running.
    bool isRunning() const;
    // Whether an information command is waiting for its run to end (then
    // nothing else may start).
    bool isWaiting() const { return m_waiting; }

    // A new task writing into the log; the previous one is dropped. With
    // `examineExit` a failing exit raises the exit-status alert (an export's
    // status is not examined: the file holds what it printed).
    EmulatorTask* newTask(bool examineExit);
    // Waits until the current task has ended, output still arriving.
    void waitUntilEnded();
    // Stops the current task, its remaining output kept, and drops it.
    void stopAndDrop();
    void stopProcess();

    // Where the current launch's emulator looks for the ROM files, for the
    // cause the exit-status alert gives.
    void setRunRomFolder(const QString& folder) { m_runRomFolder = folder; }
    // "Problem generation in MAME." with the exit status; "Log" brings the
    // log window to the front.
    void showExitStatusAlert(const QString& status);

signals:
    // The current process has ended and its output is in the log.
    void taskEnded(int exitCode, bool crashed);

private:
    void reportTaskEnd(int exitCode, bool crashed);

    EmulatorLog& m_log;
    Platform& m_platform;
    std::unique_ptr<EmulatorTask> m_task;
    bool m_waiting = false;
    QString m_runRomFolder;
    QString m_failureCause;  // the informative text of the exit-status alert being shown
};

}  // namespace vorlane
