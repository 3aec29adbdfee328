#pragma once
// The borderless window and its rounded body. A TransparentWindow makes a
// window frameless with a clear background; a press that no control takes
// starts a move, or a resize when it lands in the spot near the bottom-right
// corner. The body view paints the rounded rectangle the user sees and
// carries close (Ctrl+W: hide) and minimise (Ctrl+M) buttons.

#include "appearance/borderless_drag.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vorlane {

class FrameButton;
class SettingsStore;

class TransparentWindow : public QObject {
    Q_OBJECT
public:
    // Dresses `window` (and lives as long as it).
    explicit TransparentWindow(QWidget* window);
    QWidget* window() const { return m_window; }

    // The frame limits the resize rule works with (0: none). Qt's own
    // minimum and maximum sizes still apply on top.
    void setMinimumFrameSize(const QSizeF& size) { m_limits.minimum = size; }
    void setMaximumFrameSize(const QSizeF& size) { m_limits.maximum = size; }
    BorderlessDrag::Limits frameLimits() const { return m_limits; }
    const BorderlessDrag& dragState() const { return m_drag; }

    // Translucent (blended by the window system) or opaque and shaped by
    // the body's mask; starts as the window system allows.
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);

    // A view kept filling the window, below its other contents.
    void setBody(QWidget* body);

    // Screen geometry in bottom-left coordinates: the flip height, and the
    // top limit below the menu bar (on Linux the top of the primary screen's
    // available area).
    static qreal screenFlipHeight();
    static qreal topLimit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRectF bottomLeftFrame() const;
    void pressed(QMouseEvent* event);
    void dragged(QMouseEvent* event);
    QWidget* m_window;
    QPointer<QWidget> m_body;
    BorderlessDrag m_drag;
    BorderlessDrag::Limits m_limits;
    bool m_translucent = true;
};

class RoundedBody : public QWidget {
    Q_OBJECT
public:
    // The colour is read once, here ("WindowColor", else white 0.0 alpha
    // 0.75); later only setBackgroundColor changes it.
    explicit RoundedBody(const QColor& backgroundColor, QWidget* parent = nullptr);
    RoundedBody(const SettingsStore& settings, QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    qreal borderWidth() const { return m_borderWidth; }
    FrameButton* closeButton() const { return m_close; }
    FrameButton* minimizeButton() const { return m_minimize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButtons();
    bool windowIsTranslucent() const;
    QColor m_backgroundColor;
    qreal m_borderWidth = 0;
    FrameButton* m_close = nullptr;
    FrameButton* m_minimize = nullptr;
};

// The borderless window with the rounded body behind its contents, which
// move down below the body's buttons. Returns the body.
RoundedBody* dressAsRoundedWindow(QWidget* window, const SettingsStore& settings);

}  // namespace vorlane
