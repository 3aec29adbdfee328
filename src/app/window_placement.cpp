/*
 * Picks the place a window opens at and keeps its geometry between runs. WindowPlacer filters the
 * events of the windows it manages: the first show in a run reads the stored text, and
 * placeWindow() adds the decoration margins, lets placedFrame() compute an outer frame and sets
 * the result without the margins. A hide caused by the program writes the geometry back. The
 * placed flag links the two: it decides whether a show moves the window and whether a hide may
 * store it.
 */
#include "app/window_placement.h"

#include "app/window_frame.h"
#include "settings/settings_store.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vorlane {

int primaryScreenHeight() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

QRect placedFrame(const PlacementInput& in) {
    const QRect a = in.available;
    QSize size = in.stored ? in.stored->size() : in.size;
    if (!a.isEmpty()) size = size.boundedTo(a.size());
    // Applied after the bound to the area, so the minimum wins: with 800 available and a minimum
    // of 900 the height is 900.
    size = size.expandedTo(in.minimumSize);

    auto centredOn = [&size](const QRect& r) {
        return QPoint(r.x() + (r.width() - size.width()) / 2, r.y() + (r.height() - size.height()) / 2);
    };
    QPoint topLeft;
    if (in.stored) {
        topLeft = in.stored->topLeft();
    } else if (in.mainFrame) {
        const QRect m = *in.mainFrame;
        topLeft = centredOn(m);
        if (in.kind == PlacementKind::Beside) {
            // With an area from 0 to 1000, a main frame at x 300 that is 500 wide and a panel 250
            // wide, the right place is 808 and would end at 1058, so the left place, 42, is taken.
            const int right = m.x() + m.width() + kBesideGap;
            const int left = m.x() - kBesideGap - size.width();
            if (a.isEmpty() || right + size.width() <= a.x() + a.width()) topLeft = QPoint(right, m.y());
            else if (left >= a.x()) topLeft = QPoint(left, m.y());
        }
    } else {
        topLeft = centredOn(a);
    }
    if (a.isEmpty()) return QRect(topLeft, size);
    // Inside the area; a window larger than it keeps its top-left corner in view.
    const int x = std::max(a.x(), std::min(topLeft.x(), a.x() + a.width() - size.width()));
    // The max comes last so that the top edge wins: a height of 900 in an area from 0 to 800 gives
    // -100 or less from the min, and the max brings it back to 0.
    const int y = std::max(a.y(), std::min(topLeft.y(), a.y() + a.height() - size.height()));
    return QRect(QPoint(x, y), size);
}

namespace {

// The window manager's frame around a window: its own once it was shown,
// none for a frameless window, else (not yet known) the main window's.
QMargins decorationOf(const QWidget* window, const QWidget* mainWindow) {
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    if (QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    if (mainWindow && mainWindow != window)
        if (QWindow* handle = mainWindow->windowHandle()) return handle->frameMargins();
    return {};
}

}  // namespace

void placeWindow(QWidget* window, const std::optional<QRect>& storedGeometry, const QWidget* mainWindow,
                 PlacementKind kind) {
    // The main window has no other window to be centred on, so it takes the path for the screen.
    if (mainWindow == window) mainWindow = nullptr;
    QScreen* screen = nullptr;
    // The centre decides which screen a stored window belongs to; when no screen holds it any
    // more, the main window's screen is used, then the primary one.
    if (storedGeometry) screen = QGuiApplication::screenAt(storedGeometry->center());
    if (!screen && mainWindow) screen = mainWindow->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;

    const QMargins decor = decorationOf(window, mainWindow);
    PlacementInput in;
    in.available = screen->availableGeometry();
    // A size set explicitly is kept; otherwise the layout's hint counts, but not below the
    // minimum.
    const QSize own =
        window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint().expandedTo(window->minimumSize());
    in.size = own.grownBy(decor);
    in.minimumSize = window->minimumSize().grownBy(decor);
    if (storedGeometry) in.stored = storedGeometry->marginsAdded(decor);
    if (mainWindow) in.mainFrame = mainWindow->frameGeometry();
    in.kind = kind;
    // setGeometry() takes the area inside the decoration, so the margins added above come off
    // again.
    window->setGeometry(placedFrame(in).marginsRemoved(decor));
}

QString storedGeometryText(const QWidget* window) {
    return stringFromRect(frameFromQtRect(window->geometry(), primaryScreenHeight()));
}

// Empty or unreadable text gives nullopt, which placeWindow() treats as a window never opened
// before.
std::optional<QRect> geometryFromStoredText(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const std::optional<QRectF> frame = rectFromString(text);
    if (!frame) return std::nullopt;
    return qtRectFromFrame(*frame, primaryScreenHeight());
}

// --- WindowPlacer ----------------------------------------------------------------

WindowPlacer::WindowPlacer(SettingsStore& settings, QWidget* mainWindow, QObject* parent)
    : QObject(parent), m_settings(settings), m_main(mainWindow) {}

void WindowPlacer::manage(QWidget* window, SettingsKey key, PlacementKind kind) {
    // Adding a window twice changes nothing: the first key and kind stay, and it is not listed
    // twice.
    if (!window || find(window)) return;
    m_windows.push_back({window, key, kind, false});
    window->installEventFilter(this);
}

// The pointer leads into m_windows, so it must not be kept across a call of manage(), which can
// move the entries.
WindowPlacer::Managed* WindowPlacer::find(const QObject* window) {
    for (Managed& m : m_windows)
        if (m.window == window) return &m;
    return nullptr;
}

void WindowPlacer::markPlaced(QWidget* window) {
    if (Managed* m = find(window)) m->placed = true;
}

void WindowPlacer::markAllPlaced() {
    for (Managed& m : m_windows) m.placed = true;
}

void WindowPlacer::store(const Managed& m) {
    // A window not shown in this run keeps the frame stored before.
    if (m.window && m.placed) m_settings.setString(m.key, storedGeometryText(m.window));
}

void WindowPlacer::storeVisibleFrames() {
    for (const Managed& m : m_windows)
        if (m.window && m.window->isVisible()) store(m);
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Spontaneous events come from the window system, for example on minimising, and neither place
    // nor store a window.
    if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous()) {
        if (Managed* m = find(watched)) {
            if (type == QEvent::Hide) {
                store(*m);
            } else if (!m->placed) {
                // Set before the window is moved, so that a show arriving during placeWindow()
                // does not place it again.
                m->placed = true;
                placeWindow(m->window, geometryFromStoredText(m_settings.storedString(m->key)), m_main, m->kind);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vorlane
