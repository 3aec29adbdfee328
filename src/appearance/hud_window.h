#pragma once
// HUD windows: a frameless, translucent top-level window whose frame widget
// draws the dark frame, the 22-point title bar with the title, the small
// close / minimise / zoom buttons the style asks for and, for a resizable
// window, the light resize grip. The title bar moves the window, the grip
// resizes it. A HudFrame dresses a window whose form is already set up; a
// HudWindow is a window dressed from the start.

#include "appearance/frame_rules.h"

#include <QAbstractButton>
#include <QPoint>
#include <QWidget>
#include <vector>

namespace vorlane {

class HudResizeGrip;
class SettingsStore;

// The palette for contents on a dark frame or body: light text on dark
// fields and buttons.
QPalette hudPalette(QPalette palette);

// A borderless image button of the frames (14 x 14): it shows its image,
// darkened while pressed, and takes no keyboard focus.
class FrameButton : public QAbstractButton {
    Q_OBJECT
public:
    FrameButton(const QString& image, QWidget* parent);
    QString image() const { return m_image; }
    QSize sizeHint() const override { return {14, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_image;
};

// The frame view. Given a window, it makes it frameless and translucent,
// puts its own contents (the window's layout) into the content rectangle,
// and lies below them filling the window; it owns the buttons and adds the
// grip above the contents when the style is resizable.
class HudFrame : public QWidget {
    Q_OBJECT
public:
    // Colours are read once, here; later only the setters change them.
    HudFrame(QWidget* window, unsigned styleMask, const HudColors& colors);

    unsigned styleMask() const { return m_styleMask; }
    HudVariant variant() const { return hudVariantForStyleMask(m_styleMask); }
    QColor backgroundColor() const { return m_colors.background; }
    void setBackgroundColor(const QColor& color);
    QColor textColor() const { return m_colors.text; }
    void setTextColor(const QColor& color);
    const std::vector<FrameButton*>& buttons() const { return m_buttons; }
    HudResizeGrip* resizeGrip() const { return m_grip; }
    // Bold 12 points, as the title is drawn.
    QFont titleFont() const;

    // Translucent (blended by the window system) or opaque and shaped by a
    // mask; starts as the window system allows.
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);

    // The zoom button's action: maximised <-> normal.
    void zoom();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void followWindow();
    void placeButtons();
    void updateMask();
    QWidget* m_window;
    unsigned m_styleMask;
    HudColors m_colors;
    std::vector<FrameButton*> m_buttons;
    HudResizeGrip* m_grip = nullptr;
    bool m_translucent = true;
    bool m_moving = false;
    QPoint m_pressOffset;
};

// A top-level window wearing a HUD frame.
class HudWindow : public QWidget {
    Q_OBJECT
public:
    HudWindow(unsigned styleMask, const HudColors& colors, QWidget* parent = nullptr);
    HudWindow(unsigned styleMask, const SettingsStore& settings, QWidget* parent = nullptr);
    HudFrame* frame() const { return m_frame; }
    HudResizeGrip* resizeGrip() const { return m_frame->resizeGrip(); }

private:
    HudFrame* m_frame;
};

// The grip strokes at the bottom-right corner; dragging it resizes the
// window. Lies above the window's contents.
class HudResizeGrip : public QWidget {
    Q_OBJECT
public:
    HudResizeGrip(unsigned styleMask, QWidget* window);
    static constexpr int kSize = 22;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    unsigned m_styleMask;
    bool m_resizing = false;
    QPoint m_pressGlobal;
    QSize m_startSize;
};

}  // namespace vorlane
