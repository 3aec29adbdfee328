#pragma once
// The commands on the game of the window in front: Run, Random Pick, Scroll
// to Top and to End (their window is the key window), Look Up History and
// the information site (the window in front, WindowManager::frontWindow()).
// Each window with a game registers itself as the game source of its id.

#include "app/window_id.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

class QAbstractScrollArea;
class QAction;

namespace vorlane {

class GameSource;
class Platform;
class WindowManager;

class GameCommands : public QObject {
    Q_OBJECT
public:
    GameCommands(WindowManager& windows, Platform& platform, QObject* parent = nullptr);
    ~GameCommands() override;

    void addSource(WindowId id, GameSource* source);
    // A window without a game whose text the scroll commands page (the log).
    void addTextWindow(WindowId id, QAbstractScrollArea* text);
    // The game source of the key window, of the window in front; nullptr
    // when that is none with a game.
    GameSource* keySource() const;
    GameSource* frontSource() const;

    // Run: launchRequested() with the key window's game, a beep without one.
    void runKeyGame();
    void pickRandomGame();
    void scrollToTop();
    void scrollToEnd();

    QAction* randomPickAction() const { return m_randomPick; }
    QAction* scrollToTopAction() const { return m_scrollToTop; }
    QAction* scrollToEndAction() const { return m_scrollToEnd; }

signals:
    void launchRequested(const QString& setName);

private:
    GameSource* sourceOf(std::optional<WindowId> id) const;

    WindowManager& m_windows;
    Platform& m_platform;
    std::vector<std::pair<WindowId, GameSource*>> m_sources;
    std::vector<std::unique_ptr<GameSource>> m_textPages;
    std::mt19937 m_random;
    QAction* m_randomPick = nullptr;
    QAction* m_scrollToTop = nullptr;
    QAction* m_scrollToEnd = nullptr;
};

}  // namespace vorlane
