/*
 * Reads members of zip archives through libzip and keeps opened archives for reuse.
 * ZipArchive::open() builds the name index once; after that member() uses only the index, while
 * read() also needs the libzip handle and takes a mutex for it. ZipShelf keeps one slot per path,
 * holding either an archive or the reason it failed, and compares file stamps to decide when to
 * open again. Archives are handed out as shared pointers, so one that is replaced or forgotten on
 * the shelf lives on until its last user lets go.
 */
#include "media/zip_archive.h"

#include "platform/files.h"

#include <zip.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>

namespace vorlane {

namespace {
const QLatin1StringView kZipPrefix("zip:");

// The header keeps the handle as void*, so that its users need not include zip.h.
zip_t* zipOf(void* p) { return static_cast<zip_t*>(p); }

QString libzipError(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    // The text belongs to `e`, so it is copied before zip_error_fini() frees it.
    QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}
}  // namespace

QString zipReferenceText(const QString& archive, const QString& member) {
    return kZipPrefix + archive + QLatin1Char('!') + member;
}

std::optional<ZipReference> parseZipReference(const QString& text) {
    if (!text.startsWith(kZipPrefix)) return std::nullopt;
    // The member is what follows the last '!': member names never hold one
    // (they are set names), while a folder of the archive's path might.
    const qsizetype bang = text.lastIndexOf(QLatin1Char('!'));
    // Refuses a missing '!' (-1), an empty archive and an empty member. In "zip:a.zip!x.png" the
    // prefix takes 4 characters and the '!' is at 9, so the archive is the 5 characters "a.zip"
    // and the member is "x.png".
    if (bang <= kZipPrefix.size() || bang == text.size() - 1) return std::nullopt;
    return ZipReference{text.mid(kZipPrefix.size(), bang - kZipPrefix.size()), text.mid(bang + 1)};
}

bool isSafeMemberName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)) || name.contains(QLatin1Char(':')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        // split() keeps empty parts, so "a//b" and a trailing slash are refused here as well.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return false;
    }
    return true;
}

std::unique_ptr<ZipArchive> ZipArchive::open(const QString& path, QString* error) {
    auto fail = [&](const QString& why) -> std::unique_ptr<ZipArchive> {
        if (error)
            *error =
                QCoreApplication::translate("vorlane::ZipArchive", "Could not read the archive %1: %2").arg(path, why);
        return nullptr;
    };
    // A FIFO or a device would block the open or never end; only regular
    // files are archives.
    const QFileInfo info(path);
    if (!info.exists()) return fail(QCoreApplication::translate("vorlane::ZipArchive", "there is no file there"));
    if (!info.isFile() || info.isDir())
        return fail(QCoreApplication::translate("vorlane::ZipArchive", "it is not a regular file"));
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!z) return fail(libzipError(code));
    // The constructor is private, which rules out make_unique. Once m_zip is set, the destructor
    // discards the handle.
    std::unique_ptr<ZipArchive> a(new ZipArchive);
    a->m_path = path;
    a->m_zip = z;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    a->m_members.reserve(n);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry without a usable name or size is counted as refused and skipped; the rest of
        // the archive stays readable.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            ++a->m_refused;
            continue;
        }
        const QString name = QString::fromUtf8(st.name);
        // Left out without counting as refused. The test has to come before isSafeMemberName(),
        // which would refuse the empty last part.
        if (name.endsWith(QLatin1Char('/'))) continue;  // a folder entry
        if (!isSafeMemberName(name) || !(st.valid & ZIP_STAT_SIZE)) {
            ++a->m_refused;
            continue;
        }
        // The index is the entry's position in the archive, which read() passes to libzip. Of two
        // entries with the same name the later one replaces the earlier.
        a->m_members.insert(name, Member{i, qint64(st.size)});
    }
    return a;
}

ZipArchive::~ZipArchive() {
    // Frees the handle without writing anything to the file.
    if (m_zip) zip_discard(zipOf(m_zip));
}

std::optional<ZipArchive::Member> ZipArchive::member(const QString& name) const {
    const auto it = m_members.constFind(name);
    if (it == m_members.constEnd()) return std::nullopt;
    return *it;
}

std::optional<QByteArray> ZipArchive::read(const QString& name, qint64 maxSize, QString* error) const {
    auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        if (error)
            *error = QCoreApplication::translate("vorlane::ZipArchive", "Could not read %1 from %2: %3")
                         .arg(name, m_path, why);
        return std::nullopt;
    };
    const auto m = member(name);
    if (!m) return fail(QCoreApplication::translate("vorlane::ZipArchive", "the archive has no such member"));
    // A negative maxSize means no limit. The check stands before the buffer is allocated, since
    // the announced size sets how much memory is taken.
    if (maxSize >= 0 && m->size > maxSize) return fail(fileTooLargeText(m->size, maxSize));
    // Covers the shared handle and its error text until the function returns. m_members needs no
    // lock because it does not change after open().
    QMutexLocker lock(&m_mutex);
    zip_file_t* f = zip_fopen_index(zipOf(m_zip), zip_uint64_t(m->index), 0);
    if (!f) return fail(QString::fromUtf8(zip_strerror(zipOf(m_zip))));
    QByteArray bytes;
    bytes.resize(m->size);
    qint64 got = 0;
    // zip_fread() may deliver less than was asked for, so it is repeated until the announced size
    // is reached, the data ends or an error occurs.
    while (got < m->size) {
        const zip_int64_t r = zip_fread(f, bytes.data() + got, zip_uint64_t(m->size - got));
        if (r <= 0) break;
        got += r;
    }
    // One byte more than announced would be a lie about the size.
    char extra = 0;
    // Only a result of 0, the end of the data, lets the member through.
    const zip_int64_t more = got == m->size ? zip_fread(f, &extra, 1) : 0;
    // Taken before zip_fclose(), which frees the error text along with `f`.
    const QString why = QString::fromUtf8(zip_file_strerror(f));
    zip_fclose(f);
    if (got != m->size) return fail(QCoreApplication::translate("vorlane::ZipArchive", "it ends early (%1)").arg(why));
    if (more != 0) return fail(QCoreApplication::translate("vorlane::ZipArchive", "it holds more than it announces"));
    return bytes;
}

// --- the shelf ------------------------------------------------------------------

struct ZipShelf::Slot {
    // What the file looked like just before it was opened; a different stamp later makes the slot
    // stale.
    FileStamp stamp;
    std::shared_ptr<const ZipArchive> archive;
    // Kept beside a null archive, so that later calls can give the reason without opening the file
    // again.
    QString error;
};

// One thread, so background archives are opened one after another.
ZipShelf::ZipShelf() { m_opening.setMaxThreadCount(1); }

// The wait must be explicit: m_opening is declared first and so destroyed last, when the mutex and
// slots its task uses would already be gone.
ZipShelf::~ZipShelf() { m_opening.waitForDone(); }

void ZipShelf::openInBackground(const QStringList& paths) {
    if (paths.isEmpty()) return;
    m_opening.start([this, paths] {
        // The result is dropped; the call is made to fill the slot.
        for (const QString& p : paths) archive(p);
    });
}

std::shared_ptr<const ZipArchive> ZipShelf::archive(const QString& path, QString* error) {
    // Taken before the file is opened. If the file changes during the opening, the slot holds the
    // older stamp and the next call opens it again.
    const FileStamp stamp = FileStamp::of(path);
    QMutexLocker lock(&m_mutex);
    auto it = m_slots.find(path);
    if (!stamp.exists) {
        m_slots.remove(path);
        if (error)
            *error = QCoreApplication::translate("vorlane::ZipArchive",
                                                 "Could not read the archive %1: there is no file there")
                         .arg(path);
        return nullptr;
    }
    if (it == m_slots.end() || (*it)->stamp != stamp) {
        // Reading a large central directory takes a while: lookups in the
        // other archives go on meanwhile.
        ++m_opens;
        lock.unlock();
        auto slot = std::make_shared<Slot>();
        slot->stamp = stamp;
        slot->archive = ZipArchive::open(path, &slot->error);
        lock.relock();
        // `it` must be set anew, since other threads may have changed the hash while the lock was
        // released. Two threads may open the same path at once; the later insert replaces the
        // earlier, and both callers get a usable result.
        it = m_slots.insert(path, slot);
    }
    if (!(*it)->archive && error) *error = (*it)->error;
    return (*it)->archive;
}

int ZipShelf::opens() const {
    QMutexLocker lock(&m_mutex);
    return m_opens;
}

void ZipShelf::clear() {
    QMutexLocker lock(&m_mutex);
    // Archives still in use elsewhere stay open through their own shared pointers.
    m_slots.clear();
}

}  // namespace vorlane
