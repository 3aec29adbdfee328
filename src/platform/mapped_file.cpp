// Read-only maps of whole input files, guarded against the file becoming
// shorter while it is mapped, and whole-file reads with a size limit.
//
// A page of a mapping beyond the end of its file raises SIGBUS when it is
// touched, which would end the program. That happens when the file is
// rewritten while it is read (`mame -listxml > list.xml` run again during a
// build). A handler for SIGBUS looks up the faulting address among the live
// maps; when it lies in one, the rest of that map is replaced by zero pages,
// the map is marked as not intact and the read goes on. Its reader sees
// zeros and must check intact() before it trusts what it read. A fault
// anywhere else takes its usual course.

#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

namespace vorlane {

namespace {

// One live map. `state`: 0 free, 1 being filled in, 2 guarded.
struct GuardedMap {
    std::atomic<int> state{0};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};  // page-rounded
    std::atomic<bool> lost{false};
};

// Far more than the few files the program maps at once; a map that finds
// no free entry is refused.
std::array<GuardedMap, 256> g_maps;
std::uintptr_t g_pageSize = 4096;
struct sigaction g_previous {};
std::once_flag g_installOnce;
MappedFileHook g_hook = nullptr;

void onBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (GuardedMap& map : g_maps) {
        if (map.state.load(std::memory_order_acquire) != 2) continue;
        const std::uintptr_t end = map.end.load(std::memory_order_relaxed);
        if (address < map.begin.load(std::memory_order_relaxed) || address >= end) continue;
        const std::uintptr_t page = address & ~(g_pageSize - 1);
        // The page is known only as the faulting address, an integer.
        void* const at = reinterpret_cast<void*>(page);  // NOLINT(performance-no-int-to-ptr)
        if (::mmap(at, end - page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) break;
        map.lost.store(true, std::memory_order_relaxed);
        return;  // the faulting read is repeated and finds zeros
    }
    // Not a guarded map: what would have happened without this handler.
    if ((g_previous.sa_flags & SA_SIGINFO) && g_previous.sa_sigaction) {
        g_previous.sa_sigaction(signal, info, context);
        return;
    }
    if (!(g_previous.sa_flags & SA_SIGINFO) && g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
        return;
    }
    ::signal(SIGBUS, SIG_DFL);
    ::raise(SIGBUS);  // delivered when the handler returns
}

void installBusHandler() {
    std::call_once(g_installOnce, [] {
        const long page = ::sysconf(_SC_PAGESIZE);
        if (page > 0) g_pageSize = std::uintptr_t(page);
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &g_previous);
    });
}

int guard(const void* data, size_t size) {
    installBusHandler();
    for (size_t i = 0; i < g_maps.size(); ++i) {
        int expected = 0;
        if (!g_maps[i].state.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) continue;
        const auto begin = reinterpret_cast<std::uintptr_t>(data);
        g_maps[i].begin.store(begin, std::memory_order_relaxed);
        g_maps[i].end.store((begin + size + g_pageSize - 1) & ~(g_pageSize - 1), std::memory_order_relaxed);
        g_maps[i].lost.store(false, std::memory_order_relaxed);
        g_maps[i].state.store(2, std::memory_order_release);
        return int(i);
    }
    return -1;
}

// Opens `path` for reading when it is a regular file of at most `maxSize`
// bytes; -1 with `error` set otherwise. Non-blocking, so that a FIFO does
// not wait for a writer.
int openRegularFile(const QString& path, qint64 maxSize, struct stat& st, QString& error) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = systemErrorText(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) error = systemErrorText(errno);
    else if (S_ISDIR(st.st_mode)) error = systemErrorText(EISDIR);
    else if (!S_ISREG(st.st_mode)) error = QCoreApplication::translate("vorlane::MappedFile", "Not a regular file");
    else if (maxSize >= 0 && st.st_size > maxSize) error = fileTooLargeText(st.st_size, maxSize);
    if (error.isEmpty()) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

void setMappedFileHook(MappedFileHook hook) { g_hook = hook; }

QString fileTooLargeText(qint64 size, qint64 maxSize) {
    return QCoreApplication::translate("vorlane::MappedFile", "%1 (%2 MB; at most %3 MB)")
        .arg(systemErrorText(EFBIG), QString::number(double(size) / double(1 << 20), 'f', 1))
        .arg(maxSize >> 20);
}

QString MappedFile::changedText() {
    return QCoreApplication::translate("vorlane::MappedFile", "it became shorter while it was read");
}

MappedFile::MappedFile(const QString& path, qint64 maxSize) {
    struct stat st {};
    const int fd = openRegularFile(path, maxSize, st, m_error);
    if (fd < 0) return;
    m_size = size_t(st.st_size);
    if (m_size > 0) {
        void* p = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            m_error = systemErrorText(errno);
            m_size = 0;
            ::close(fd);
            return;
        }
        m_guard = guard(p, m_size);
        if (m_guard < 0) {
            ::munmap(p, m_size);
            m_error = systemErrorText(EMFILE);
            m_size = 0;
            ::close(fd);
            return;
        }
        ::madvise(p, m_size, MADV_SEQUENTIAL);
        m_data = static_cast<const char*>(p);
    }
    ::close(fd);
    m_ok = true;
    if (g_hook) g_hook(path);
}

MappedFile::~MappedFile() {
    if (!m_data) return;
    g_maps[size_t(m_guard)].state.store(0, std::memory_order_release);
    ::munmap(const_cast<char*>(m_data), m_size);
}

void MappedFile::releaseBefore(size_t offset) {
    if (!m_data) return;
    const size_t end = std::min(offset, m_size) / g_pageSize * g_pageSize;  // the map itself starts on a page
    if (end <= m_released) return;
    ::madvise(const_cast<char*>(m_data) + m_released, end - m_released, MADV_DONTNEED);
    m_released = end;
}

bool MappedFile::intact() const { return m_guard < 0 || !g_maps[size_t(m_guard)].lost.load(); }

std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxSize, QString* error) {
    struct stat st {};
    QString why;
    const int fd = openRegularFile(path, maxSize, st, why);
    if (fd < 0) {
        if (error) *error = why;
        return std::nullopt;
    }
    QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    // Up to the size the file had when it was opened; a file that shrinks
    // meanwhile gives what it still holds.
    while (done < data.size()) {
        const ssize_t n = ::read(fd, data.data() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = systemErrorText(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += n;
    }
    ::close(fd);
    data.truncate(done);
    return data;
}

}  // namespace vorlane
