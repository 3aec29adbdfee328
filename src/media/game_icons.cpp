/*
 * Serves a table's row icons from folders and zip archives without making the painting thread wait
 * for a file. setRoots() starts a listing on the pool, takeList() installs it, and rowIcon() then
 * answers from the decoded icons or queues a key that startNext() hands to the pool in batches;
 * takeBatch() stores the results and starts more. The maps, queue and counters are touched on the
 * object's own thread, while tasks fill shared Batch or Listing objects that come back by queued
 * calls. Each task carries its generation, so after a change of roots its late answer is dropped.
 */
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

// The snapshot folder's sibling is tried first: "/a/snap" gives "/a/icons". An empty argument adds
// no candidate.
QString findIconsFolder(const QString& snapFolder, const QString& home) {
    QStringList candidates;
    if (!snapFolder.isEmpty()) candidates << QFileInfo(snapFolder).absoluteDir().filePath(QStringLiteral("icons"));
    if (!home.isEmpty()) candidates << QDir(home).filePath(QStringLiteral(".mame/icons"));
    for (const QString& c : std::as_const(candidates))
        if (QFileInfo(c).isDir()) return QDir::cleanPath(c);
    return {};
}

// The three vectors run in parallel: icons[i] is the result for sets[i] read from sources[i]. The
// worker fills icons, and takeBatch() reads them only after the task has posted its answer.
struct GameIcons::Batch {
    std::vector<QString> sets;
    std::vector<Source> sources;
    std::vector<DecodedIcon> icons;
};

// What the background listing found, built by one task and then moved from by takeList(). The
// count takes in every member of an archive, but a folder file only when its key is new.
struct GameIcons::Listing {
    QHash<QString, Source> files;
    std::vector<std::shared_ptr<const ZipArchive>> archives;
    int count = 0;
    QString error;
};

namespace {
bool isZipPath(const QString& path) { return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive); }
QString memberName(const QString& key) { return key + QStringLiteral(".ico"); }
}  // namespace

GameIcons::GameIcons(ZipShelf& shelf, QObject* parent) : RowIcons(parent), m_shelf(shelf) {
    m_pool.setMaxThreadCount(kMaxRunning + 1);  // one more for the listing
    // m_side is 16 already, but m_blank is still null, so this call gets past the early return in
    // setSide() and makes the blank icon.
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
    // The copy keeps setRoots() from being handed a reference to the very member it assigns.
    if (!m_roots.isEmpty()) setRoots(QStringList(m_roots));  // decoded again at the new size
}

void GameIcons::setRoots(const QStringList& roots) {
    // Raised before anything is cleared, so an answer already queued for the old roots fails the
    // check in takeList() or takeBatch().
    ++m_generation;
    m_roots = roots;
    m_listed = false;
    m_files.clear();
    m_archives.clear();
    m_absent.clear();
    m_icons.clear();
    m_refused.clear();
    m_inFlight.clear();
    m_waiting.clear();
    // takeBatch() returns before its decrement for an old generation, so starting again from zero
    // keeps the count in step. Old tasks may still hold pool threads; new ones then queue inside
    // the pool.
    m_running = 0;  // the old roots' tasks answer into nothing
    m_lastError.clear();
    // The roots that exist (a few file names looked at here; the listing
    // itself runs in the background).
    QStringList all;
    for (const QString& root : roots) {
        if (QFileInfo::exists(root)) all << root;
        if (!isZipPath(root) && QFileInfo(root + QStringLiteral(".zip")).isFile()) all << root + QStringLiteral(".zip");
    }
    if (all.isEmpty()) {
        m_listed = true;  // nothing to list: no icons
        emit iconsReset();
        return;
    }
    const int generation = m_generation;
    // Listed off the main thread: a folder of 200,000 files, or an archive
    // of 40,000 members, takes a while.
    m_pool.start([this, all, generation] {
        auto listing = std::make_shared<Listing>();
        for (const QString& root : std::as_const(all)) {
            const QFileInfo info(root);
            if (isZipPath(root) && info.isFile()) {
                QString error;
                if (auto archive = m_shelf.archive(root, &error)) {
                    listing->count += int(archive->memberCount());
                    listing->archives.push_back(std::move(archive));
                } else {
                    listing->error = error;
                }
                continue;
            }
            if (!info.isDir()) continue;
            QDirIterator it(root, QDir::Files | QDir::Readable);
            while (it.hasNext()) {
                it.next();
                const QString name = it.fileName();
                // A file named just ".ico" has no set name and is passed over.
                if (name.size() <= 4 || !name.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) continue;
                // Keys are lower case, as rowIcon() asks for them: "PACMAN.ICO" has 10 characters,
                // keeps 6 and becomes "pacman".
                const QString key = name.left(name.size() - 4).toLower();
                if (listing->files.contains(key)) continue;  // an earlier root gives it
                listing->files.insert(key, Source{it.filePath(), nullptr});
                ++listing->count;
            }
        }
        // The queued call moves the hand-over to this object's thread, so the worker never writes
        // the members and they need no lock.
        QMetaObject::invokeMethod(
            this, [this, generation, listing] { takeList(generation, listing); }, Qt::QueuedConnection);
    });
}

void GameIcons::takeList(int generation, const std::shared_ptr<Listing>& listing) {
    if (generation != m_generation) return;
    m_files = std::move(listing->files);
    m_archives = std::move(listing->archives);
    m_lastError = listing->error;
    m_listed = true;
    emit folderListed(listing->count);
    emit iconsReset();
}

// Asks the archives only after a miss in m_files, and remembers both outcomes, so repainting a row
// does not search them again. A hit must go into m_files because startNext() reads the source from
// there. The pointer returned is good only until m_files next changes.
const GameIcons::Source* GameIcons::sourceOf(const QString& key) {
    if (key.isEmpty()) return nullptr;
    if (const auto it = m_files.constFind(key); it != m_files.constEnd()) return &it.value();
    if (m_archives.empty() || m_absent.contains(key)) return nullptr;
    const QString member = memberName(key);
    for (const auto& archive : m_archives) {
        if (archive->contains(member)) return &m_files.insert(key, Source{member, archive}).value();
    }
    m_absent.insert(key);
    return nullptr;
}

// Goes through rowIcon(), so asking for the picture also queues its decoding.
QImage GameIcons::iconImage(const QString& set, const QString& parent) {
    const QIcon icon = rowIcon(set, parent);
    return icon.isNull() ? QImage() : icon.pixmap(m_side, m_side).toImage();
}

QIcon GameIcons::rowIcon(const QString& set, const QString& parent, bool* pending) {
    if (pending) *pending = false;
    if (!m_listed) return m_roots.isEmpty() ? QIcon() : m_blank;  // iconsReset() follows the list
    if (!hasIcons()) return {};
    QString key = set.toLower();
    if (!sourceOf(key)) {
        // From here the parent's key stands for the row, so clones without an icon share one
        // decoded copy.
        key = parent.toLower();
        if (parent.isEmpty() || !sourceOf(key)) return m_blank;
    }
    if (const auto it = m_icons.constFind(key); it != m_icons.constEnd()) return it.value();
    if (m_refused.contains(key)) return m_blank;
    // Set only past the final answers: a missing or refused icon is not pending, and its blank
    // stays.
    if (pending) *pending = true;
    if (m_inFlight.contains(key)) return m_blank;
    // Asked again: it becomes the newest.
    if (const auto w = std::find(m_waiting.begin(), m_waiting.end(), key); w != m_waiting.end()) m_waiting.erase(w);
    m_waiting.push_back(key);
    while (int(m_waiting.size()) > kMaxWaiting) m_waiting.pop_front();
    startNext();
    return m_blank;
}

// Fills the free slots from the back of the queue. With both slots free, the first request leaves
// as a batch of one and so does the second; later ones gather until takeBatch() frees a slot, then
// go up to 24 at a time.
void GameIcons::startNext() {
    while (m_running < kMaxRunning && !m_waiting.empty()) {
        auto batch = std::make_shared<Batch>();
        while (!m_waiting.empty() && int(batch->sets.size()) < kBatchSize) {
            const QString key = m_waiting.back();  // newest first
            m_waiting.pop_back();
            m_inFlight.insert(key);
            batch->sets.push_back(key);
            // A copy, whose shared pointer keeps the archive alive for the worker even if
            // setRoots() clears the maps meanwhile.
            batch->sources.push_back(m_files.value(key));
        }
        ++m_running;
        const int generation = m_generation;
        const int side = m_side;
        // The destructor waits for the pool, so `this` outlives the task.
        m_pool.start([this, batch, generation, side] {
            batch->icons.reserve(batch->sources.size());
            for (const Source& source : batch->sources) {
                if (!source.archive) {
                    batch->icons.push_back(readIconFile(source.path, side));
                    continue;
                }
                // Refused by its announced size before a byte is inflated.
                QString error;
                const auto bytes = source.archive->read(source.path, kMaxIconFileBytes, &error);
                // A failed read becomes a null image with its reason, so every source still yields
                // one icon and the indices stay matched.
                DecodedIcon icon = bytes ? decodeIcon(*bytes, side) : DecodedIcon{QImage(), error};
                if (!icon.error.isEmpty())
                    icon.error = QStringLiteral("%1 in %2: %3").arg(source.path, source.archive->path(), icon.error);
                batch->icons.push_back(std::move(icon));
            }
            QMetaObject::invokeMethod(
                this, [this, generation, batch] { takeBatch(generation, batch); }, Qt::QueuedConnection);
        });
    }
}

void GameIcons::takeBatch(int generation, const std::shared_ptr<Batch>& batch) {
    if (generation != m_generation) return;  // the folder changed meanwhile
    --m_running;
    // Cleared before the batch goes in, so the new icons survive: with 65520 kept and 24 arriving,
    // 65544 exceeds 65536 and only the 24 remain.
    if (int(m_icons.size()) + int(batch->sets.size()) > m_maxKept) m_icons.clear();
    for (size_t i = 0; i < batch->sets.size(); ++i) {
        const QString& key = batch->sets[i];
        m_inFlight.remove(key);
        DecodedIcon& icon = batch->icons[i];
        if (icon.image.isNull()) {
            // A refused key is not decoded again until setRoots() clears the set.
            m_refused.insert(key);
            m_lastError = icon.error;
        } else {
            m_icons.insert(key, QIcon(QPixmap::fromImage(std::move(icon.image))));
        }
    }
    emit iconsArrived();
    // Picks up keys left waiting while both slots were busy; otherwise they would sit there until
    // the next request.
    startNext();
}

void GameIcons::waitForDone() { m_pool.waitForDone(); }

}  // namespace vorlane
