#include "appearance/transparent_window.h"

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

TransparentWindow::TransparentWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setTranslucent(windowSystemBlends());
}

void TransparentWindow::setTranslucent(bool translucent) {
    m_translucent = translucent;
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setAttribute(Qt::WA_NoSystemBackground, translucent);
}

qreal TransparentWindow::screenFlipHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().y() + screen->geometry().height() : 0;
}

qreal TransparentWindow::topLimit() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screenFlipHeight() - screen->availableGeometry().y() : 0;
}

QRectF TransparentWindow::bottomLeftFrame() const {
    return FlippedSpace(screenFlipHeight()).fromQt(QRectF(frameGeometry()));
}

void TransparentWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const FlippedSpace screen(screenFlipHeight());
    m_drag.press(screen.fromQt(event->globalPosition()), bottomLeftFrame());
    if (windowSystemPlacesWindows() && windowHandle()) {
        // The compositor moves and resizes; the bottom-right spot still
        // decides which of the two.
        if (m_drag.isResizing()) windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        else windowHandle()->startSystemMove();
    }
    event->accept();
}

void TransparentWindow::mouseMoveEvent(QMouseEvent* event) {
    const FlippedSpace screen(screenFlipHeight());
    const auto step = m_drag.drag(screen.fromQt(event->globalPosition()), bottomLeftFrame(), m_limits, topLimit());
    if (!step) return;
    const QRect target = screen.toQt(step->frame).toRect();
    if (step->resized) {
        setGeometry(target);
        emit frameResized();
    } else {
        move(target.topLeft());
    }
}

void TransparentWindow::mouseReleaseEvent(QMouseEvent*) { m_drag.release(); }

// --- RoundedView2 ---

RoundedView2::RoundedView2(const QColor& backgroundColor, QWidget* parent)
    : QWidget(parent), m_backgroundColor(backgroundColor) {
    setObjectName(QStringLiteral("roundview2"));
    m_close = new FrameButton(QStringLiteral("bu_close2"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_minimize = new FrameButton(QStringLiteral("bu_minus2"), this);
    m_minimize->setObjectName(QStringLiteral("miniaturizeButton"));
    connect(m_close, &QAbstractButton::clicked, this, [this] { window()->hide(); });
    connect(m_minimize, &QAbstractButton::clicked, this, [this] { window()->showMinimized(); });
    auto* hide = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(hide, &QShortcut::activated, m_close, &QAbstractButton::click);
    auto* minimize = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(minimize, &QShortcut::activated, m_minimize, &QAbstractButton::click);
    placeButtons();
}

RoundedView2::RoundedView2(const SettingsStore& settings, QWidget* parent)
    : RoundedView2(roundedBodyColorFromSettings(settings), parent) {}

void RoundedView2::setBackgroundColor(const QColor& color) {
    m_backgroundColor = color;
    update();
}

void RoundedView2::placeButtons() {
    const FlippedSpace space(height());
    const auto specs = roundedBodyButtons(height());
    m_close->setGeometry(space.toQt(specs[0].frame).toRect());
    m_minimize->setGeometry(space.toQt(specs[1].frame).toRect());
}

bool RoundedView2::windowIsTranslucent() const {
    if (const auto* w = qobject_cast<const TransparentWindow*>(window())) return w->isTranslucent();
    return window()->testAttribute(Qt::WA_TranslucentBackground);
}

void RoundedView2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
    // Without blending, the window itself takes the rounded shape.
    if (!windowIsTranslucent() && window() != this && geometry() == window()->rect()) {
        const FlippedSpace space(height());
        const QPainterPath path = space.painterTransform().map(roundedBodyPath(QRectF(rect()), m_borderWidth));
        window()->setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
}

void RoundedView2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const FlippedSpace space(height());
    const QPainterPath path = space.painterTransform().map(roundedBodyPath(QRectF(rect()), m_borderWidth));
    p.fillPath(path, windowIsTranslucent() ? m_backgroundColor : opaqueFallbackColor(m_backgroundColor));
}

}  // namespace vorlane
