#pragma once
// The game table's icons: `<root>/<set>.ico` in an icons folder or
// `<set>.ico` in an icons.zip archive, for each set (a clone without one
// shows its parent's), decoded on a thread pool and kept decoded, so that a
// table scrolled through 40,000 rows reads every file once and never waits
// on one while it paints.
//
// The folders are listed and the archives' central directories read once,
// in the background, when the roots are set; until then, and while an icon
// is being decoded, rows get a transparent icon of the icon size. Requests are served newest first,
// and of the requests waiting only the newest few hundred are kept: rows
// scrolled past are asked for again when they show again.

#include "catalogue/row_icons.h"
#include "media/zip_archive.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QThreadPool>
#include <deque>
#include <memory>

namespace vorlane {

// Where a collection keeps its icons: "icons" beside the snapshot folder,
// else in the emulator's folder under `home`; the first that is a folder,
// else "".
QString findIconsFolder(const QString& snapFolder, const QString& home);

class GameIcons : public RowIcons {
    Q_OBJECT
public:
    explicit GameIcons(ZipShelf& shelf, QObject* parent = nullptr);
    ~GameIcons() override;

    // Where the icons are: folders and .zip archives, the first holding a
    // set's icon giving it (a folder "…/icons" also brings "…/icons.zip").
    // None, or none that exists: no icons. A change drops the icons decoded
    // so far.
    void setRoots(const QStringList& roots);
    void setFolder(const QString& folder) { setRoots(folder.isEmpty() ? QStringList() : QStringList{folder}); }
    QStringList roots() const { return m_roots; }
    // The side of the icons drawn, in pixels (16 at first).
    void setSide(int pixels);
    int side() const { return m_side; }
    // The most decoded icons kept; past it the kept ones are dropped and
    // decoded again when their rows show.
    void setMaxKept(int icons) { m_maxKept = icons; }

    QIcon rowIcon(const QString& set, const QString& parent, bool* pending = nullptr) override;
    // The decoded picture of the icon rowIcon() gives (null for none yet).
    QImage iconImage(const QString& set, const QString& parent);

    // Whether the roots' lists have arrived and name at least one icon.
    bool hasIcons() const { return m_listed && (!m_files.isEmpty() || !m_archives.empty()); }
    bool isListed() const { return m_listed; }
    // Icons decoded and kept (made into icons on the main thread, where
    // pixmaps live); files refused (with the last reason).
    int decodedCount() const { return int(m_icons.size()); }
    int refusedCount() const { return int(m_refused.size()); }
    QString lastError() const { return m_lastError; }
    // Blocks until the running listing and decodes have finished (tests,
    // quit); their answers still arrive through the event loop.
    void waitForDone();

signals:
    // The roots' lists have arrived (`icons` files with an icon name in the
    // folders, and the members of the archives).
    void folderListed(int icons);

private:
    struct Batch;
    struct Listing;
    // Where a set's icon is read from: a file, or a member of an archive.
    struct Source {
        QString path;
        std::shared_ptr<const ZipArchive> archive;
    };
    void startNext();
    void takeList(int generation, const std::shared_ptr<Listing>& listing);
    const Source* sourceOf(const QString& key);
    void takeBatch(int generation, const std::shared_ptr<Batch>& batch);

    ZipShelf& m_shelf;
    QThreadPool m_pool;
    QStringList m_roots;
    int m_side = 16;
    int m_generation = 0;
    bool m_listed = false;
    QHash<QString, Source> m_files;  // set name -> where its icon is (folders, and archive hits)
    std::vector<std::shared_ptr<const ZipArchive>> m_archives;
    QSet<QString> m_absent;         // looked for in the archives without a hit
    QHash<QString, QIcon> m_icons;  // set name -> decoded icon
    QSet<QString> m_refused;
    QSet<QString> m_inFlight;
    std::deque<QString> m_waiting;  // newest at the back
    QIcon m_blank;
    int m_maxKept = 65536;  // decoded icons kept at most (about 1.4 KB each at 16 px)
    QString m_lastError;
    int m_running = 0;
};

}  // namespace vorlane
