#pragma once
// The borderless window and its rounded body. The window has no frame and a
// clear background; a press that no control takes starts a move, or a
// resize when it lands in the spot near the bottom-right corner. The body
// view paints the rounded rectangle the user sees and carries close
// (Ctrl+W: hide) and minimise (Ctrl+M) buttons.

#include "appearance/borderless_drag.h"

#include <QColor>
#include <QWidget>

namespace vorlane {

class FrameButton;
class SettingsStore;

class TransparentWindow : public QWidget {
    Q_OBJECT
public:
    explicit TransparentWindow(QWidget* parent = nullptr);

    // The frame limits the resize rule works with (0: none). Qt's own
    // minimum and maximum sizes stay open so the rule alone decides.
    void setMinimumFrameSize(const QSizeF& size) { m_limits.minimum = size; }
    void setMaximumFrameSize(const QSizeF& size) { m_limits.maximum = size; }
    BorderlessDrag::Limits frameLimits() const { return m_limits; }
    const BorderlessDrag& dragState() const { return m_drag; }

    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);

    // Screen geometry in bottom-left coordinates: the flip height, and the
    // top limit below the menu bar (on Linux the top of the primary screen's
    // available area).
    static qreal screenFlipHeight();
    static qreal topLimit();

signals:
    // The frame was resized by a drag: a compositor's shadow follows the new
    // shape by itself; nothing else to redo.
    void frameResized();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF bottomLeftFrame() const;
    BorderlessDrag m_drag;
    BorderlessDrag::Limits m_limits;
    bool m_translucent = true;
};

class RoundedView2 : public QWidget {
    Q_OBJECT
public:
    // The colour is read once, here ("WindowColor", else white 0.0 alpha
    // 0.75); later only setBackgroundColor changes it.
    explicit RoundedView2(const QColor& backgroundColor, QWidget* parent = nullptr);
    RoundedView2(const SettingsStore& settings, QWidget* parent = nullptr);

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

}  // namespace vorlane
