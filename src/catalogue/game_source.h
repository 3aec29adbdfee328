#pragma once
// What the game commands of the menu bar (Run, Random Pick, Look Up
// History, the information site, Scroll to Top and to End) ask of the
// window in front. Every window with a game of its own answers for itself:
// the game table's selection, the favorites selection, the mini window's
// typed set name, the history window's parent field.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vorlane {

class GameSource {
public:
    virtual ~GameSource() = default;
    // The set the window's game commands act on; "" when it has none.
    virtual QString gameSetName() const = 0;
    // The set the game's history and information are kept under (its
    // parent's, as the window knows it); nullopt when the window does not
    // know it (a typed set name).
    virtual std::optional<QString> gameParentSetName() const = 0;
    // Random Pick: chooses one of the window's games, drawn by `random`;
    // false when the window offers none.
    virtual bool pickRandomGame(quint64 random) {
        Q_UNUSED(random);
        return false;
    }
    // Scroll to Top and to End; false when the window has nothing to scroll.
    virtual bool scrollToTop() { return false; }
    virtual bool scrollToEnd() { return false; }
};

}  // namespace vorlane
