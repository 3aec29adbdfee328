#include "media/picture_loader.h"

#include "media/zip_archive.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QRunnable>
#include <algorithm>

namespace vorlane {

namespace {
// The most pixels decoded whole before reducing: 24 million (96 MB at 32
// bits), below the image reader's own allocation limit.
constexpr qint64 kMaxFullDecodePixels = 24'000'000;

// The largest picture read out of an archive: far beyond any real
// screenshot or flyer, so that a member announcing gigabytes is refused by
// its announced size before it is inflated.
constexpr qint64 kMaxArchivedPicture = 64 * 1024 * 1024;

void decodeWith(QImageReader& reader, const QString& path, int maxSide, DecodedPicture& result);

// The file a path or archive reference reads from: the cache compares its
// size and modification time.
QString backingFile(const QString& path) {
    if (const auto ref = parseZipReference(path)) return ref->archive;
    return path;
}
}  // namespace

DecodedPicture decodePicture(const QString& path, ZipShelf& shelf, int maxSide) {
    DecodedPicture result;
    if (const auto ref = parseZipReference(path)) {
        QString error;
        const auto archive = shelf.archive(ref->archive, &error);
        const auto bytes = archive ? archive->read(ref->member, kMaxArchivedPicture, &error) : std::nullopt;
        if (!bytes) {
            result.error = error;
            return result;
        }
        if (bytes->isEmpty()) {
            result.error = PictureLoader::tr("The picture %1 is empty").arg(path);
            return result;
        }
        QBuffer buffer;
        buffer.setData(*bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        decodeWith(reader, path, maxSide, result);
        return result;
    }
    QFileInfo info(path);
    if (!info.exists()) {
        result.error = PictureLoader::tr("No file at %1").arg(path);
        return result;
    }
    if (!info.isFile()) {
        result.error = QStringLiteral("%1 is not a regular file").arg(path);
        return result;
    }
    if (info.size() == 0) {
        result.error = PictureLoader::tr("The picture file %1 is empty").arg(path);
        return result;
    }
    QImageReader reader(path);
    decodeWith(reader, path, maxSide, result);
    return result;
}

namespace {
void decodeWith(QImageReader& reader, const QString& path, int maxSide, DecodedPicture& result) {
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    result.originalSize = size;
    if (size.isValid() && maxSide > 0 && (size.width() > maxSide || size.height() > maxSide)) {
        // Formats that decode at a reduced size (JPEG) never hold the full
        // picture; the others (PNG) decode it whole first, so a picture too
        // large for that is refused rather than left to the allocator.
        if (!reader.supportsOption(QImageIOHandler::ScaledSize) &&
            qint64(size.width()) * size.height() > kMaxFullDecodePixels) {
            result.error = PictureLoader::tr("The picture %1 is too large to show (%2 x %3 pixels)")
                               .arg(path)
                               .arg(size.width())
                               .arg(size.height());
            return;
        }
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    if (!reader.read(&result.image) || result.image.isNull()) {
        result.image = QImage();
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (size.isValid() && limit > 0 && qint64(size.width()) * size.height() * 4 > limit)
            result.error = PictureLoader::tr("The picture %1 is too large to show (%2 x %3 pixels)")
                               .arg(path)
                               .arg(size.width())
                               .arg(size.height());
        else result.error = PictureLoader::tr("Could not read the picture %1: %2").arg(path, reader.errorString());
        return;
    }
    if (!result.originalSize.isValid()) result.originalSize = result.image.size();
}
}  // namespace

namespace {
// Decoded pixels kept at most (KiB): a few dozen screen-sized pictures.
constexpr int kCacheKiB = 96 * 1024;

int costOf(const DecodedPicture& p) { return std::max<int>(1, int(p.image.sizeInBytes() / 1024)); }
}  // namespace

PictureLoader::PictureLoader(ZipShelf& shelf, QObject* parent) : QObject(parent), m_shelf(shelf), m_cache(kCacheKiB) {
    qRegisterMetaType<vorlane::DecodedPicture>();
    m_pool.setMaxThreadCount(2);
}

PictureLoader::~PictureLoader() { m_pool.waitForDone(); }

const DecodedPicture* PictureLoader::cached(const QString& path) {
    Entry* e = m_cache.object(path);
    if (!e) return nullptr;
    QFileInfo info(backingFile(path));
    if (!info.exists() || info.size() != e->fileSize || info.lastModified() != e->modified) {
        m_cache.remove(path);
        return nullptr;
    }
    return &e->picture;
}

void PictureLoader::insert(const QString& path, const DecodedPicture& picture, qint64 size, const QDateTime& mtime) {
    m_cache.insert(path, new Entry{picture, size, mtime}, costOf(picture));
}

DecodedPicture PictureLoader::loadNow(const QString& path) {
    if (const DecodedPicture* p = cached(path)) return *p;
    QFileInfo info(backingFile(path));
    DecodedPicture picture = decodePicture(path, m_shelf, m_maxSide);
    insert(path, picture, info.size(), info.lastModified());
    return picture;
}

void PictureLoader::request(const QString& path) {
    if (path.isEmpty() || m_inFlight.contains(path)) return;
    auto it = std::find(m_waiting.begin(), m_waiting.end(), path);
    if (it != m_waiting.end()) {  // asked again: it becomes the newest
        m_waiting.erase(it);
    }
    m_waiting.push_back(path);
    while (int(m_waiting.size()) > m_maxWaiting) {
        m_waiting.pop_front();
        ++m_dropped;
    }
    startNext();
}

void PictureLoader::startNext() {
    while (m_inFlight.size() < m_maxInFlight && !m_waiting.empty()) {
        const QString path = m_waiting.back();  // newest first
        m_waiting.pop_back();
        if (cached(path)) {
            // Cached meanwhile (loadNow): answer without decoding again.
            QMetaObject::invokeMethod(
                this,
                [this, path] {
                    if (const DecodedPicture* p = cached(path)) emit loaded(path, *p);
                },
                Qt::QueuedConnection);
            continue;
        }
        m_inFlight.insert(path);
        ++m_started;
        const int maxSide = m_maxSide;
        // The destructor waits for the pool, so `this` outlives the task;
        // the answer is queued to the loader's own thread.
        m_pool.start([this, path, maxSide] {
            QFileInfo info(backingFile(path));
            const qint64 size = info.size();
            const QDateTime mtime = info.lastModified();
            DecodedPicture picture = decodePicture(path, m_shelf, maxSide);
            QMetaObject::invokeMethod(
                this, [this, path, picture, size, mtime] { finish(path, picture, size, mtime); }, Qt::QueuedConnection);
        });
    }
}

void PictureLoader::finish(const QString& path, const DecodedPicture& picture, qint64 size, const QDateTime& mtime) {
    m_inFlight.remove(path);
    insert(path, picture, size, mtime);
    emit loaded(path, picture);
    startNext();
}

void PictureLoader::clearCache() { m_cache.clear(); }

void PictureLoader::waitForDone() { m_pool.waitForDone(); }

}  // namespace vorlane
