#include "app/window_manager.h"

#include "app/window_frame.h"
#include "appearance/hud_window.h"
#include "appearance/window_system.h"
#include "platform/platform.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorlane {

WindowManager::WindowManager(SettingsStore& settings, Platform& platform, QWidget* mainWindow,
                             const WindowSpec& mainSpec, QObject* parent)
    : QObject(parent), m_platform(platform), m_placer(settings, mainWindow) {
    addWindow(WindowId::Main, mainWindow, mainSpec);
}

WindowManager::~WindowManager() {
    for (const auto& [id, e] : m_entries)
        if (e.window) e.window->removeEventFilter(this);
}

void WindowManager::addWindow(WindowId id, QWidget* window, const WindowSpec& spec) {
    m_entries.emplace_back(id, Entry{nullptr, nullptr, spec});
    take(id, window);
}

void WindowManager::addWindow(WindowId id, std::function<QWidget*()> make, const WindowSpec& spec) {
    m_entries.emplace_back(id, Entry{nullptr, std::move(make), spec});
}

void WindowManager::take(WindowId id, QWidget* window) {
    for (auto& [entryId, e] : m_entries) {
        if (entryId != id) continue;
        e.window = window;
        e.make = nullptr;
        m_placer.manage(window, e.spec.frameKey, e.spec.placement);
        if (window) window->installEventFilter(this);
        // Closing the mini window is no quit request (the platform would
        // make it one when it was the last window): it gives way to the
        // main window.
        if (id == WindowId::Mini && window) window->setAttribute(Qt::WA_QuitOnClose, false);
        return;
    }
}

QWidget* WindowManager::window(WindowId id) {
    for (auto& [entryId, e] : m_entries) {
        if (entryId != id) continue;
        if (!e.window && e.make) {
            QWidget* made = e.make();
            take(id, made);
            emit windowMade(id, made);
        }
        return e.window;
    }
    return nullptr;
}

bool WindowManager::hasWindow(WindowId id) const {
    for (const auto& [entryId, e] : m_entries)
        if (entryId == id) return true;
    return false;
}

QWidget* WindowManager::madeWindow(WindowId id) const {
    for (const auto& [entryId, e] : m_entries)
        if (entryId == id) return e.window;
    return nullptr;
}

std::optional<WindowId> WindowManager::keyWindow() const {
    QWidget* active = QApplication::activeWindow();
    if (!active) return std::nullopt;
    for (const auto& [id, e] : m_entries)
        if (e.window == active) return id;
    return std::nullopt;
}

std::optional<WindowId> WindowManager::frontWindow() const {
    const std::optional<WindowId> key = keyWindow();
    for (const auto& [id, e] : m_entries)
        if (key == id && e.spec.gameWindow) return id;
    if (!m_lastFront) return std::nullopt;
    QWidget* last = madeWindow(*m_lastFront);
    return last && last->isVisible() ? m_lastFront : std::nullopt;
}

void WindowManager::bringToFront(WindowId id) { vorlane::bringToFront(window(id)); }

void WindowManager::toggleWindow(WindowId id) {
    QWidget* w = madeWindow(id);
    if (w && w->isVisible()) {
        w->close();
        return;
    }
    bringToFront(id);
}

void WindowManager::showMainWindow() {
    emit mainWindowShowing();
    // The main window first: there is no moment without a visible window.
    bringToFront(WindowId::Main);
    if (QWidget* mini = madeWindow(WindowId::Mini)) mini->close();
}

void WindowManager::showMainWindowIfNoneRemains() {
    QWidget* main = madeWindow(WindowId::Main);
    if (m_ending || !main || main->isVisible()) return;
    for (const auto& [id, e] : m_entries)
        if (e.window && e.window->isVisible()) return;
    showMainWindow();
}

void WindowManager::showMiniWindow() {
    QWidget* mini = window(WindowId::Mini);
    if (!mini) {
        m_platform.beep();
        return;
    }
    if (QWidget* main = madeWindow(WindowId::Main)) main->hide();
    bringToFront(WindowId::Mini);
}

void WindowManager::resetLayout() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget* main = madeWindow(WindowId::Main);
    if (!screen || !main) return;
    // The windows not made yet are made now, to open at their new places.
    for (std::size_t i = 0; i < m_entries.size(); ++i) window(m_entries[i].first);
    const QSize size = screen->geometry().size();
    // The main window's new content size first: the centring needs its frame.
    const QSize mainDecor = main->frameGeometry().size() - main->size();
    const QSize mainFrame = QSize(520, 300) + mainDecor;
    QWidget* prefs = madeWindow(WindowId::Preferences);
    const QSize prefsFrame = prefs ? prefs->frameGeometry().size() : QSize();
    for (const WindowPlacement& p : windowLayoutReset(size, mainFrame, prefsFrame)) {
        QWidget* w = madeWindow(p.window);
        if (!w) continue;
        if (p.contentSize) {
            bool framed = false;
            for (const auto& [id, e] : m_entries)
                if (id == p.window) framed = e.spec.framed;
            // A HUD window's content lies inside its frame.
            const QSize content = *p.contentSize;
            w->resize(framed ? frameRectForContentRect(QRectF(QPointF(), QSizeF(content))).size().toSize() : content);
        }
        w->move(p.topLeft);
    }
    // The reset's places stand until the user moves the windows again.
    m_placer.markAllPlaced();
    emit layoutReset();
}

void WindowManager::markPlaced(WindowId id) {
    if (QWidget* w = madeWindow(id)) m_placer.markPlaced(w);
}

void WindowManager::storeVisibleFrames() { m_placer.storeVisibleFrames(); }

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The last window with a game that became key.
        for (const auto& [id, e] : m_entries)
            if (e.window == watched && e.spec.gameWindow) m_lastFront = id;
    }
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == madeWindow(WindowId::Mini)) {
        // Closed (its button, Ctrl+W or the window manager), not minimised:
        // looked at once the hiding is over, when the main window may be
        // on its way back already.
        QMetaObject::invokeMethod(this, &WindowManager::showMainWindowIfNoneRemains, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vorlane
