/*
 * Makes a widget frameless, lets the mouse move and resize it, and paints the rounded shape behind
 * its contents. The event filter turns presses, moves and releases on the window into calls on
 * m_drag, which works in bottom-left coordinates, so points and frames are flipped on the way in
 * and the new frame is flipped back before it is applied. The window's WA_TranslucentBackground
 * attribute is the state both classes share: the body reads it to choose its fill and to decide
 * whether the window needs a mask. dressAsRoundedWindow joins the two and sets the limits that
 * later drag steps use.
 */
#include "appearance/transparent_window.h"

#include "appearance/frame_colors.h"
#include "appearance/frame_rules.h"
#include "appearance/geometry.h"
#include "appearance/hud_window.h"
#include "appearance/window_system.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace vorlane {

TransparentWindow::TransparentWindow(QWidget* window) : QObject(window), m_window(window) {
    // Adds to the flags the window already has. Qt hides a visible widget when its window flags
    // change, so a window that was on screen needs show() again.
    m_window->setWindowFlags(m_window->windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    m_window->installEventFilter(this);
    setTranslucent(windowSystemBlends());
}

void TransparentWindow::setTranslucent(bool translucent) {
    m_translucent = translucent;
    m_window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    m_window->setAttribute(Qt::WA_NoSystemBackground, translucent);
    // A mask cuts along whole pixels, so one left from the opaque state would clip the smooth edge
    // that blending allows.
    if (translucent) m_window->clearMask();
    // The body's fill depends on the attribute just set, so it must repaint. m_body is null during
    // construction and again once the body is deleted.
    if (m_body) m_body->update();
}

// The body has to be a child of the window, because its geometry is the window's rectangle in the
// window's own coordinates. This sets the first size; the Resize case of eventFilter keeps it up
// to date.
void TransparentWindow::setBody(QWidget* body) {
    m_body = body;
    body->setGeometry(m_window->rect());
    body->lower();
}

// The y of the primary screen's bottom edge in Qt's top-down coordinates: a screen at y 0 with
// height 1080 gives 1080. Without a screen it is 0.
qreal TransparentWindow::screenFlipHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().y() + screen->geometry().height() : 0;
}

// Measured upwards from the bottom of the screen: with a flip height of 1080 and an available area
// that starts at y 30, the limit is 1050.
qreal TransparentWindow::topLimit() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screenFlipHeight() - screen->availableGeometry().y() : 0;
}

QRectF TransparentWindow::bottomLeftFrame() const {
    return FlippedSpace(screenFlipHeight()).fromQt(QRectF(m_window->frameGeometry()));
}

// Returning true consumes the event, false lets the window handle it as usual. Presses a child
// widget accepts do not travel up to the window, so controls keep working.
bool TransparentWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        pressed(mouse);
        return true;
    }
    case QEvent::MouseMove:
        dragged(static_cast<QMouseEvent*>(event));
        return m_drag.isDragging() || m_drag.isResizing();
    case QEvent::MouseButtonRelease: {
        // Read before release(), so that the answer is about the drag this release ends.
        const bool mine = m_drag.isDragging() || m_drag.isResizing();
        m_drag.release();
        return mine;
    }
    case QEvent::Resize:
        // The window still gets the event afterwards, so its own layout runs as well.
        if (m_body) m_body->setGeometry(m_window->rect());
        return false;
    default: return false;
    }
}

void TransparentWindow::pressed(QMouseEvent* event) {
    const FlippedSpace screen(screenFlipHeight());
    m_drag.press(screen.fromQt(event->globalPosition()), bottomLeftFrame());
    // windowHandle() is null until the native window has been created.
    if (windowSystemPlacesWindows() && m_window->windowHandle()) {
        // The compositor moves and resizes; the bottom-right spot still
        // decides which of the two.
        if (m_drag.isResizing()) m_window->windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        else m_window->windowHandle()->startSystemMove();
    }
}

void TransparentWindow::dragged(QMouseEvent* event) {
    const FlippedSpace screen(screenFlipHeight());
    const auto step = m_drag.drag(screen.fromQt(event->globalPosition()), bottomLeftFrame(), m_limits, topLimit());
    if (!step) return;
    // toRect() rounds to whole pixels. A plain move uses only the corner, so rounding cannot
    // change the window's size.
    const QRect target = screen.toQt(step->frame).toRect();
    // A compositor's shadow follows the new shape by itself; Qt has no
    // shadow switch to toggle.
    if (step->resized) m_window->setGeometry(target);
    else m_window->move(target.topLeft());
}

// --- RoundedBody ---

RoundedBody::RoundedBody(const QColor& backgroundColor, QWidget* parent)
    : QWidget(parent), m_backgroundColor(backgroundColor) {
    setObjectName(QStringLiteral("roundview2"));
    m_close = new FrameButton(QStringLiteral("bu_close2"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_minimize = new FrameButton(QStringLiteral("bu_minus2"), this);
    m_minimize->setObjectName(QStringLiteral("miniaturizeButton"));
    // Hiding sends no close event and keeps the window and its state for the next show.
    connect(m_close, &QAbstractButton::clicked, this, [this] { window()->hide(); });
    connect(m_minimize, &QAbstractButton::clicked, this, [this] { window()->showMinimized(); });
    auto* hide = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    // Going through click() gives the shortcut the button's own path, and a disabled button
    // ignores it.
    connect(hide, &QShortcut::activated, m_close, &QAbstractButton::click);
    auto* minimize = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(minimize, &QShortcut::activated, m_minimize, &QAbstractButton::click);
    placeButtons();
}

RoundedBody::RoundedBody(const SettingsStore& settings, QWidget* parent)
    : RoundedBody(roundedBodyColorFromSettings(settings), parent) {}

void RoundedBody::setBackgroundColor(const QColor& color) {
    m_backgroundColor = color;
    update();
}

// The button frames are given in bottom-left coordinates and depend on the height, so they are
// worked out again after each resize. Entry 0 is the close button, entry 1 the minimise button.
void RoundedBody::placeButtons() {
    const FlippedSpace space(height());
    const auto specs = roundedBodyButtons(height());
    m_close->setGeometry(space.toQt(specs[0].frame).toRect());
    m_minimize->setGeometry(space.toQt(specs[1].frame).toRect());
}

bool RoundedBody::windowIsTranslucent() const { return window()->testAttribute(Qt::WA_TranslucentBackground); }

void RoundedBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
    // Without blending, the window itself takes the rounded shape.
    if (!windowIsTranslucent() && window() != this && geometry() == window()->rect()) {
        const FlippedSpace space(height());
        const QPainterPath path = space.painterTransform().map(roundedBodyPath(QRectF(rect()), m_borderWidth));
        // The test above makes sure that the body covers the window exactly, so body coordinates
        // are window coordinates and the path needs no shift.
        window()->setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
}

void RoundedBody::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const FlippedSpace space(height());
    const QPainterPath path = space.painterTransform().map(roundedBodyPath(QRectF(rect()), m_borderWidth));
    p.fillPath(path, windowIsTranslucent() ? m_backgroundColor : opaqueFallbackColor(m_backgroundColor));
}

// Both helpers are children of the window and are deleted with it.
RoundedBody* dressAsRoundedWindow(QWidget* window, const SettingsStore& settings) {
    auto* borderless = new TransparentWindow(window);
    auto* body = new RoundedBody(settings, window);
    borderless->setBody(body);
    // The contents start below the buttons (which end 23 points down); a
    // window of fixed height grows by as much.
    const QMargins m = window->contentsMargins();
    const int top = std::max(m.top(), 22);
    window->setContentsMargins(m.left(), top, m.right(), m.bottom());
    // With a top margin of 9 and a fixed height of 300, top is 22 and the height becomes 313. A
    // margin of 30 is kept and adds nothing.
    if (window->minimumHeight() == window->maximumHeight() && window->minimumHeight() > 0)
        window->setFixedHeight(window->minimumHeight() + top - m.top());
    // The resize rule works with the window's own limits (a maximum that
    // Qt leaves open is none).
    borderless->setMinimumFrameSize(QSizeF(window->minimumSize()));
    const QSize maximum = window->maximumSize();
    borderless->setMaximumFrameSize(QSizeF(maximum.width() < QWIDGETSIZE_MAX ? maximum.width() : 0,
                                           maximum.height() < QWIDGETSIZE_MAX ? maximum.height() : 0));
    window->setPalette(hudPalette(window->palette()));
    return body;
}

}  // namespace vorlane
