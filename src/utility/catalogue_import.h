#pragma once
// Importing the catalogue from the installed emulator: runs the SDLMAME
// program's -listxml with its output going straight into a temporary file
// (nothing of the 270 MB passes through this process while it runs; a timer
// a few times a second reads what was added to report bytes and the growing
// record count; cancellable), then builds the catalogue from it with the
// Japanese list when one is given. An emulator
// that prints nothing for noOutputTimeout(), prints more than maxListBytes()
// or is not done within totalTimeout() is stopped and the import fails.
//
// The emulator runs in a process group of its own, which is ended as a
// whole (a script's children with it) when it is stopped, and it gets a
// parent-death signal: it never outlives this process, however that ends.
// Temporary lists left by an import that was killed are removed when the
// next one starts.
//
// Asynchronous use (the utility window): connect to progress()/finished()
// and call start(). Blocking use (vorlane-tool): runBlocking() spins a local
// event loop until the import ends.

#include "utility/catalogue_builder.h"

#include <QCoreApplication>
#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>

class QFile;
class QTemporaryFile;
class QTimer;

namespace vorlane {

class Platform;
class SettingsStore;

namespace ImportText {
inline constexpr const char* kImporting = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Now importing...");
// "Now importing...  ( %1 MB read, %2 games )"
QString progress(qint64 bytesRead, qint64 records);
inline constexpr const char* kEmulatorNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "The SDLMAME program is not found.");
// "The SDLMAME program could not be started - REASON"
QString startError(const QString& reason);
// "The SDLMAME program ended with status N."
QString exitError(int status);
// "The SDLMAME program printed nothing for N seconds and was stopped."
QString silentError(int seconds);
// "The SDLMAME program printed more than N MB, far more than any game list, and was stopped."
QString tooMuchError(qint64 bytes);
// "The SDLMAME program did not finish within N seconds and was stopped."
QString tooLongError(int seconds);
inline constexpr const char* kCancelled = QT_TRANSLATE_NOOP("vorlane::UtilityText", "The import was cancelled.");
}  // namespace ImportText

class CatalogueImport : public QObject {
    Q_OBJECT
public:
    // The build's log lines go to `platform`'s system log.
    explicit CatalogueImport(Platform& platform, QObject* parent = nullptr);
    ~CatalogueImport() override;

    // The program to run; "" = installedEmulator().
    void setEmulator(const QString& program) { m_emulator = program; }
    // mame32jp.lst; "" = no list (every titlejp is the title).
    void setJapaneseList(const QString& path) { m_japanese = path; }

    // The stored "ExecutionPath" of `settings` when set, else installedEmulator().
    static QString defaultEmulator(const SettingsStore& settings);
    // `mame` found on PATH, else /usr/games/mame.
    static QString installedEmulator();

    // How long the emulator may print nothing before it is stopped (60 s).
    void setNoOutputTimeout(int ms) { m_noOutputTimeout = ms; }
    int noOutputTimeout() const { return m_noOutputTimeout; }
    // How long the whole run of the emulator may take (10 minutes; the real
    // -listxml takes a few seconds), output or not.
    void setTotalTimeout(int ms) { m_totalTimeout = ms; }
    int totalTimeout() const { return m_totalTimeout; }
    // The most the emulator may print (InputLimit::listxml, about four times
    // the largest real list, and all the builder reads). The file-size limit
    // of the emulator's process holds it there.
    void setMaxListBytes(qint64 bytes) { m_maxListBytes = bytes; }
    qint64 maxListBytes() const { return m_maxListBytes; }

    // For vorlane-tool: SIGTERM, SIGINT, SIGHUP and SIGQUIT end the running
    // import's emulator group before they end this process as usual.
    static void endEmulatorOnTerminationSignals();

    // The temporary lists of imports whose process is gone, in `folder`
    // (QDir::tempPath() when empty); returns how many were removed.
    static int removeStaleLists(const QString& folder = {});

    bool isRunning() const { return m_running; }
    void start();
    void cancel();
    // Starts and waits (local event loop); returns result().
    CatalogueBuildResult runBlocking();
    const CatalogueBuildResult& result() const { return m_result; }

    static constexpr int kProgressIntervalMs = 150;

signals:
    // While the emulator prints (every kProgressIntervalMs): bytes written
    // so far and records seen so far.
    void progress(qint64 bytesRead, qint64 records);
    // Once per start(); result().ok() tells success, statusText the line.
    void finished();

private:
    // Reads what the emulator added to the list since the last call.
    void readNewOutput();
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void onProcessError(QProcess::ProcessError error);
    void finish(CatalogueBuildResult result);
    void countRecords(const char* data, qsizetype size);
    // Ends the emulator and everything it started (its process group).
    void stopEmulator();

    Platform& m_platform;
    QString m_emulator;
    QString m_japanese;
    QProcess* m_process = nullptr;
    QTimer* m_silence = nullptr;  // owned by m_process
    int m_noOutputTimeout = 60000;
    int m_totalTimeout = 600000;
    qint64 m_maxListBytes;
    QTimer* m_deadline = nullptr;  // owned by m_process
    qint64 m_group = 0;            // the emulator's process group, once started
    bool m_silent = false;
    bool m_tooLong = false;
    bool m_tooMuch = false;
    std::unique_ptr<QTemporaryFile> m_temp;
    QString m_list;                   // the temporary list, by this process's handle
    std::unique_ptr<QFile> m_reader;  // the temporary list, read as it grows
    QTimer* m_timer = nullptr;        // progress ticks; owned by m_process
    CatalogueBuildResult m_result;
    QByteArray m_carry;   // the unfinished last line of the output
    QByteArray m_stderr;  // the first few KB of the emulator's error output
    qint64 m_bytes = 0;
    qint64 m_records = 0;
    bool m_running = false;
    bool m_cancelled = false;
};

}  // namespace vorlane
