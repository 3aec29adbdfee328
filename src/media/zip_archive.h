#pragma once
// Reading pictures out of zip archives (snap.zip, flyers.zip): the archive's
// central directory is read once when it is opened and kept, with an index of
// its member names, so that finding and reading one member of an archive of
// tens of thousands costs a hash lookup and one read.
//
// Only what a picture needs is read: members whose names are plain relative
// paths ("pacman.png", "pacman/0000.png"). Names that climb out ("../x.png"),
// absolute names, names with a backslash, a drive or an empty component are
// left out of the index, so no lookup can reach them. A member whose
// announced size is beyond the caller's limit is refused before a byte of it
// is inflated, and one that inflates to more than it announced is refused
// too. Nothing is ever written out of an archive.

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <memory>
#include <optional>

namespace vorlane {

// "zip:ARCHIVE!MEMBER", the way a picture inside an archive is named where a
// path would stand (the picture view, `vorlane-tool picture`).
struct ZipReference {
    QString archive;
    QString member;
};
QString zipReferenceText(const QString& archive, const QString& member);
// The parts of a reference; none for anything that is not one (a plain path).
std::optional<ZipReference> parseZipReference(const QString& text);

// Whether `name` is a member name the index keeps (see above).
bool isSafeMemberName(const QString& name);

class ZipArchive {
public:
    struct Member {
        qint64 index = -1;
        qint64 size = 0;  // as the central directory announces it
    };

    // Opens the archive at `path` and reads its central directory; null,
    // with the reason in `error`, for anything that is not a readable zip
    // archive (missing, not a regular file, truncated, not a zip).
    static std::unique_ptr<ZipArchive> open(const QString& path, QString* error = nullptr);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    QString path() const { return m_path; }
    // The members the index keeps, and how many names it left out.
    qint64 memberCount() const { return m_members.size(); }
    qint64 refusedNames() const { return m_refused; }
    bool contains(const QString& member) const { return m_members.contains(member); }
    std::optional<Member> member(const QString& name) const;

    // The bytes of member `name`, when it is in the index and announces at
    // most `maxSize` bytes; else none with the reason in `error`. Safe to
    // call from several threads (reads take turns).
    std::optional<QByteArray> read(const QString& name, qint64 maxSize, QString* error = nullptr) const;

private:
    ZipArchive() = default;
    QString m_path;
    void* m_zip = nullptr;  // zip_t*
    QHash<QString, Member> m_members;
    qint64 m_refused = 0;
    mutable QMutex m_mutex;
};

// The archives open for pictures, shared by the lookup and the decoding
// threads: each archive is opened once and kept while its file stays the
// same (device, inode, size and modification time); a changed file is
// opened again, a removed one forgotten. Thread-safe.
class ZipShelf {
public:
    ZipShelf();
    // Waits for the archives still being opened in the background.
    ~ZipShelf();
    ZipShelf(const ZipShelf&) = delete;
    ZipShelf& operator=(const ZipShelf&) = delete;

    // The open archive at `path`, opening it when it is not open yet or its
    // file has changed; null when it cannot be read as a zip archive (the
    // reason in `error`). A file that failed is not retried until it changes.
    std::shared_ptr<const ZipArchive> archive(const QString& path, QString* error = nullptr);

    // How many times an archive's central directory has been read.
    int opens() const;
    void clear();
    // Opens the archives at `paths` on a thread of the shelf's own, so that
    // the first picture from each does not wait for its central directory.
    void openInBackground(const QStringList& paths);

private:
    struct Slot;
    QThreadPool m_opening;
    mutable QMutex m_mutex;
    QHash<QString, std::shared_ptr<Slot>> m_slots;
    int m_opens = 0;
};

}  // namespace vorlane
