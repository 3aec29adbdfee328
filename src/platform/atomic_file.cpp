/*
 * Replaces files so that a reader sees either the old contents or the complete new ones.
 * AtomicFileWriter is used in the order open(), write() as often as needed, commit(); the data
 * goes to a temporary file in the target's folder, which commit() renames over the target. Any
 * failure, or destruction before commit(), ends in cancel(), which removes the temporary file and
 * leaves the target as it was. File stamps, lock waiting and name helpers stand beside it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>
#include <cerrno>
#include <cstring>

namespace vorlane {

namespace {

// Null selects the real system call; setFileWriteFunctions() puts a substitute in its place.
FileWriteFunction g_write = nullptr;
FileSyncFunction g_sync = nullptr;

long callWrite(int fd, const void* data, unsigned long size) {
    return g_write ? g_write(fd, data, size) : long(::write(fd, data, size));
}

int callSync(int fd) { return g_sync ? g_sync(fd) : ::fsync(fd); }

// The file a write to `path` replaces: symbolic links are followed to the
// end of their chain, so every link stays a link and the file at the end is
// replaced. A relative target is read from the link's own folder. False (with
// errno set) for a chain that does not end (ELOOP).
bool resolveTarget(const QString& path, QByteArray* target) {
    QByteArray current = QFile::encodeName(path);
    // Up to 40 links are followed: the 41st readlink() may still find the file itself, but a 41st
    // link gives ELOOP.
    for (int links = 0; links <= 40; ++links) {  // the kernel's own limit
        char buffer[4096];
        const ssize_t n = ::readlink(current.constData(), buffer, sizeof buffer);
        // Every readlink() error ends the walk as success; a real problem with the path shows up
        // in the calls that open() makes next.
        if (n < 0) {  // not a link (or nothing there yet): the file itself
            *target = current;
            return true;
        }
        // readlink() cuts a long target without saying so, so a full buffer may hold only part of
        // it.
        if (size_t(n) == sizeof buffer) {
            errno = ENAMETOOLONG;
            return false;
        }
        QByteArray next(buffer, n);
        const qsizetype slash = current.lastIndexOf('/');
        // A link "/a/l" to "../b/f" becomes "/a/../b/f".
        if (!next.startsWith('/') && slash >= 0) next.prepend(current.left(slash + 1));
        current = next;
    }
    errno = ELOOP;
    return false;
}

}  // namespace

void setFileWriteFunctions(FileWriteFunction write, FileSyncFunction sync) {
    g_write = write;
    g_sync = sync;
}

FileStamp FileStamp::of(const QString& path) {
    FileStamp stamp;
    struct stat st {};
    // stat() follows links, so the stamp is that of the file at the end. Whatever makes it fail,
    // the stamp is returned without `exists` being set.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedSeconds = qint64(st.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
    return stamp;
}

bool takeFileLock(QLockFile& lock, int waitMs) {
    QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (lock.tryLock(0)) return true;
        // Only a lock held by someone else is worth waiting for; other errors return at once. With
        // waitMs 0 there is a single attempt.
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        // A random 2 to 11 ms, so that several waiters do not keep trying in step.
        QThread::msleep(2 + QRandomGenerator::global()->bounded(10));
    }
}

QString systemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString damagedFileName(const QString& path, int firstNumber) {
    QString candidate = path + QStringLiteral(".damaged");
    // exists() follows links and is false for a dangling one, hence the second test. For "a" and
    // firstNumber 2 the names tried are a.damaged, a.damaged.2, a.damaged.3 and so on.
    for (int n = firstNumber; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = path + QStringLiteral(".damaged.%1").arg(n);
    return candidate;
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : m_path(path) {}

AtomicFileWriter::~AtomicFileWriter() { cancel(); }

// The error number comes in as an argument because cancel() makes system calls that may overwrite
// errno. Afterwards m_fd is -1, so further calls fail and keep this first message.
bool AtomicFileWriter::failWith(int error) {
    m_error = systemErrorText(error);
    cancel();
    return false;
}

bool AtomicFileWriter::open() {
    // Drops an unfinished earlier attempt, so a writer can be opened again.
    cancel();
    m_error.clear();
    if (!resolveTarget(m_path, &m_target)) {
        m_error = systemErrorText(errno);
        return false;
    }
    struct stat st {};
    if (::stat(m_target.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A folder, a device, a FIFO: never replaced by a file.
        m_error = S_ISDIR(st.st_mode) ? systemErrorText(EISDIR)
                                      : QCoreApplication::translate("vorlane::AtomicFile", "Not a regular file");
        return false;
    }
    const qsizetype slash = m_target.lastIndexOf('/');
    // The slash stays with the folder so that names can simply be appended: "/a/b" gives "/a/" and
    // "b", and the pattern "/a/.b.tmp-XXXXXX". The temporary file must share the target's folder
    // because rename() does not work across file systems.
    const QByteArray folder = slash >= 0 ? m_target.left(slash + 1) : QByteArray();
    const QByteArray name = slash >= 0 ? m_target.mid(slash + 1) : m_target;
    // An unnamed file in the target's folder, named only once it is whole:
    // a write killed midway leaves nothing behind. File systems without
    // O_TMPFILE get a hidden temporary name at once.
    int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        m_unnamed = true;
        m_temporary.clear();
        m_namePattern = folder + '.' + name + ".tmp-XXXXXX";
    } else {
        // These three errors are taken to mean that O_TMPFILE is not supported here; others, such
        // as a missing folder, are final.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            m_error = systemErrorText(errno);
            return false;
        }
        QByteArray pattern = folder + '.' + name + ".tmp-XXXXXX";
        // mkostemp() writes the chosen letters into `pattern`, which then holds the real name.
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            m_error = systemErrorText(errno);
            return false;
        }
        m_unnamed = false;
        m_temporary = pattern;
    }
    m_fd = fd;
    // The permissions of the file it replaces, else what a new file gets.
    mode_t mode;
    if (::stat(m_target.constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(m_fd, mode);
    return true;
}

bool AtomicFileWriter::write(const char* data, qint64 size) {
    if (m_fd < 0) {
        if (m_error.isEmpty()) m_error = QCoreApplication::translate("vorlane::AtomicFile", "The file is not open");
        return false;
    }
    while (size > 0) {
        // A write may take only part of the data; the loop goes on with the rest.
        const long n = callWrite(m_fd, data, static_cast<unsigned long>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return failWith(errno);
        }
        // Zero bytes written counts as a full disk, otherwise the loop might never end.
        if (n == 0) return failWith(ENOSPC);
        data += n;
        size -= n;
    }
    return true;
}

bool AtomicFileWriter::commit() {
    if (m_fd < 0) {
        if (m_error.isEmpty()) m_error = QCoreApplication::translate("vorlane::AtomicFile", "The file is not open");
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete contents.
    if (callSync(m_fd) != 0) return failWith(errno);
    if (m_unnamed) {
        // Give the whole file its temporary name beside the target.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0;; ++attempt) {
            QByteArray name = m_namePattern;
            static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
            // Replaces the six X at the end. 62 is the number of letters and digits, without the
            // array's closing null.
            for (qsizetype i = name.size() - 6; i < name.size(); ++i)
                name[i] = kLetters[QRandomGenerator::global()->bounded(62)];
            // AT_SYMLINK_FOLLOW makes the link point to the open file rather than to the /proc
            // entry.
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_temporary = name;
                break;
            }
            // Only a name already taken is worth another try, and the 102nd such clash gives up.
            if (errno != EEXIST || attempt > 100) return failWith(errno);
        }
    }
    const int fd = m_fd;
    // Cleared before close(), so that cancel() cannot close the same number again after it has
    // been reused.
    m_fd = -1;
    if (::close(fd) != 0) {
        // Saved first, because unlink() may change errno.
        const int e = errno;
        ::unlink(m_temporary.constData());
        m_temporary.clear();
        m_error = systemErrorText(e);
        return false;
    }
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        const int e = errno;
        ::unlink(m_temporary.constData());
        m_temporary.clear();
        m_error = systemErrorText(e);
        return false;
    }
    // The name no longer exists after the rename; clearing it keeps cancel() from trying to unlink
    // it.
    m_temporary.clear();
    // Make the rename itself durable.
    const qsizetype slash = m_target.lastIndexOf('/');
    // "/a/b" gives "/a", "/b" gives "/" and "b" gives ".".
    const QByteArray folder = slash > 0 ? m_target.left(slash) : (slash == 0 ? QByteArray("/") : QByteArray("."));
    const int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to sync the folder is not reported, because the target has already been replaced.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// Can be called at any time and repeatedly. An unnamed file disappears when its descriptor is
// closed; a named one has to be unlinked.
void AtomicFileWriter::cancel() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

bool isPlainFileName(const QString& name) {
    // A null character would end the path early once it is handed to the system as a C string.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error) {
    AtomicFileWriter f(path);
    // The first step that fails skips the rest, and the destructor of `f` cleans up.
    if (f.open() && f.write(data) && f.commit()) return true;
    if (error) *error = f.errorString();
    return false;
}

bool copyFileAtomically(const QString& source, const QString& path, QString* error) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString();
        return false;
    }
    // Only the contents are copied: the permissions come from the file being replaced or from the
    // umask, not from the source.
    AtomicFileWriter out(path);
    if (!out.open()) {
        if (error) *error = out.errorString();
        return false;
    }
    // Copies in pieces of 1 MiB (1 << 20 bytes), so memory use does not grow with the file.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        // A read error must not reach commit(), or a shortened copy would replace the target.
        if (n < 0) {
            if (error) *error = in.errorString();
            out.cancel();
            return false;
        }
        if (n == 0) break;
        if (!out.write(buffer.constData(), n)) {
            if (error) *error = out.errorString();
            out.cancel();
            return false;
        }
    }
    if (!out.commit()) {
        if (error) *error = out.errorString();
        return false;
    }
    return true;
}

}  // namespace vorlane
