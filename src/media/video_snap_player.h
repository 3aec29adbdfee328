#pragma once
// Plays one video snap at a time, looping and without sound unless asked,
// and hands its frames over as pictures. Decoding and the conversion of each
// frame to a picture run on the media backend's own threads; the main thread
// only receives finished pictures, at most one waiting at a time (a slow
// main thread skips frames instead of queueing them).

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace vorlane {

class VideoSnapPlayer : public QObject {
    Q_OBJECT
public:
    explicit VideoSnapPlayer(QObject* parent = nullptr);
    ~VideoSnapPlayer() override;

    // Qt Multimedia's FFmpeg backend, which decodes every format of the
    // video snaps with the libraries Qt Multimedia itself depends on (the
    // GStreamer backend, the default of Qt 6.4, would need further plug-in
    // packages). A backend named in QT_MEDIA_BACKEND is kept. Takes effect
    // before the first player is made.
    static void chooseMediaBackend();

    // Plays the file at `path` from its start, looping, until stop() or
    // another play().
    void play(const QString& path);
    void stop();
    QString path() const { return m_path; }
    bool isPlaying() const { return !m_path.isEmpty(); }

    // Sound is off at first. Without an audio device the video plays
    // without sound whatever is asked.
    void setSoundOn(bool on);
    bool isSoundOn() const { return m_soundOn; }
    bool hasSound() const { return m_audio != nullptr; }

signals:
    // A frame of the video playing, on the player's thread.
    void frameReady(const QImage& frame);
    // The video stopped (stop(), another file, or an error): frames of it
    // no longer come.
    void stopped();
    // The file could not be played (`message` says why); stopped() follows.
    void failed(const QString& path, const QString& message);

private:
    void makePlayer();
    void takeFrame(const QVideoFrame& frame);  // a backend thread
    void deliverFrame(int generation);
    void attachAudio();

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QVideoSink> m_sink;
    QAudioOutput* m_audio = nullptr;  // owned by the player while attached
    QString m_path;
    bool m_soundOn = false;
    bool m_failed = false;  // the player met an error and is not used again
    std::atomic<int> m_generation{0};
    std::atomic<bool> m_framePending{false};
    QMutex m_frameLock;
    QImage m_latestFrame;  // guarded by m_frameLock
};

}  // namespace vorlane
