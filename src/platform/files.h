#pragma once
// File helpers shared by every subsystem: atomic writes (every file the
// program writes goes through them), whole-file reads and read-only memory
// maps for the large inputs (-listxml output, history files).

#include <QByteArray>
#include <QString>
#include <string_view>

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

// The text of an errno value ("No space left on device").
QString systemErrorText(int error);

// Whether `name` (a set name) can stand for a file in a folder: one plain
// path component, not "", "." or "..", without '/' or NUL. Other names never
// name a file.
bool isPlainFileName(const QString& name);

// A read-only view of a whole file (memory-mapped; empty files give an empty
// view). ok() is false when the file could not be opened or mapped, and for
// anything that is not a regular file (a folder, a FIFO, a device), which is
// refused without waiting on it.
class MappedFile {
public:
    explicit MappedFile(const QString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool ok() const { return m_ok; }
    QString errorString() const { return m_error; }
    const char* data() const { return m_data; }
    size_t size() const { return m_size; }
    std::string_view view() const { return {m_data ? m_data : "", m_size}; }
    // Gives back the memory of the whole pages before `offset`, which a
    // reader going through a large file once is done with: a scan then holds
    // a few pages of the file, not all of it. Reading them again reads the
    // file again.
    void releaseBefore(size_t offset);

private:
    const char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_released = 0;  // the pages before this offset have been given back
    bool m_ok = false;
    bool m_mapped = false;
    QString m_error;
};

}  // namespace vorlane
