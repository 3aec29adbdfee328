/*
 * Builds mouse events at fractional positions and delivers them straight to a widget, whose
 * handlers have run by the time the call returns. A drag is a press, some moves and a release, in
 * that order.
 */
#pragma once
// Mouse events with exact positions for the appearance widget tests.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace vorlane::test {

inline void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& local, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Qt reports the buttons still down after the event: none after a release, the left one during
    // a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, widget->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* w, const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier) {
    sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, m);
}
inline void move(QWidget* w, const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, m);
}
inline void release(QWidget* w, const QPointF& p) { sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton); }

// The widget alone (no children) painted on a transparent image.
inline QImage renderAlone(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Empty flags leave out the children and the window background, which render would otherwise
    // draw.
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

}  // namespace vorlane::test
