#pragma once
// File helpers shared by every subsystem: atomic writes (every file the
// program writes goes through them), whole-file reads and read-only memory
// maps for the large inputs (-listxml output, history files), both with a
// size limit for their kind of file (src/platform/mapped_file.cpp).

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

class QLockFile;

namespace vorlane {

// Writes `data` to `path` through a temporary file in the same folder that
// replaces the target only when complete: every write, the flush to disk and
// the close are checked, so a full disk ("No space left on device") fails
// and leaves the previous file as it was.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);
// Copies the file `source` to `path` the same way, in pieces, so a large
// file is never held in memory whole.
bool copyFileAtomically(const QString& source, const QString& path, QString* error = nullptr);

// The streaming form of writeFileAtomically for outputs that arrive in
// pieces (downloads, exports). Nothing is visible under `path` until
// commit() succeeds; destruction without commit() removes the temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& data) { return write(data.constData(), data.size()); }
    // fsync, close, rename over the target, fsync of the folder.
    bool commit();
    void cancel();

    bool isOpen() const { return m_fd >= 0; }
    QString fileName() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    bool failWith(int error);
    QString m_path;
    QByteArray m_target;       // the resolved target (a symbolic link's file)
    QByteArray m_temporary;    // the temporary file's name, once it has one
    QByteArray m_namePattern;  // for an unnamed (O_TMPFILE) file
    bool m_unnamed = false;
    int m_fd = -1;
    QString m_error;
};

// Test seam: every write(2) and fsync(2) of the atomic writers goes through
// these functions; nullptr restores the system calls. A test makes them fail
// with ENOSPC to stand for a full disk.
using FileWriteFunction = long (*)(int fd, const void* data, unsigned long size);
using FileSyncFunction = int (*)(int fd);
void setFileWriteFunctions(FileWriteFunction write, FileSyncFunction sync);

// How a file on disk stands (device, inode, size, modification time to the
// nanosecond; `exists` false when there is none): a program that read a file
// compares its stamp before it replaces it, so as not to write over what
// another program wrote meanwhile.
struct FileStamp {
    bool exists = false;
    quint64 device = 0, inode = 0;
    qint64 size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    static FileStamp of(const QString& path);
    bool operator==(const FileStamp&) const = default;
};

// Takes `lock` (a QLockFile, by custom "<file>.lock" beside the file a
// program reads and then replaces), trying every few milliseconds until
// `waitMs` has passed. QLockFile::tryLock doubles its pauses up to seconds,
// so that among many programs taking turns one might never find it free.
// False when it could not be had (lock.error() tells why).
bool takeFileLock(QLockFile& lock, int waitMs);

// A free name beside `path` for a file that could not be read:
// "<path>.damaged", else "<path>.damaged.N" counting from `firstNumber`.
QString damagedFileName(const QString& path, int firstNumber = 1);

// The text of an errno value ("No space left on device").
QString systemErrorText(int error);

// Whether `name` (a set name) can stand for a file in a folder: one plain
// path component, not "", "." or "..", without '/' or NUL. Other names never
// name a file.
bool isPlainFileName(const QString& name);

// The largest input of each kind that is read whole: a few times the
// largest real file, so that a file far beyond it (a 4 GB sparse file given
// by mistake) is refused at once instead of being read into memory.
namespace InputLimit {
inline constexpr qint64 kMiB = qint64(1) << 20;
inline constexpr qint64 listxml = 1024 * kMiB;    // mame -listxml: 269 MB (0.251, 45,294 machines)
inline constexpr qint64 catalogue = 256 * kMiB;   // Vorlane.xml: about 20 MB for 40,000 sets
inline constexpr qint64 gameList = 64 * kMiB;     // -listfull: 2.5 MB; mame32jp.lst: under 2 MB
inline constexpr qint64 verifyroms = 256 * kMiB;  // -verifyroms, every ROM reported: about 30 MB (336,504 ROMs)
inline constexpr qint64 infoFile = 256 * kMiB;    // history.dat / .xml: 42 MB; mameinfo.dat: under 20 MB
inline constexpr qint64 favorites = 256 * kMiB;   // 100,000 favorites: about 40 MB as XML
inline constexpr qint64 smallFile = 64 * kMiB;    // settings, bundles' Info.plist, caches: under a few MB
}  // namespace InputLimit

// "File too large (4096.0 MB; at most 256 MB)": why a file of `size` bytes
// is refused under a limit of `maxSize`.
QString fileTooLargeText(qint64 size, qint64 maxSize);

// A read-only view of a whole file (memory-mapped; empty files give an empty
// view). ok() is false when the file could not be opened or mapped, for
// anything that is not a regular file (a folder, a FIFO, a device), which is
// refused without waiting on it, and for a file larger than `maxSize`
// bytes (unless it is negative), which is not mapped at all.
//
// A file that becomes shorter while it is mapped (it is being rewritten)
// does not end the program: what lay beyond its new end reads as zero bytes
// and intact() turns false. Every reader checks intact() once it is done
// with the bytes and treats the file as unreadable then (changedText()).
class MappedFile {
public:
    explicit MappedFile(const QString& path, qint64 maxSize = -1);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool ok() const { return m_ok; }
    bool intact() const;
    QString errorString() const { return m_error; }
    const char* data() const { return m_data; }
    size_t size() const { return m_size; }
    std::string_view view() const { return {m_data ? m_data : "", m_size}; }
    // Gives back the memory of the whole pages before `offset`, which a
    // reader going through a large file once is done with: a scan then holds
    // a few pages of the file, not all of it. Reading them again reads the
    // file again.
    void releaseBefore(size_t offset);

    // "it became shorter while it was read": why a file that is not intact
    // could not be read.
    static QString changedText();

private:
    const char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_released = 0;  // the pages before this offset have been given back
    bool m_ok = false;
    int m_guard = -1;  // the map's entry among the guarded ones
    QString m_error;
};

// Test seam: called with each file's path right after it is mapped, before
// its reader sees a byte of it (nullptr: nothing is called). A test shortens
// the file there, as a rewrite of the file while it is read would.
using MappedFileHook = void (*)(const QString& path);
void setMappedFileHook(MappedFileHook hook);

// The bytes of a regular file of at most `maxSize` bytes (any size when
// negative), read at once; nothing, with the reason in `error`, for what
// MappedFile refuses too and when reading fails.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxSize, QString* error = nullptr);

}  // namespace vorlane
