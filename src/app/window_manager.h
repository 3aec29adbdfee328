#pragma once
// The window commands: the application's windows by their WindowId, the key
// window and the window in front for the game commands, bringing a window
// to the front, toggling one, the exchange of the main and the mini window,
// and the window-layout reset. A window that is not shown at start can be
// added as a way to make it: it is made when it is first asked for. Each
// window opens where it was last closed (WindowPlacer).

#include "app/window_id.h"
#include "app/window_placement.h"
#include "settings/settings_key.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace vorlane {

class Platform;
class SettingsStore;

class WindowManager : public QObject {
    Q_OBJECT
public:
    // How a window opens and what the commands make of it.
    struct WindowSpec {
        // Where its frame is kept between runs, and where it opens the first time.
        SettingsKey frameKey;
        PlacementKind placement = PlacementKind::Centred;
        // It wears a HUD frame: its layout-reset size is that of its content.
        bool framed = false;
        // It can be the window in front for the game commands (the panels
        // never are: a command run from a panel acts on the window that was
        // in front before it).
        bool gameWindow = false;
    };

    WindowManager(SettingsStore& settings, Platform& platform, QWidget* mainWindow, const WindowSpec& mainSpec,
                  QObject* parent = nullptr);
    ~WindowManager() override;

    // A window made now, or one `make` makes when it is first asked for.
    void addWindow(WindowId id, QWidget* window, const WindowSpec& spec);
    void addWindow(WindowId id, std::function<QWidget*()> make, const WindowSpec& spec);

    // The window, made when it was not yet; nullptr for an id not added.
    QWidget* window(WindowId id);
    // Whether a window (made or not) was added under the id.
    bool hasWindow(WindowId id) const;
    // The window when it was made; nullptr while it was not.
    QWidget* madeWindow(WindowId id) const;

    // The window that receives keyboard input, when it is one of ours.
    std::optional<WindowId> keyWindow() const;
    // The window in front for the game commands: the key window when it
    // can be one, else the last one that was, while it is visible.
    std::optional<WindowId> frontWindow() const;

    // Shows the window (made when needed), raises it and makes it key.
    void bringToFront(WindowId id);
    // Closes a visible window, otherwise brings it to the front.
    void toggleWindow(WindowId id);
    // The main window comes to the front (mainWindowShowing() first) and
    // the mini window, standing in for it, closes.
    void showMainWindow();
    // The mini window stands in for the main window, which hides; a beep
    // without a mini window.
    void showMiniWindow();
    // When none of the windows is visible any more (the main window hidden
    // for the mini window, which was then closed), the main window comes
    // back: the program is never left running without a window and a menu.
    // Nothing once the application is ending.
    void showMainWindowIfNoneRemains();
    void setEnding(bool ending) { m_ending = ending; }

    // Every made window to its place of the first start: the main window at
    // its layout-reset size centred, the others around it; the places stand
    // until the user moves the windows again (layoutReset() after).
    void resetLayout();
    // Counts the window as placed for this run (after a restore of its own).
    void markPlaced(WindowId id);
    // Stores the frame of every visible window (at quit).
    void storeVisibleFrames();

signals:
    // A window was made on first demand (to be dressed and connected).
    void windowMade(vorlane::WindowId id, QWidget* window);
    // The main window is about to come back to the front.
    void mainWindowShowing();
    void layoutReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> window;
        std::function<QWidget*()> make;
        WindowSpec spec;
    };
    void take(WindowId id, QWidget* window);

    Platform& m_platform;
    WindowPlacer m_placer;
    // In the order of adding: the order in which the game commands look.
    std::vector<std::pair<WindowId, Entry>> m_entries;
    std::optional<WindowId> m_lastFront;
    bool m_ending = false;
};

}  // namespace vorlane
