#include "utility/catalogue_import.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace vorlane {

namespace ImportText {
QString progress(qint64 bytesRead, qint64 records) {
    return QCoreApplication::translate("vorlane::UtilityText", "Now importing...  ( %1 MB read, %2 games )")
        .arg(QString::number(double(bytesRead) / (1024.0 * 1024.0), 'f', 1))
        .arg(records);
}
QString startError(const QString& reason) {
    return QCoreApplication::translate("vorlane::UtilityText", "The SDLMAME program could not be started - %1")
        .arg(reason);
}
QString exitError(int status) {
    return QCoreApplication::translate("vorlane::UtilityText", "The SDLMAME program ended with status %1.").arg(status);
}
QString silentError(int seconds) {
    return QCoreApplication::translate("vorlane::UtilityText",
                                       "The SDLMAME program printed nothing for %1 seconds and was stopped.")
        .arg(seconds);
}
QString tooMuchError(qint64 bytes) {
    return QCoreApplication::translate(
               "vorlane::UtilityText",
               "The SDLMAME program printed more than %1 MB, far more than any game list, and was stopped.")
        .arg(bytes >> 20);
}
QString tooLongError(int seconds) {
    return QCoreApplication::translate("vorlane::UtilityText",
                                       "The SDLMAME program did not finish within %1 seconds and was stopped.")
        .arg(seconds);
}
}  // namespace ImportText

namespace {

// The process group of the emulator of the import now running, for the
// termination signals' handler (one import runs at a time in the tool).
std::atomic<qint64> g_runningGroup{0};

void endGroupAndThisProcess(int signal) {
    const qint64 group = g_runningGroup.load();
    if (group > 0) ::kill(pid_t(-group), SIGKILL);
    ::signal(signal, SIG_DFL);
    ::raise(signal);  // delivered when the handler returns
}

void terminationSignals(sigset_t* set) {
    sigemptyset(set);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaddset(set, signal);
}

// "vorlane-listxml-<pid>-XXXXXX.xml": the pid tells whether its import is gone.
const QLatin1String kListPrefix("vorlane-listxml-");
}  // namespace

CatalogueImport::CatalogueImport(Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform), m_maxListBytes(InputLimit::listxml) {}

void CatalogueImport::endEmulatorOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = endGroupAndThisProcess;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) ::sigaction(signal, &action, nullptr);
}

void CatalogueImport::stopEmulator() {
    if (!m_process) return;
    if (m_group > 0) ::kill(pid_t(-m_group), SIGKILL);
    m_process->kill();
}

int CatalogueImport::removeStaleLists(const QString& folder) {
    const QDir dir(folder.isEmpty() ? QDir::tempPath() : folder);
    int removed = 0;
    const QFileInfoList lists =
        dir.entryInfoList({kListPrefix + QLatin1String("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : lists) {
        if (f.isSymLink()) continue;
        const QString rest = f.fileName().mid(kListPrefix.size());
        bool numbered = false;
        const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&numbered);
        bool stale;
        if (numbered && pid > 0 && rest.contains(QLatin1Char('-')))
            stale = pid != qint64(::getpid()) && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        else  // an older name without the pid: stale once nobody writes to it
            stale = f.lastModified().secsTo(QDateTime::currentDateTime()) > 600;
        if (stale && QFile::remove(f.absoluteFilePath())) ++removed;
    }
    return removed;
}

CatalogueImport::~CatalogueImport() {
    if (m_process) {
        m_process->disconnect(this);
        stopEmulator();
        m_process->waitForFinished(2000);
        if (g_runningGroup.load() == m_group) g_runningGroup.store(0);
    }
}

QString CatalogueImport::defaultEmulator(const SettingsStore& settings) {
    QString stored = settings.storedString(Key::executionPath);
    if (!stored.isEmpty()) return stored;
    return installedEmulator();
}

QString CatalogueImport::installedEmulator() {
    QString onPath = QStandardPaths::findExecutable(QStringLiteral("mame"));
    if (!onPath.isEmpty()) return onPath;
    return QStringLiteral("/usr/games/mame");
}

void CatalogueImport::start() {
    if (m_running) return;
    m_result = {};
    m_carry.clear();
    m_stderr.clear();
    m_bytes = m_records = 0;
    m_cancelled = m_silent = m_tooLong = m_tooMuch = false;
    m_group = 0;

    const QString program = m_emulator.isEmpty() ? installedEmulator() : m_emulator;
    const QFileInfo info(program);
    if (!info.exists() || info.isDir()) {
        CatalogueBuildResult r;
        r.status = CatalogueBuildResult::Status::ProcessError;
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", ImportText::kEmulatorNotFound);
        m_running = true;
        finish(r);
        return;
    }
    if (!m_japanese.isEmpty() && !QFileInfo::exists(m_japanese)) {
        CatalogueBuildResult r;
        r.status = CatalogueBuildResult::Status::Mame32jpMissing;
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", BuilderText::kMame32jpNotFound);
        m_running = true;
        finish(r);
        return;
    }

    removeStaleLists();
    m_temp = std::make_unique<QTemporaryFile>(QDir::tempPath() + QLatin1Char('/') + kListPrefix +
                                              QString::number(qint64(::getpid())) + QStringLiteral("-XXXXXX.xml"));
    if (!m_temp->open()) {
        CatalogueBuildResult r;
        r.status = CatalogueBuildResult::Status::ProcessError;
        r.statusText = BuilderText::writeError(m_temp->fileName(), m_temp->errorString());
        m_running = true;
        finish(r);
        return;
    }

    // The emulator writes the list straight into the file, which it gets
    // through this process's handle: asking for the file name would give the
    // unnamed temporary file (O_TMPFILE) a name, and a kill would leave it
    // behind. It is read back as it grows through a handle of its own.
    const QString byHandle = QStringLiteral("/proc/self/fd/%1").arg(m_temp->handle());
    m_list = QFileInfo::exists(byHandle) ? byHandle : m_temp->fileName();
    m_reader = std::make_unique<QFile>(m_list);
    if (!m_reader->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        CatalogueBuildResult r;
        r.status = CatalogueBuildResult::Status::ProcessError;
        r.statusText = BuilderText::writeError(m_list, m_reader->errorString());
        m_running = true;
        finish(r);
        return;
    }

    m_running = true;
    m_process = new QProcess(this);
    // The file that was checked: a name without a folder is the one in the
    // current folder, never a search of PATH.
    m_process->setProgram(info.absoluteFilePath());
    m_process->setArguments({QStringLiteral("-listxml")});
    // The emulator finds its own files beside it (ini, hash).
    m_process->setWorkingDirectory(info.absolutePath());
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(m_list, QIODevice::Truncate);
    // In the child, before the emulator starts: a process group of its own;
    // SIGKILL when this process ends (a check after the request covers an
    // end just before it); no file larger than the cap (SIGXFSZ ends the
    // emulator there), and no core file of it.
    const pid_t parent = ::getpid();
    const rlim_t fileCap = rlim_t(m_maxListBytes) + 1;
    m_process->setChildProcessModifier([parent, fileCap] {
        // The parent blocks the termination signals around the start; the
        // emulator gets them back.
        sigset_t termination;
        terminationSignals(&termination);
        ::pthread_sigmask(SIG_UNBLOCK, &termination, nullptr);
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        const struct rlimit file { fileCap, fileCap };
        ::setrlimit(RLIMIT_FSIZE, &file);
        const struct rlimit core { 0, 0 };
        ::setrlimit(RLIMIT_CORE, &core);
    });
    m_timer = new QTimer(m_process);
    m_timer->setInterval(kProgressIntervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        const qint64 before = m_bytes;
        readNewOutput();
        if (m_bytes > m_maxListBytes && !m_tooMuch) {
            m_tooMuch = true;
            stopEmulator();
        }
        if (m_bytes > before && m_silence && !m_silent) m_silence->start();
        emit progress(m_bytes, m_records);
    });
    connect(m_process, &QProcess::started, m_timer, qOverload<>(&QTimer::start));
    // Any output restarts the silence timer; when it runs out the emulator is stopped.
    m_silence = new QTimer(m_process);
    m_silence->setSingleShot(true);
    m_silence->setInterval(m_noOutputTimeout);
    connect(m_silence, &QTimer::timeout, this, [this] {
        if (!m_process) return;
        m_silent = true;
        stopEmulator();
    });
    connect(m_process, &QProcess::started, m_silence, qOverload<>(&QTimer::start));
    // Output now and then keeps the silence timer going: the whole run has
    // a limit of its own.
    m_deadline = new QTimer(m_process);
    m_deadline->setSingleShot(true);
    m_deadline->setInterval(m_totalTimeout);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        if (!m_process) return;
        m_tooLong = true;
        stopEmulator();
    });
    connect(m_process, &QProcess::started, m_deadline, qOverload<>(&QTimer::start));
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        m_silence->start();
        const QByteArray e = m_process->readAllStandardError();
        if (m_stderr.size() < 4096) m_stderr += e.left(4096 - m_stderr.size());
    });
    connect(m_process, &QProcess::finished, this, &CatalogueImport::onProcessFinished);
    connect(m_process, &QProcess::errorOccurred, this, &CatalogueImport::onProcessError);
    // A termination signal that comes while the emulator is being started
    // waits until its group is known, so the handler can end the group (the
    // emulator may run and start children of its own before start() returns).
    sigset_t termination, previous;
    terminationSignals(&termination);
    ::pthread_sigmask(SIG_BLOCK, &termination, &previous);
    m_process->start();
    // Known at once, before the event loop tells of the start.
    if (m_process && m_process->processId() > 0) {
        m_group = m_process->processId();
        g_runningGroup.store(m_group);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void CatalogueImport::cancel() {
    if (!m_running || !m_process) return;
    m_cancelled = true;
    stopEmulator();
}

void CatalogueImport::countRecords(const char* data, qsizetype size) {
    // The emulator writes each start tag on a line of its own; count whole
    // lines only and keep the unfinished last one for the next chunk.
    auto countLine = [this](std::string_view line) {
        size_t at = line.find("<machine ");
        size_t open = 9;
        if (at == std::string_view::npos) {
            at = line.find("<game ");
            open = 6;
        }
        if (at == std::string_view::npos) return;
        std::string_view tag = line.substr(at + open);
        tag = tag.substr(0, tag.find('>'));
        if (tag.find(" runnable=\"no\"") == std::string_view::npos) ++m_records;
    };
    std::string_view chunk(data, size_t(size));
    size_t nl = chunk.find('\n');
    if (nl == std::string_view::npos) {
        if (m_carry.size() < (1 << 20)) m_carry.append(data, size);
        return;
    }
    if (!m_carry.isEmpty()) {
        m_carry.append(data, qsizetype(nl));
        countLine(std::string_view(m_carry.constData(), size_t(m_carry.size())));
        m_carry.clear();
    } else {
        countLine(chunk.substr(0, nl));
    }
    size_t pos = nl + 1;
    while (pos < chunk.size()) {
        size_t next = chunk.find('\n', pos);
        if (next == std::string_view::npos) {
            m_carry.append(data + pos, qsizetype(chunk.size() - pos));
            break;
        }
        countLine(chunk.substr(pos, next - pos));
        pos = next + 1;
    }
}

void CatalogueImport::readNewOutput() {
    if (!m_reader) return;
    // Large reads from the page cache; a few per second.
    QByteArray buffer(4 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = m_reader->read(buffer.data(), buffer.size());
        if (n <= 0) break;
        m_bytes += n;
        countRecords(buffer.constData(), qsizetype(n));
    }
}

void CatalogueImport::onProcessError(QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // the others end in finished()
    CatalogueBuildResult r;
    r.status = CatalogueBuildResult::Status::ProcessError;
    r.statusText = ImportText::startError(m_process->errorString());
    finish(r);
}

void CatalogueImport::onProcessFinished(int exitCode, QProcess::ExitStatus status) {
    if (m_silence) m_silence->stop();
    if (m_timer) m_timer->stop();
    if (m_deadline) m_deadline->stop();
    // What the emulator started and left running ends with it (the group
    // outlives its first process while any of them runs, so the number
    // still names it).
    if (m_group > 0) ::kill(pid_t(-m_group), SIGKILL);
    readNewOutput();  // the rest of the list
    if (m_bytes > m_maxListBytes) m_tooMuch = true;
    if (!m_cancelled) emit progress(m_bytes, m_records);
    CatalogueBuildResult r;
    const QString errText = QString::fromLocal8Bit(m_stderr).trimmed();
    if (m_cancelled) {
        r.status = CatalogueBuildResult::Status::Cancelled;
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", ImportText::kCancelled);
    } else if (m_tooMuch) {
        r.status = CatalogueBuildResult::Status::ProcessError;
        r.statusText = ImportText::tooMuchError(m_maxListBytes);
    } else if (m_tooLong) {
        r.status = CatalogueBuildResult::Status::ProcessError;
        r.statusText = ImportText::tooLongError((m_totalTimeout + 999) / 1000);
    } else if (m_silent) {
        r.status = CatalogueBuildResult::Status::ProcessError;
        r.statusText = ImportText::silentError((m_noOutputTimeout + 999) / 1000);
    } else if (status != QProcess::NormalExit || exitCode != 0) {
        r.status = CatalogueBuildResult::Status::ProcessError;
        r.statusText = status != QProcess::NormalExit ? ImportText::startError(m_process->errorString())
                                                      : ImportText::exitError(exitCode);
        if (!errText.isEmpty()) r.warnings << errText;
    } else {
        r = buildCatalogue(m_platform, m_list, m_japanese, [this](qint64, qint64) { return !m_cancelled; });
        if (!errText.isEmpty()) r.warnings << errText;
    }
    finish(r);
}

void CatalogueImport::finish(CatalogueBuildResult result) {
    if (!m_running) return;
    m_running = false;
    if (g_runningGroup.load() == m_group) g_runningGroup.store(0);
    if (m_process) {
        m_process->disconnect(this);
        if (m_silence) m_silence->stop();
        if (m_deadline) m_deadline->stop();
        m_silence = nullptr;
        m_deadline = nullptr;
        m_timer = nullptr;  // owned by m_process
        m_process->deleteLater();
        m_process = nullptr;
    }
    m_reader.reset();
    m_temp.reset();  // removes the temporary list
    m_result = std::move(result);
    emit finished();
}

CatalogueBuildResult CatalogueImport::runBlocking() {
    QEventLoop loop;
    const auto c = connect(this, &CatalogueImport::finished, &loop, &QEventLoop::quit);
    start();
    if (m_running) loop.exec();
    disconnect(c);
    return m_result;
}

}  // namespace vorlane
