#include "media/game_icons.h"

#include "media/icon_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMetaObject>
#include <QPixmap>
#include <algorithm>
#include <vector>

namespace vorlane {

namespace {
constexpr int kMaxRunning = 2;    // decoding threads
constexpr int kBatchSize = 24;    // icons a task decodes (about one screenful)
constexpr int kMaxWaiting = 512;  // newest requests kept waiting
}  // namespace

QString findIconsFolder(const QString& snapFolder, const QString& home) {
    QStringList candidates;
    if (!snapFolder.isEmpty()) candidates << QFileInfo(snapFolder).absoluteDir().filePath(QStringLiteral("icons"));
    if (!home.isEmpty()) candidates << QDir(home).filePath(QStringLiteral(".mame/icons"));
    for (const QString& c : std::as_const(candidates))
        if (QFileInfo(c).isDir()) return QDir::cleanPath(c);
    return {};
}

struct GameIcons::Batch {
    std::vector<QString> sets;
    std::vector<DecodedIcon> icons;
};

GameIcons::GameIcons(QObject* parent) : RowIcons(parent) {
    m_pool.setMaxThreadCount(kMaxRunning + 1);  // one more for the listing
    setSide(16);
}

GameIcons::~GameIcons() {
    ++m_generation;  // answers still queued are dropped
    m_pool.waitForDone();
}

void GameIcons::setSide(int pixels) {
    pixels = std::clamp(pixels, 8, 64);
    if (pixels == m_side && !m_blank.isNull()) return;
    m_side = pixels;
    QImage blank(m_side, m_side, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    m_blank = QIcon(QPixmap::fromImage(blank));
    if (!m_folder.isEmpty()) setFolder(QString(m_folder));  // decoded again at the new size
}

void GameIcons::setFolder(const QString& folder) {
    ++m_generation;
    m_folder = folder;
    m_listed = false;
    m_files.clear();
    m_icons.clear();
    m_refused.clear();
    m_inFlight.clear();
    m_waiting.clear();
    m_running = 0;  // the old folder's tasks answer into nothing
    m_lastError.clear();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        m_listed = true;  // nothing to list: no icons
        emit iconsArrived();
        return;
    }
    const int generation = m_generation;
    // Listed off the main thread: a folder of 200,000 files takes a while.
    m_pool.start([this, folder, generation] {
        QHash<QString, QString> files;
        QDirIterator it(folder, QDir::Files | QDir::Readable);
        while (it.hasNext()) {
            it.next();
            const QString name = it.fileName();
            if (name.size() > 4 && name.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive))
                files.insert(name.left(name.size() - 4).toLower(), name);
        }
        QMetaObject::invokeMethod(
            this, [this, generation, files] { takeList(generation, files); }, Qt::QueuedConnection);
    });
}

void GameIcons::takeList(int generation, const QHash<QString, QString>& files) {
    if (generation != m_generation) return;
    m_files = files;
    m_listed = true;
    emit folderListed(int(m_files.size()));
    emit iconsArrived();
}

QImage GameIcons::iconImage(const QString& set, const QString& parent) {
    const QIcon icon = rowIcon(set, parent);
    return icon.isNull() ? QImage() : icon.pixmap(m_side, m_side).toImage();
}

QIcon GameIcons::rowIcon(const QString& set, const QString& parent) {
    if (m_folder.isEmpty() || (m_listed && m_files.isEmpty())) return {};
    if (!m_listed) return m_blank;
    QString key = set.toLower();
    if (!m_files.contains(key)) {
        key = parent.toLower();
        if (parent.isEmpty() || !m_files.contains(key)) return m_blank;
    }
    if (const auto it = m_icons.constFind(key); it != m_icons.constEnd()) return it.value();
    if (m_refused.contains(key) || m_inFlight.contains(key)) return m_blank;
    // Asked again: it becomes the newest.
    if (const auto w = std::find(m_waiting.begin(), m_waiting.end(), key); w != m_waiting.end()) m_waiting.erase(w);
    m_waiting.push_back(key);
    while (int(m_waiting.size()) > kMaxWaiting) m_waiting.pop_front();
    startNext();
    return m_blank;
}

void GameIcons::startNext() {
    while (m_running < kMaxRunning && !m_waiting.empty()) {
        auto batch = std::make_shared<Batch>();
        std::vector<QString> paths;
        while (!m_waiting.empty() && int(batch->sets.size()) < kBatchSize) {
            const QString key = m_waiting.back();  // newest first
            m_waiting.pop_back();
            m_inFlight.insert(key);
            batch->sets.push_back(key);
            paths.push_back(m_folder + QLatin1Char('/') + m_files.value(key));
        }
        ++m_running;
        const int generation = m_generation;
        const int side = m_side;
        // The destructor waits for the pool, so `this` outlives the task.
        m_pool.start([this, batch, paths = std::move(paths), generation, side] {
            batch->icons.reserve(paths.size());
            for (const QString& path : paths) batch->icons.push_back(readIconFile(path, side));
            QMetaObject::invokeMethod(
                this, [this, generation, batch] { takeBatch(generation, batch); }, Qt::QueuedConnection);
        });
    }
}

void GameIcons::takeBatch(int generation, const std::shared_ptr<Batch>& batch) {
    if (generation != m_generation) return;  // the folder changed meanwhile
    --m_running;
    if (int(m_icons.size()) + int(batch->sets.size()) > m_maxKept) m_icons.clear();
    for (size_t i = 0; i < batch->sets.size(); ++i) {
        const QString& key = batch->sets[i];
        m_inFlight.remove(key);
        DecodedIcon& icon = batch->icons[i];
        if (icon.image.isNull()) {
            m_refused.insert(key);
            m_lastError = icon.error;
        } else {
            m_icons.insert(key, QIcon(QPixmap::fromImage(std::move(icon.image))));
        }
    }
    emit iconsArrived();
    startNext();
}

void GameIcons::waitForDone() { m_pool.waitForDone(); }

}  // namespace vorlane
