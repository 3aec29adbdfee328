#include "media/video_snap_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace vorlane {

void VideoSnapPlayer::chooseMediaBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

VideoSnapPlayer::VideoSnapPlayer(QObject* parent) : QObject(parent) {
    // The player is made when the first video plays: a program that never
    // shows one never starts the media backend.
    chooseMediaBackend();
}

void VideoSnapPlayer::makePlayer() {
    if (m_player) {
        disconnect(m_sink.get(), nullptr, m_sink.get(), nullptr);
        m_player->setVideoSink(nullptr);
    }
    m_audio = nullptr;  // owned by the old player
    m_player = std::make_unique<QMediaPlayer>();
    m_sink = std::make_unique<QVideoSink>();
    m_failed = false;
    m_player->setVideoSink(m_sink.get());
    // The backend announces frames on its own thread; they are converted
    // there.
    connect(
        m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(),
        [this](const QVideoFrame& frame) { takeFrame(frame); }, Qt::DirectConnection);
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::EndOfMedia || m_path.isEmpty()) return;
        // Looping by hand: the FFmpeg backend of Qt 6.4 ends after one pass
        // whatever setLoops() says.
        m_player->setPosition(0);
        m_player->play();
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& message) {
                if (error == QMediaPlayer::NoError || m_path.isEmpty()) return;
                // The FFmpeg backend of Qt 6.4 does not survive a new source
                // after an error: this player is left alone and the next
                // video gets a new one.
                const QString path = m_path;
                m_failed = true;
                m_path.clear();
                ++m_generation;
                emit stopped();
                emit failed(path, message.isEmpty() ? QStringLiteral("the file could not be played") : message);
            });
    attachAudio();
}

VideoSnapPlayer::~VideoSnapPlayer() {
    ++m_generation;
    if (!m_player) return;
    disconnect(m_sink.get(), nullptr, m_sink.get(), nullptr);
    m_player->stop();
    m_player->setVideoSink(nullptr);
}

void VideoSnapPlayer::play(const QString& path) {
    if (!m_path.isEmpty()) stop();
    if (path.isEmpty()) return;
    if (!m_player || m_failed) makePlayer();
    m_path = path;
    ++m_generation;
    attachAudio();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void VideoSnapPlayer::stop() {
    if (m_path.isEmpty()) return;
    m_path.clear();
    ++m_generation;  // frames still on their way are dropped
    m_player->stop();
    m_player->setSource(QUrl());
    {
        QMutexLocker lock(&m_frameLock);
        m_latestFrame = QImage();
    }
    emit stopped();
}

void VideoSnapPlayer::setSoundOn(bool on) {
    m_soundOn = on;
    attachAudio();
}

void VideoSnapPlayer::attachAudio() {
    if (!m_player) return;
    // Without sound no audio output is attached at all: nothing is decoded
    // for it and no device is opened.
    const QAudioDevice device = m_soundOn ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    if (device.isNull()) {
        if (m_audio) {
            m_player->setAudioOutput(nullptr);
            delete m_audio;
            m_audio = nullptr;
        }
        return;
    }
    if (!m_audio) {
        m_audio = new QAudioOutput(device, m_player.get());
        m_player->setAudioOutput(m_audio);
    }
}

void VideoSnapPlayer::takeFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    const int generation = m_generation.load();
    QImage image = frame.toImage();
    if (image.isNull()) return;
    {
        QMutexLocker lock(&m_frameLock);
        m_latestFrame = std::move(image);
    }
    if (m_framePending.exchange(true)) return;  // the waiting delivery takes the newest
    QMetaObject::invokeMethod(
        this, [this, generation] { deliverFrame(generation); }, Qt::QueuedConnection);
}

void VideoSnapPlayer::deliverFrame(int generation) {
    m_framePending = false;
    QImage frame;
    {
        QMutexLocker lock(&m_frameLock);
        frame = std::move(m_latestFrame);
        m_latestFrame = QImage();
    }
    if (generation != m_generation.load() || m_path.isEmpty() || frame.isNull()) return;
    emit frameReady(frame);
}

}  // namespace vorlane
