#pragma once
// When the picture area plays a video snap: once the selection has rested on
// a game for a moment (600 ms), its video (`<folder>/<set>.mp4`, `.mkv` or
// `.webm`, else its parent's unless the parent's pictures are switched off)
// starts; the next move of the selection stops it at once. The player itself
// is elsewhere; this class only says when to play what.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace vorlane {

// The files a set's video snap is looked for at, in order. Names that are
// not one plain file name name no file.
QStringList videoSnapCandidates(const QString& folder, const QString& set, const QString& parent, bool suppressParent);
// The first candidate that is a regular file, else "".
QString chooseVideoSnap(const QString& folder, const QString& set, const QString& parent, bool suppressParent);

// Where a collection keeps its video snaps: "videosnaps" beside the
// snapshot folder, else in the emulator's folder under `home`; the first
// that is a folder, else "".
QString findVideoSnapsFolder(const QString& snapFolder, const QString& home);

class VideoSnapSchedule : public QObject {
    Q_OBJECT
public:
    explicit VideoSnapSchedule(QObject* parent = nullptr);

    static constexpr int kRestMs = 600;

    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }
    void setSuppressParent(bool on) { m_suppressParent = on; }
    // The rest before a video starts (kRestMs at first).
    void setRestMs(int ms) { m_rest.setInterval(ms); }

    // The selection is now `set` (a clone of `parent`; "" for none): a video
    // playing stops at once, and the set's video starts after the rest.
    // Selecting the set already chosen again changes nothing.
    void select(const QString& set, const QString& parent);
    // Stops any video and forgets the selection (nothing selected, the
    // picture area hidden, videos switched off).
    void stop();

    QString playingPath() const { return m_playing; }
    bool isResting() const { return m_rest.isActive(); }

signals:
    void playRequested(const QString& path);
    void stopRequested();

private:
    void restEnded();

    QTimer m_rest;
    QString m_folder;
    QString m_set, m_parent;
    QString m_playing;
    bool m_suppressParent = false;
};

}  // namespace vorlane
