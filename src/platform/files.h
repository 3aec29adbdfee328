#pragma once
// File helpers shared by every subsystem: atomic writes (every file the
// program writes goes through them), whole-file reads and read-only memory
// maps for the large inputs (-listxml output, history files).

#include <QByteArray>
#include <QString>
#include <string_view>

namespace vorlane {

// Writes `data` to `path` through a temporary file in the same folder that
// replaces the target only when complete.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);
// Copies the file `source` to `path` the same way, in pieces, so a large
// file is never held in memory whole.
bool copyFileAtomically(const QString& source, const QString& path, QString* error = nullptr);

// A read-only view of a whole file (memory-mapped; empty files give an empty
// view). ok() is false when the file could not be opened or mapped.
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

private:
    const char* m_data = nullptr;
    size_t m_size = 0;
    bool m_ok = false;
    bool m_mapped = false;
    QString m_error;
};

}  // namespace vorlane
