#pragma once
// Decodes picture files off the main thread and keeps the last few decoded
// pictures, so that moving through the game table (an arrow key held down a
// long list) never waits for a file to be read and decoded.
//
// Requests coalesce: at most `maxInFlight` decodes run at a time, and of the
// requests waiting behind them only the newest few are kept; older ones are
// dropped because the selection has already moved on. Results arrive as
// loaded() on the loader's thread (the main thread); receivers compare the
// path with the one they currently want and ignore stale answers.

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <deque>

namespace vorlane {

struct DecodedPicture {
    QImage image;        // null when the file is not a readable picture
    QSize originalSize;  // the file's own size (before any reduction)
    QString error;       // why `image` is null
};

class ZipShelf;

// Reads one picture file (or archive member, from `shelf`) on the calling
// thread. Pictures larger than
// `maxSide` pixels on a side are decoded at a reduced size (keeping their
// aspect), so a huge file cannot exhaust memory. Zero-byte and non-picture
// files give a null image with an error text.
DecodedPicture decodePicture(const QString& path, ZipShelf& shelf, int maxSide = 1280);

class PictureLoader : public QObject {
    Q_OBJECT
public:
    // Archive members are read from `shelf`, which outlives the loader.
    explicit PictureLoader(ZipShelf& shelf, QObject* parent = nullptr);
    ~PictureLoader() override;

    // The decoded picture when it is cached and the file has not changed
    // since (same size and modification time); else nullptr.
    const DecodedPicture* cached(const QString& path);

    // Starts decoding `path` unless it is cached, already being decoded or
    // already waiting. Answers with loaded() later (never from within).
    void request(const QString& path);

    // Decodes on the calling thread and caches (the synchronous path).
    DecodedPicture loadNow(const QString& path);

    void clearCache();
    void setMaxSide(int pixels) { m_maxSide = pixels; }
    void setMaxInFlight(int n) { m_maxInFlight = n; }
    void setMaxWaiting(int n) { m_maxWaiting = n; }
    // Blocks until every running decode has finished (tests, quit).
    void waitForDone();

    int decodesStarted() const { return m_started; }
    int requestsDropped() const { return m_dropped; }

signals:
    void loaded(const QString& path, const vorlane::DecodedPicture& picture);

private:
    struct Entry {
        DecodedPicture picture;
        qint64 fileSize = -1;
        QDateTime modified;
    };
    void startNext();
    void finish(const QString& path, const DecodedPicture& picture, qint64 size, const QDateTime& mtime);
    void insert(const QString& path, const DecodedPicture& picture, qint64 size, const QDateTime& mtime);

    ZipShelf& m_shelf;
    QThreadPool m_pool;
    QCache<QString, Entry> m_cache;  // cost in KiB of decoded pixels
    QSet<QString> m_inFlight;
    std::deque<QString> m_waiting;  // newest at the back
    int m_maxSide = 1280;
    int m_maxInFlight = 2;
    int m_maxWaiting = 2;
    int m_started = 0;
    int m_dropped = 0;
};

}  // namespace vorlane

Q_DECLARE_METATYPE(vorlane::DecodedPicture)
