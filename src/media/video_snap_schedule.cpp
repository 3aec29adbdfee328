/*
 * Works out which video file belongs to the selected set and times when it starts and stops.
 * select() records the selection and starts a single-shot timer. When that runs out, restEnded()
 * looks for a file and emits playRequested(). m_playing holds the path last asked for and is empty
 * otherwise, so it decides whether a move of the selection has to emit stopRequested(). The free
 * functions keep no state.
 */
#include "media/video_snap_schedule.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace vorlane {

QStringList videoSnapCandidates(const QString& folder, const QString& set, const QString& parent, bool suppressParent) {
    QStringList paths;
    if (folder.isEmpty()) return paths;
    QStringList names;
    if (isPlainFileName(set)) names << set;
    // A parent equal to the set is skipped so that no path is listed twice. With set "b" and
    // parent "a" the list is b.mp4, b.mkv, b.webm, a.mp4, a.mkv, a.webm, so any file of the set
    // wins over its parent's.
    if (!suppressParent && parent != set && isPlainFileName(parent)) names << parent;
    for (const QString& name : std::as_const(names))
        for (const char* extension : {"mp4", "mkv", "webm"})
            paths << QStringLiteral("%1/%2.%3").arg(folder, name, QLatin1String(extension));
    return paths;
}

QString chooseVideoSnap(const QString& folder, const QString& set, const QString& parent, bool suppressParent) {
    for (const QString& path : videoSnapCandidates(folder, set, parent, suppressParent))
        if (QFileInfo(path).isFile()) return path;
    return {};
}

QString findVideoSnapsFolder(const QString& snapFolder, const QString& home) {
    QStringList candidates;
    // The sibling folder: "/roms/snap" gives "/roms/videosnaps".
    if (!snapFolder.isEmpty()) candidates << QFileInfo(snapFolder).absoluteDir().filePath(QStringLiteral("videosnaps"));
    if (!home.isEmpty()) candidates << QDir(home).filePath(QStringLiteral(".mame/videosnaps"));
    for (const QString& c : std::as_const(candidates))
        if (QFileInfo(c).isDir()) return QDir::cleanPath(c);
    return {};
}

VideoSnapSchedule::VideoSnapSchedule(QObject* parent) : QObject(parent) {
    m_rest.setSingleShot(true);
    m_rest.setTimerType(Qt::PreciseTimer);  // never before the rest is over
    m_rest.setInterval(kRestMs);
    connect(&m_rest, &QTimer::timeout, this, &VideoSnapSchedule::restEnded);
}

void VideoSnapSchedule::setFolder(const QString& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    // A video of the old folder stops; the selection's video of the new one
    // starts after a rest.
    const QString set = m_set, parent = m_parent;
    // stop() clears m_set and m_parent, which is why both were copied first.
    stop();
    select(set, parent);
}

void VideoSnapSchedule::select(const QString& set, const QString& parent) {
    // The same selection is ignored only while it rests or plays. If its rest ended without a
    // file, selecting it again starts a new rest.
    if (set == m_set && parent == m_parent && (isResting() || !m_playing.isEmpty())) return;
    if (!m_playing.isEmpty()) {
        // Cleared before the signal, so a slot that asks playingPath() already gets "".
        m_playing.clear();
        emit stopRequested();
    }
    m_set = set;
    m_parent = parent;
    if (set.isEmpty() || m_folder.isEmpty()) {
        m_rest.stop();
        return;
    }
    // start() on a running timer begins the interval again, so during quick moves only the last
    // selection reaches restEnded().
    m_rest.start();
}

void VideoSnapSchedule::stop() {
    m_rest.stop();
    m_set.clear();
    m_parent.clear();
    if (m_playing.isEmpty()) return;
    m_playing.clear();
    emit stopRequested();
}

void VideoSnapSchedule::restEnded() {
    // Files are looked for only now, so sets that are merely passed over cost no disk access.
    const QString path = chooseVideoSnap(m_folder, m_set, m_parent, m_suppressParent);
    if (path.isEmpty()) return;
    m_playing = path;
    emit playRequested(path);
}

}  // namespace vorlane
