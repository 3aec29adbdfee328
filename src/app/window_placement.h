#pragma once
// Where a window opens. Every window opens wholly inside the available area
// of its screen: a window opened before comes back with the frame it had
// when it was last closed (pulled inside the screen when that has changed);
// a window never opened before opens centred on the main window, or beside
// it for the side panels. One rule, placedFrame(), serves every window;
// WindowPlacer applies it when a window is first shown in a run and keeps
// each window's frame in the settings when it closes.

#include "settings/settings_key.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>
#include <vector>

class QWidget;

namespace vorlane {

class SettingsStore;

enum class PlacementKind {
    // Centred on the main window (on the screen when there is none).
    Centred,
    // Right of the main window, else left of it, else centred on it.
    Beside,
};

struct PlacementInput {
    // The screen's available area (without panels and docks).
    QRect available;
    // The window's outer frame size now (used when nothing is stored).
    QSize size;
    // The smallest outer frame size the window accepts.
    QSize minimumSize;
    // The outer frame kept from the last time the window closed.
    std::optional<QRect> stored;
    // The main window's outer frame; none for the main window itself.
    std::optional<QRect> mainFrame;
    PlacementKind kind = PlacementKind::Centred;
};

// The gap between the main window and a panel beside it.
inline constexpr int kBesideGap = 8;

// The outer frame the window opens with: the stored frame, or one of the
// kind's places, then made to fit: wider or taller than the available area
// it shrinks to it (not below its minimum size), and it moves inside it.
// When even the minimum size does not fit, the top-left corner (title bar
// and close button) stays in view.
QRect placedFrame(const PlacementInput& input);

// Places a top-level window by placedFrame(): `storedGeometry` is the
// window's own geometry (Qt's, without the window manager's frame) kept
// from the last time, `mainWindow` the window it opens beside or centred on
// (nullptr: the screen). The window manager's frame is taken into account:
// the window's own when it was shown before, else the main window's.
void placeWindow(QWidget* window, const std::optional<QRect>& storedGeometry, const QWidget* mainWindow,
                 PlacementKind kind);

// The height of the primary screen (0 without one), for the stored frames.
int primaryScreenHeight();

// The stored text form of a window's geometry and back ("{{x, y}, {w, h}}",
// bottom-left origin on the primary screen, as "MainWindow" holds it).
QString storedGeometryText(const QWidget* window);
std::optional<QRect> geometryFromStoredText(const QString& text);

// Applies placeWindow() to each window it manages when that window is first
// shown in this run, and stores the window's geometry under its key each
// time it is closed or hidden (not when it is minimised).
class WindowPlacer : public QObject {
    Q_OBJECT
public:
    WindowPlacer(SettingsStore& settings, QWidget* mainWindow, QObject* parent = nullptr);

    void manage(QWidget* window, SettingsKey key, PlacementKind kind);
    // Counts `window` as placed for this run: its next show keeps the
    // geometry it has (after the main window's restore and the layout reset).
    void markPlaced(QWidget* window);
    void markAllPlaced();
    // Stores the geometry of every managed window that is visible (at quit).
    void storeVisibleFrames();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Managed {
        QPointer<QWidget> window;
        SettingsKey key;
        PlacementKind kind;
        bool placed = false;
    };
    Managed* find(const QObject* window);
    void store(const Managed& m);
    SettingsStore& m_settings;
    QPointer<QWidget> m_main;
    std::vector<Managed> m_windows;
};

}  // namespace vorlane
