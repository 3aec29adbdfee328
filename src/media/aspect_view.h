#pragma once
// The picture view of the main and favorites windows: draws its picture
// stretched into the box of the chosen display ratio ("AspectRatio"),
// centred, and nothing else (transparent around the box). Dragging the
// picture moves the window.
//
// Pictures are given by path and decoded in the background by the window's
// PictureLoader (setLoader()); a path whose decode is still running shows nothing until
// its picture arrives, and answers for paths no longer wanted are ignored.

#include "media/aspect_box.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTransform>
#include <QWidget>

namespace vorlane {

class PictureLoader;
class SettingsStore;
struct DecodedPicture;

class AspectView : public QWidget {
    Q_OBJECT
public:
    explicit AspectView(QWidget* parent = nullptr);

    // Where "AspectRatio" is read; without a store, position 0.
    void setSettings(SettingsStore* settings);
    // The loader that decodes pictures; without one a path shows nothing.
    void setLoader(PictureLoader* loader);
    // Decode on the calling thread instead (measurements, tests).
    void setSynchronous(bool on) { m_synchronous = on; }

    // Shows the picture file at `path` ("" shows nothing).
    void setPicturePath(const QString& path);
    QString picturePath() const { return m_path; }
    // Shows a picture given directly.
    void setImage(const QImage& image);
    QImage image() const { return m_image; }
    // A video's frame drawn in place of the picture (in the same box) until
    // cleared; the picture stays underneath and shows again after.
    void setVideoFrame(const QImage& frame);
    void clearVideoFrame();
    bool showsVideo() const { return !m_videoFrame.isNull(); }

    // The setting "AspectRatio" as an integer (0 when unset).
    int rationum() const;
    // The transform of the last drawing pass (identity before the first).
    QTransform transform() const { return m_transform; }

signals:
    // The picture of the current path has arrived (or turned out unreadable).
    void pictureReady();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void onLoaded(const QString& path, const DecodedPicture& picture);
    void take(const DecodedPicture& picture);

    QPointer<SettingsStore> m_settings;
    PictureLoader* m_loader = nullptr;
    bool m_synchronous = false;
    QString m_path;
    QImage m_image;
    QImage m_videoFrame;
    QTransform m_transform;
    QPoint m_lastDrag;
    bool m_dragging = false;
};

}  // namespace vorlane
