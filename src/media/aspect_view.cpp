/*
 * Shows one picture, or a video frame in its place, scaled by aspectBox() at paint time. A path is
 * answered from the loader's cache, by a blocking decode, or by a background request whose result
 * returns through onLoaded(); each of these ends in take(), which stores the image and emits
 * pictureReady(). m_path decides which late answers still count. The ratio is read from the
 * settings at every paint, so a changed setting needs only a repaint.
 */
#include "media/aspect_view.h"

#include "media/picture_loader.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QMouseEvent>
#include <QPainter>

namespace vorlane {

AspectView::AspectView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMinimumSize(16, 16);
}

void AspectView::setSettings(SettingsStore* settings) {
    m_settings = settings;
    update();
}

void AspectView::setLoader(PictureLoader* loader) {
    // Without this, the previous loader's answers would still reach onLoaded().
    if (m_loader) disconnect(m_loader, nullptr, this, nullptr);
    m_loader = loader;
    if (m_loader) connect(m_loader, &PictureLoader::loaded, this, &AspectView::onLoaded);
}

// The stored float is truncated to a whole position.
int AspectView::rationum() const { return m_settings ? int(m_settings->storedFloat(Key::aspectRatio)) : 0; }

// The image is stored before the signal, so a slot can read image() at once. A failed decode also
// emits, with a null image.
void AspectView::take(const DecodedPicture& picture) {
    if (picture.image.isNull() && !picture.error.isEmpty())
        platform().systemLog(picture.error);  // the view then shows nothing
    m_image = picture.image;
    update();
    emit pictureReady();
}

// For a cached or synchronous picture, pictureReady() fires before this returns, so connect to it
// first. An empty path or a missing loader clears the view without the signal.
void AspectView::setPicturePath(const QString& path) {
    m_path = path;
    if (path.isEmpty() || !m_loader) {
        m_image = QImage();
        update();
        return;
    }
    if (const DecodedPicture* p = m_loader->cached(path)) {
        take(*p);
        return;
    }
    if (m_synchronous) {
        take(m_loader->loadNow(path));
        return;
    }
    m_image = QImage();  // not the previous game's picture while this one decodes
    update();
    m_loader->request(path);
}

void AspectView::onLoaded(const QString& path, const DecodedPicture& picture) {
    if (path == m_path) take(picture);  // answers for other paths are stale
}

void AspectView::setImage(const QImage& image) {
    // Clearing the path makes a decode still under way stale, so it cannot replace this image.
    m_path.clear();
    m_image = image;
    update();
}

void AspectView::setVideoFrame(const QImage& frame) {
    m_videoFrame = frame;
    update();
}

void AspectView::clearVideoFrame() {
    // Skips the repaint when no video was showing.
    if (m_videoFrame.isNull()) return;
    m_videoFrame = QImage();
    update();
}

void AspectView::paintEvent(QPaintEvent*) {
    const QImage& shown = m_videoFrame.isNull() ? m_image : m_videoFrame;
    if (shown.isNull()) return;
    // The picture's own size: a reduced decode of a huge file keeps its aspect.
    const auto box = aspectBox(QSizeF(shown.size()), QRectF(rect()), rationum());
    if (!box) return;
    // Kept for transform(); a paint that returns early leaves the previous value.
    m_transform = box->transform;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    painter.setTransform(m_transform);
    painter.drawImage(QPointF(0, 0), shown);
}

void AspectView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Global coordinates are needed because the window moves under the pointer, which would
        // distort positions relative to the widget.
        m_lastDrag = event->globalPosition().toPoint();
    }
    event->accept();
}

void AspectView::mouseMoveEvent(QMouseEvent* event) {
    // The held-button test ends the drag: moves after the release arrive without the left button.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) return;
    // Screen coordinates grow downwards here, so the window simply follows
    // the pointer by the drag's delta.
    const QPoint now = event->globalPosition().toPoint();
    const QPoint delta = now - m_lastDrag;
    // Each step is measured from the previous event, so moves of 5 and then 3 pixels shift the
    // window by 8 in all.
    m_lastDrag = now;
    if (QWidget* w = window()) w->move(w->pos() + delta);
    event->accept();
}

}  // namespace vorlane
