#pragma once
// The game table's icons: `<folder>/<set>.ico` for each set (a clone
// without one shows its parent's), decoded on a thread pool and kept
// decoded, so that a table scrolled through 40,000 rows reads every file
// once and never waits on one while it paints.
//
// The folder is listed once in the background when it is set; until the
// list has arrived, and while an icon is being decoded, rows get a
// transparent picture of the icon size. Requests are served newest first,
// and of the requests waiting only the newest few hundred are kept: rows
// scrolled past are asked for again when they show again.

#include "catalogue/row_icons.h"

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
    explicit GameIcons(QObject* parent = nullptr);
    ~GameIcons() override;

    // The icons folder ("" or a folder that does not exist: no icons). A
    // change drops the icons decoded so far.
    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }
    // The side of the icons drawn, in pixels (16 at first).
    void setSide(int pixels);
    int side() const { return m_side; }
    // The most decoded icons kept; past it the kept ones are dropped and
    // decoded again when their rows show.
    void setMaxKept(int icons) { m_maxKept = icons; }

    QIcon rowIcon(const QString& set, const QString& parent) override;
    // The decoded picture of the icon rowIcon() gives (null for none yet).
    QImage iconImage(const QString& set, const QString& parent);

    // Whether the folder's list has arrived and names at least one icon.
    bool hasIcons() const { return m_listed && !m_files.isEmpty(); }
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
    // The folder's list has arrived (`icons` files with an icon name).
    void folderListed(int icons);

private:
    struct Batch;
    void startNext();
    void takeList(int generation, const QHash<QString, QString>& files);
    void takeBatch(int generation, const std::shared_ptr<Batch>& batch);

    QThreadPool m_pool;
    QString m_folder;
    int m_side = 16;
    int m_generation = 0;
    bool m_listed = false;
    QHash<QString, QString> m_files;  // set name -> file name in the folder
    QHash<QString, QIcon> m_icons;    // set name -> decoded icon
    QSet<QString> m_refused;
    QSet<QString> m_inFlight;
    std::deque<QString> m_waiting;  // newest at the back
    QIcon m_blank;
    int m_maxKept = 65536;  // decoded icons kept at most (about 1.4 KB each at 16 px)
    QString m_lastError;
    int m_running = 0;
};

}  // namespace vorlane
