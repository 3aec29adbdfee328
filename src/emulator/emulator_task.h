#pragma once
// The current emulator process (currentTask): a game launch or an
// information command. Standard output and standard error are merged into
// one channel; every chunk is decoded as UTF-8 — leniently, so a chunk that
// is not valid UTF-8 still shows with replacement characters, and a
// multi-byte sequence split across two chunks decodes whole — and appended
// to the log in the order it arrives.
//
// At end of data the process is stopped and drained and ended() reports its
// exit status. stopProcess() asks a running process to terminate, waits at
// most drainTimeout() for it to end while still taking its output, kills it
// when it has not, and appends what was left in the pipe; a process stopped
// that way reports nothing.
//
// An export run writes the output into a file instead, through AtomicFileWriter:
// the target is replaced only when the process has ended normally.

#include "platform/log_sink.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <memory>

namespace vorlane {
class AtomicFileWriter;

// Decodes a byte stream that arrives in pieces. Invalid bytes become U+FFFD;
// a sequence cut at the end of one piece is completed by the next.
class Utf8StreamDecoder {
public:
    QString decode(QByteArrayView bytes);
    // At the end of the stream: U+FFFD when it stopped inside a sequence.
    QString finish();

private:
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QByteArray m_tail;  // the last bytes seen (at most 3)
};

class EmulatorTask : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultDrainMs = 5000;

    explicit EmulatorTask(LogSink* log, QObject* parent = nullptr);
    ~EmulatorTask() override;

    // Starts `program` with `arguments` in `workingDirectory`, output to the
    // log. False when it could not be started (errorString() says why).
    bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory);
    // Same, output into the file `path` (created or replaced when the
    // process has ended normally).
    bool startExport(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                     const QString& path);

    bool isRunning() const;
    // Terminate, bounded drain, kill; appends the rest of the output. No
    // ended() for a process stopped this way.
    void stopProcess();
    // Waits for ended() (or a failed start) while the event loop keeps
    // delivering output but no user input. True when the process ended.
    bool waitUntilEnded();

    bool hasEnded() const { return m_ended; }
    int exitCode() const { return m_exitCode; }  // the signal number after a crash
    bool crashed() const { return m_crashed; }   // ended by a signal
    QString errorString() const { return m_error; }
    // For an export: whether the file was written.
    bool fileSaved() const { return m_fileSaved; }
    qint64 pid() const;

    // What the run printed, for telling why it failed: the beginning and the
    // end of the output (at most kKeptHead + kKeptTail characters).
    QString capturedOutput() const;
    static constexpr qsizetype kKeptHead = qsizetype(256) * 1024;
    static constexpr qsizetype kKeptTail = qsizetype(32) * 1024;

    int drainTimeout() const { return m_drainMs; }
    void setDrainTimeout(int ms) { m_drainMs = ms; }

signals:
    // End of data handled: the process has ended and its output is in the log.
    void ended(int exitCode, bool crashed);

private:
    bool startProcess(const QString& program, const QStringList& arguments, const QString& workingDirectory);
    void readOutput();
    void consume(const QByteArray& bytes);
    void keep(const QString& text);
    void onEndOfData();
    void waitForExit(int ms);
    // Asks the running process to terminate and kills it when it has not
    // ended within the drain time.
    void terminateOrKill();
    void drainAndFinish();
    void finishExport();

    LogSink* m_log;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<AtomicFileWriter> m_file;
    Utf8StreamDecoder m_decoder;
    int m_drainMs = kDefaultDrainMs;
    bool m_ended = false;
    bool m_stopped = false;
    bool m_handlingEnd = false;
    bool m_crashed = false;
    bool m_fileSaved = false;
    bool m_writeFailed = false;
    int m_exitCode = 0;
    QString m_error;
    QString m_head;
    QString m_tail;
    bool m_tailCut = false;
};

}  // namespace vorlane
