#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C, a closed terminal)
// as requests to quit. The handler only writes the signal's number into a
// pipe, which is safe inside a signal handler; a socket notifier reads it in
// the event loop, where the request can be acted on. Each handler runs once:
// the same signal again, while the quit is under way, ends the program at
// once by the default action. A signal that was ignored when the program
// started (`nohup`, a background job) stays ignored.

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace vorlane {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object at a time.
    explicit QuitSignals(QObject* parent = nullptr);
    // Puts the earlier handling back.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The first signal read so far, 0 when none: a signal that came before
    // anything listened to quitRequested.
    int received() const { return m_received; }
    // "SIGTERM", "SIGINT", "SIGHUP"; "signal N" for any other.
    static QString signalName(int signal);

signals:
    void quitRequested(int signal);

private:
    void readPipe();
    QSocketNotifier* m_notifier = nullptr;
    int m_received = 0;
};

}  // namespace vorlane
