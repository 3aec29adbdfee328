#pragma once
// The mini window: a small launcher shown instead of the main window, with
// the set-name field and a label naming the chosen emulator.

#include "catalogue/game_source.h"

#include <QObject>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QWidget;

namespace Ui {
class MiniWindow;
}

namespace vorlane {

class Platform;

class MiniWindowController : public QObject, public GameSource {
    Q_OBJECT
public:
    explicit MiniWindowController(Platform& platform, QObject* parent = nullptr);
    ~MiniWindowController() override;

    QWidget* window() const { return m_window.get(); }
    QLineEdit* setNameField() const;
    QLabel* emulatorLabel() const;

    QString setName() const;
    void setSetName(const QString& setName);
    // The window title and the label both read "<emulator> :".
    void setEmulatorTitle(const QString& emulator);

    // Launches the typed set; a beep when the field is empty, an alert
    // naming it when it is no set of the game list (setKnownSets()).
    void runTypedSet();
    // Tells which set names are games of the game list; until set, every
    // name is.
    void setKnownSets(std::function<bool(const QString&)> knows) { m_knowsSet = std::move(knows); }
    void showWindow();
    void setHasShadow(bool on);  // see FavoritesWindowController::setHasShadow
    bool hasShadow() const { return m_hasShadow; }

    // Its game is the typed set; its parent is not known. Random Pick asks
    // for a game of the game table (randomGameRequested).
    QString gameSetName() const override { return setName(); }
    std::optional<QString> gameParentSetName() const override { return std::nullopt; }
    bool pickRandomGame(quint64 random) override;

signals:
    void launchRequested(const QString& setName);
    void randomGameRequested();
    void mainWindowRequested();

private:
    Platform& m_platform;
    std::unique_ptr<Ui::MiniWindow> m_ui;
    std::unique_ptr<QWidget> m_window;
    bool m_hasShadow = true;
    std::function<bool(const QString&)> m_knowsSet;
};

}  // namespace vorlane
