/*
 * Dresses a top-level window in a dark frame: a child widget fills the window behind its contents,
 * paints background, title bar and title, and carries the image buttons. The HudFrame constructor
 * prepares the window, makes buttons and grip and installs itself as event filter; later window
 * resizes go through followWindow(), which refits frame, buttons, grip and mask. The frame rules
 * use bottom-left coordinates, so FlippedSpace mirrors them before drawing or hit testing. Moving
 * and resizing are handed to the window system where it places windows; otherwise they are tracked
 * from the position of the mouse press.
 */
#include "appearance/hud_window.h"

#include "appearance/frame_colors.h"
#include "appearance/geometry.h"
#include "appearance/named_images.h"
#include "appearance/window_system.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace vorlane {

FrameButton::FrameButton(const QString& image, QWidget* parent) : QAbstractButton(parent), m_image(image) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(14, 14);
    setIcon(namedIcon(image));
    setCursor(Qt::ArrowCursor);
    // A screen reader says what the picture shows.
    if (image == QLatin1String("bu_close2"))
        setAccessibleName(QCoreApplication::translate("vorlane::HudWindow", "Close"));
    else if (image == QLatin1String("bu_minus2"))
        setAccessibleName(QCoreApplication::translate("vorlane::HudWindow", "Minimize"));
    else if (image == QLatin1String("bu_plus2"))
        setAccessibleName(QCoreApplication::translate("vorlane::HudWindow", "Zoom"));
}

void FrameButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    icon().paint(&p, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (isDown()) {
        // Momentary change: the pressed image is the same one, darkened.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        // The dark disc is inset by 0.75 on each side: in the 14-point button it runs from 0.75 to
        // 13.25, which keeps its smoothed edge inside the widget.
        p.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

// --- HudFrame ---

// The contents sit on the dark frame: light text on dark fields and
// buttons. The styles blend opaque colours best; the window's own
// background stays clear (it is the frame's to draw).
QPalette hudPalette(QPalette palette) {
    const QColor text = QColor::fromRgbF(0.9f, 0.9f, 0.9f), dimmed = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(40, 40, 40));
        // These four text roles are the ones that differ between groups. The field and button
        // colours are the same in all three, so the contents keep their look when the window loses
        // focus.
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            palette.setColor(group, role, group == QPalette::Disabled ? dimmed : text);
        palette.setColor(group, QPalette::Base, QColor(28, 28, 28));
        palette.setColor(group, QPalette::AlternateBase, QColor(36, 36, 36));
        palette.setColor(group, QPalette::Button, QColor(58, 58, 58));
        palette.setColor(group, QPalette::Light, QColor(80, 80, 80));
        palette.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        palette.setColor(group, QPalette::Mid, QColor(48, 48, 48));
        palette.setColor(group, QPalette::Dark, QColor(20, 20, 20));
        palette.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
        palette.setColor(group, QPalette::PlaceholderText, QColor::fromRgbF(0.55f, 0.55f, 0.55f));
        palette.setColor(group, QPalette::Highlight, QColor::fromRgbF(0.4f, 0.4f, 0.4f, 0.8f));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

HudFrame::HudFrame(QWidget* window, unsigned styleMask, const HudColors& colors)
    : QWidget(window), m_window(window), m_styleMask(styleMask), m_colors(colors) {
    setObjectName(QStringLiteral("hudFrame"));
    m_window->setWindowFlags(m_window->windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    // The window's layout goes into the content rectangle.
    const QRectF content = contentRectForFrameRect(QRectF(0, 0, 100, 100));
    // The margins are read off a sample frame of 100 x 100: the right one is 100 minus the
    // content's right edge. The content's y is the bottom margin, not the top one, because y grows
    // upwards in these rules.
    m_window->setContentsMargins(int(content.x()), int(kTitleBarHeight), int(100 - content.right()), int(content.y()));
    m_window->setPalette(hudPalette(m_window->palette()));
    // Limits the form gave the window were content sizes; now the frame
    // surrounds the content.
    const auto grown = [](const QSize& contentSize) {
        return frameRectForContentRect(QRectF(QPointF(), QSizeF(contentSize))).size().toSize();
    };
    if (!m_window->minimumSize().isNull()) m_window->setMinimumSize(grown(m_window->minimumSize()));
    const QSize maximum = m_window->maximumSize();
    // QWIDGETSIZE_MAX is Qt's value for "no limit". Such a maximum is left as it is, since adding
    // the frame would push it past the largest size Qt accepts.
    if (maximum.width() < QWIDGETSIZE_MAX - 2 && maximum.height() < QWIDGETSIZE_MAX - 22)
        m_window->setMaximumSize(grown(maximum));
    // The height of 100 is a placeholder: just the image and action of each spec are used here.
    // The positions come from placeButtons(), which asks again with the real height.
    for (const FrameButtonSpec& spec : hudFrameButtons(styleMask, 100)) {
        auto* button = new FrameButton(spec.image, this);
        switch (spec.action) {
        case FrameButtonAction::Close:
            button->setObjectName(QStringLiteral("closeButton"));
            connect(button, &QAbstractButton::clicked, m_window, &QWidget::close);
            break;
        case FrameButtonAction::Minimize:
            button->setObjectName(QStringLiteral("miniaturizeButton"));
            connect(button, &QAbstractButton::clicked, m_window, &QWidget::showMinimized);
            break;
        case FrameButtonAction::Zoom:
            button->setObjectName(QStringLiteral("zoomButton"));
            connect(button, &QAbstractButton::clicked, this, &HudFrame::zoom);
            break;
        }
        // The buttons are kept in the order of the specs, because placeButtons() pairs the two
        // lists by index.
        m_buttons.push_back(button);
    }
    // The grip is a child of the window, not of this frame. As a sibling of the contents it can
    // lie above them while the frame lies below.
    if (styleMask & ResizableStyle) m_grip = new HudResizeGrip(styleMask, m_window);
    lower();
    m_window->installEventFilter(this);
    setTranslucent(windowSystemBlends());
    // The event filter reports later resizes only, so the first fit is done by hand.
    followWindow();
}

void HudFrame::setTranslucent(bool translucent) {
    // The flag has to be set before updateMask(), which reads it to choose between clearing the
    // mask and building one.
    m_translucent = translucent;
    m_window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    m_window->setAttribute(Qt::WA_NoSystemBackground, translucent);
    updateMask();
    update();
}

void HudFrame::zoom() {
    if (m_window->isMaximized()) m_window->showNormal();
    else m_window->showMaximized();
}

void HudFrame::updateMask() {
    if (m_translucent) {
        m_window->clearMask();
        return;
    }
    const FlippedSpace space(m_window->height());
    // The transform turns y into height - y, so in a window 100 high the points at y = 100 land on
    // 0, the top edge.
    const QPainterPath path = space.painterTransform().map(hudClippingPath(QRectF(m_window->rect()), variant()));
    // A QRegion is made of whole pixels, so the corners of a masked window are stepped. With
    // blending the mask is cleared and the painted path alone shapes the corners smoothly.
    m_window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void HudFrame::followWindow() {
    // The geometry comes first because placeButtons() works from the frame's own height.
    setGeometry(m_window->rect());
    placeButtons();
    // The grip's top-left corner is one grip size in from the far corner: a 300 x 200 window puts
    // the 22-point grip at (278, 178).
    if (m_grip) m_grip->move(m_window->width() - HudResizeGrip::kSize, m_window->height() - HudResizeGrip::kSize);
    updateMask();
}

bool HudFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize: followWindow(); break;
        // The title is painted by this widget, so a new one shows only after a repaint.
        case QEvent::WindowTitleChange: update(); break;
        case QEvent::ChildPolished:
            // Widgets of the form come above the frame; the grip stays on top.
            if (m_grip && static_cast<QChildEvent*>(event)->child() != m_grip) m_grip->raise();
            break;
        default: break;
        }
    }
    // The base class returns false, so the window still handles the events seen here.
    return QWidget::eventFilter(watched, event);
}

void HudFrame::setBackgroundColor(const QColor& color) {
    // paintEvent() works out the title bar's shade from this colour, so one repaint changes the
    // body and the bar together.
    m_colors.background = color;
    update();
}

void HudFrame::setTextColor(const QColor& color) {
    m_colors.text = color;
    update();
}

QFont HudFrame::titleFont() const {
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(12);
    return f;
}

void HudFrame::placeButtons() {
    // The buttons keep their distance to the top edge whatever the height.
    const FlippedSpace space(height());
    const auto specs = hudFrameButtons(m_styleMask, height());
    // Entry i describes button i because the style mask is the one the constructor used. The
    // double bound keeps the index inside both lists.
    for (size_t i = 0; i < specs.size() && i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(space.toQt(specs[i].frame).toRect());
}

void HudFrame::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const bool translucent = m_translucent;
    const QRectF frame(rect());
    const FlippedSpace space(height());
    const QTransform toQt = space.painterTransform();

    // Source mode writes colour and alpha as they are instead of blending. Without it the
    // transparent fills would leave the old pixels standing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(frame, Qt::transparent);
    p.fillRect(event->rect(), Qt::transparent);
    p.setRenderHint(QPainter::Antialiasing);

    // The fill, clipped by the clipping path (filled through it, so the
    // corners are smooth).
    const QPainterPath clip = toQt.map(hudClippingPath(frame, variant()));
    const auto shown = [&](const QColor& c) { return translucent ? c : opaqueFallbackColor(c); };
    p.fillPath(clip, shown(m_colors.background));

    const QRectF bar = space.toQt(titleBarRect(frame));
    QPainterPath barPath;
    barPath.addRect(bar);
    // The bar is cut by the clipping path so that it follows the frame's outline. Source mode
    // makes it replace the body colour beneath: two blended layers of alpha 0.5 would add up to
    // 0.75 and make the bar denser than asked.
    p.fillPath(clip.intersected(barPath), shown(titleBarColor(m_colors.background, variant())));

    // Text needs normal blending again, so that the soft edges of the letters mix with the bar
    // instead of overwriting it.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(m_colors.text);
    p.setFont(titleFont());
    p.drawText(space.toQt(titleRect(titleBarRect(frame))), Qt::AlignCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, int(bar.width()) - 8));
}

void HudFrame::mousePressEvent(QMouseEvent* event) {
    const FlippedSpace space(height());
    // Presses outside the title bar, or with another button, are ignored so that Qt can offer them
    // to the parent widget.
    if (event->button() != Qt::LeftButton || !space.toQt(titleBarRect(QRectF(rect()))).contains(event->position())) {
        event->ignore();
        return;
    }
    if (windowSystemPlacesWindows() && window()->windowHandle()) {
        // The window system now runs the drag. m_moving stays false, so mouseMoveEvent() does not
        // move the window as well.
        window()->windowHandle()->startSystemMove();
    } else {
        m_moving = true;
        // The offset keeps the window under the pointer at the spot where it was grabbed. With the
        // window at (100, 50), a press at (110, 58) gives (10, 8); moving the pointer to (130, 70)
        // then puts the window at (120, 62).
        m_pressOffset = event->globalPosition().toPoint() - window()->pos();
    }
    event->accept();
}

void HudFrame::mouseMoveEvent(QMouseEvent* event) {
    if (!m_moving) return event->ignore();
    window()->move(event->globalPosition().toPoint() - m_pressOffset);
}

void HudFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_moving) return event->ignore();
    m_moving = false;
}

void HudFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    // Like a standard title bar: a double-click zooms a resizable window.
    const FlippedSpace space(height());
    if ((m_styleMask & ResizableStyle) && space.toQt(titleBarRect(QRectF(rect()))).contains(event->position())) zoom();
}

// --- HudWindow ---

HudWindow::HudWindow(unsigned styleMask, const HudColors& colors, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_frame(new HudFrame(this, styleMask, colors)) {}

// The settings are turned into colours once, during construction. The window keeps the colours,
// not the store, so later changes have to go through the frame's setters.
HudWindow::HudWindow(unsigned styleMask, const SettingsStore& settings, QWidget* parent)
    : HudWindow(styleMask, hudColorsFromSettings(settings), parent) {}

// --- HudResizeGrip ---

HudResizeGrip::HudResizeGrip(unsigned styleMask, QWidget* window) : QWidget(window), m_styleMask(styleMask) {
    setObjectName(QStringLiteral("resizeGrip"));
    setFixedSize(kSize, kSize);
    setCursor(Qt::SizeFDiagCursor);
}

void HudResizeGrip::paintEvent(QPaintEvent*) {
    // The segments are given for the whole frame (bottom-left); this widget
    // covers its bottom-right corner.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgbF(0.75f, 0.75f, 0.75f), 1.0));
    const FlippedSpace space(height());
    // This shifts frame-wide x values into the grip: in a window 300 wide the shift is -278, so x
    // = 290 is drawn at 12. The y values need no shift, because the grip and the window share
    // their bottom edge.
    p.translate(-(window()->width() - width()), 0);
    const qreal right = window()->width();
    for (const QLineF& line : resizeGripSegments(m_styleMask, right))
        p.drawLine(space.toQt(line.p1()), space.toQt(line.p2()));
}

void HudResizeGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    if (windowSystemPlacesWindows() && window()->windowHandle()) {
        window()->windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        return;
    }
    // From here mouseMoveEvent() does the resizing. The branch above returns earlier and leaves
    // the flag false, so the window is not resized twice.
    m_resizing = true;
    m_pressGlobal = event->globalPosition().toPoint();
    m_startSize = window()->size();
}

void HudResizeGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!m_resizing) return;
    const QPoint delta = event->globalPosition().toPoint() - m_pressGlobal;
    // The whole travel since the press is added to the starting size, so nothing drifts when the
    // window stops at a size limit on the way. From 400 x 300, a drag of (15, -10) gives 415 x
    // 290.
    window()->resize(m_startSize + QSize(delta.x(), delta.y()));
}

void HudResizeGrip::mouseReleaseEvent(QMouseEvent*) { m_resizing = false; }

}  // namespace vorlane
