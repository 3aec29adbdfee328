#include "emulator/emulator_task.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include "platform/files.h"

namespace vorlane {

// --- Utf8StreamDecoder -------------------------------------------------------

QString Utf8StreamDecoder::decode(QByteArrayView bytes) {
    if (bytes.isEmpty()) return {};
    m_tail += bytes.last(std::min<qsizetype>(bytes.size(), 3)).toByteArray();
    if (m_tail.size() > 3) m_tail = m_tail.right(3);
    return m_decoder.decode(bytes);
}

QString Utf8StreamDecoder::finish() {
    // Did the stream stop inside a multi-byte sequence? Look for the lead
    // byte of the last sequence among the last three bytes.
    QString rest;
    for (qsizetype i = m_tail.size() - 1; i >= 0; --i) {
        const auto b = static_cast<unsigned char>(m_tail[i]);
        if ((b & 0xC0) == 0x80) continue;  // continuation byte
        if (b >= 0xC2 && b <= 0xF4) {
            const qsizetype needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            if (m_tail.size() - i < needed) rest = QString(QChar::ReplacementCharacter);
        }
        break;
    }
    m_tail.clear();
    m_decoder.resetState();
    return rest;
}

// --- EmulatorTask ------------------------------------------------------------

EmulatorTask::EmulatorTask(LogSink* log, QObject* parent) : QObject(parent), m_log(log) {}

EmulatorTask::~EmulatorTask() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // The application is going away: the emulator gets a moment to save
        // its settings before it is killed.
        m_process->disconnect(this);
        m_process->terminate();
        if (!m_process->waitForFinished(2000)) {
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
    if (m_file) m_file->cancel();
}

qint64 EmulatorTask::pid() const { return m_process ? m_process->processId() : 0; }

bool EmulatorTask::isRunning() const { return m_process && m_process->state() != QProcess::NotRunning && !m_ended; }

bool EmulatorTask::start(const QString& program, const QStringList& arguments, const QString& workingDirectory) {
    m_file.reset();
    return startProcess(program, arguments, workingDirectory);
}

bool EmulatorTask::startExport(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                               const QString& path) {
    m_file = std::make_unique<AtomicFileWriter>(path);
    if (!m_file->open()) {
        m_error = m_file->errorString();
        m_file.reset();
        m_ended = true;
        return false;
    }
    return startProcess(program, arguments, workingDirectory);
}

bool EmulatorTask::startProcess(const QString& program, const QStringList& arguments, const QString& workingDirectory) {
    m_ended = m_stopped = m_handlingEnd = m_crashed = m_fileSaved = m_writeFailed = false;
    m_exitCode = 0;
    m_error.clear();
    m_head.clear();
    m_tail.clear();
    m_tailCut = false;
    m_decoder = Utf8StreamDecoder();

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setWorkingDirectory(workingDirectory);
    connect(m_process.get(), &QProcess::readyReadStandardOutput, this, &EmulatorTask::readOutput);
    // End of data is handled from the event loop, outside QProcess's own
    // signal emission, since handling it may wait for the process.
    connect(m_process.get(), &QProcess::readChannelFinished, this, &EmulatorTask::onEndOfData, Qt::QueuedConnection);
    connect(m_process.get(), &QProcess::finished, this, &EmulatorTask::onEndOfData, Qt::QueuedConnection);
    m_process->start(program, arguments);
    if (!m_process->waitForStarted()) {
        m_error = m_process->errorString();
        m_ended = true;
        if (m_file) {
            m_file->cancel();
            m_file.reset();
        }
        return false;
    }
    return true;
}

void EmulatorTask::readOutput() {
    if (m_process) consume(m_process->readAllStandardOutput());
}

void EmulatorTask::consume(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    if (m_file) {
        if (!m_writeFailed && !m_file->write(bytes)) m_writeFailed = true;
        return;
    }
    const QString text = m_decoder.decode(bytes);
    keep(text);
    if (m_log) m_log->appendText(text);
}

void EmulatorTask::keep(const QString& text) {
    qsizetype from = 0;
    if (m_head.size() < kKeptHead) {
        from = std::min(text.size(), kKeptHead - m_head.size());
        m_head += QStringView(text).left(from);
    }
    if (from >= text.size()) return;
    m_tail += QStringView(text).mid(from);
    if (m_tail.size() > 2 * kKeptTail) {
        m_tail.remove(0, m_tail.size() - kKeptTail);
        m_tailCut = true;
    }
}

QString EmulatorTask::capturedOutput() const {
    if (!m_tailCut && m_tail.size() <= kKeptTail) return m_head + m_tail;
    // Start the end part at a line.
    QStringView tail = QStringView(m_tail).right(kKeptTail);
    const qsizetype nl = tail.indexOf(QLatin1Char('\n'));
    if (nl >= 0) tail = tail.mid(nl + 1);
    return m_head + QLatin1Char('\n') + tail.toString();
}

void EmulatorTask::waitForExit(int ms) {
    if (!m_process || m_process->state() == QProcess::NotRunning) return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished may have come before the loop ran.
    if (m_process->state() != QProcess::NotRunning) m_process->waitForFinished(0);
}

void EmulatorTask::onEndOfData() {
    if (m_handlingEnd || m_ended || m_stopped || !m_process) return;
    m_handlingEnd = true;
    if (m_process->state() != QProcess::NotRunning) {
        // The output closed; a process on its way out gets a moment to end
        // by itself before it is asked to terminate.
        waitForExit(500);
        if (m_process->state() != QProcess::NotRunning) terminateOrKill();
    }
    drainAndFinish();
    emit ended(m_exitCode, m_crashed);
}

void EmulatorTask::terminateOrKill() {
    m_process->terminate();
    // Output still arrives while waiting, so a flooding process cannot
    // fill memory; after the bounded wait it is killed.
    waitForExit(m_drainMs);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

void EmulatorTask::drainAndFinish() {
    consume(m_process->readAllStandardOutput());
    if (!m_file && m_log) {
        const QString rest = m_decoder.finish();
        keep(rest);
        if (!rest.isEmpty()) m_log->appendText(rest);
    }
    m_crashed = m_process->exitStatus() == QProcess::CrashExit;
    m_exitCode = m_process->exitCode();
    m_ended = true;
    m_process->disconnect(this);
    if (m_file) finishExport();
}

void EmulatorTask::finishExport() {
    // A run cut short by a signal, or a write that failed, would leave an
    // incomplete list: keep the old file instead.
    if (m_crashed || m_writeFailed) {
        if (m_writeFailed) m_error = m_file->errorString();
        else
            m_error = QCoreApplication::translate("vorlane::EmulatorTask", "The emulator was stopped by signal %1.")
                          .arg(m_exitCode);
        m_file->cancel();
        m_fileSaved = false;
    } else {
        m_fileSaved = m_file->commit();
        if (!m_fileSaved) m_error = m_file->errorString();
    }
    m_file.reset();
}

void EmulatorTask::stopProcess() {
    if (!m_process || m_ended) return;
    m_stopped = true;
    if (m_process->state() != QProcess::NotRunning) terminateOrKill();
    drainAndFinish();
}

bool EmulatorTask::waitUntilEnded() {
    if (!m_process || m_ended) return m_ended;
    QEventLoop loop;
    connect(this, &EmulatorTask::ended, &loop, &QEventLoop::quit);
    while (!m_ended && !m_stopped) { loop.exec(QEventLoop::ExcludeUserInputEvents); }
    return m_ended;
}

}  // namespace vorlane
