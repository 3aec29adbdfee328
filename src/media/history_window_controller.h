#pragma once
// The history window's controller: shows, for one set name, its history and
// mameinfo entries as one plain text (composeHistoryText), and the
// two history commands (toggle the window, look up the game of
// the window in front). The two files are the stored "HistoryPath" and
// "MameinfoPath" at each look-up; the text lies on the tables' background
// ("WindowColor") in their text colour ("TableViewTextColor").

#include "catalogue/game_source.h"
#include "media/history_lookup.h"

#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace Ui {
class HistoryWindow;
}

namespace vorlane {

class Platform;
class SettingsStore;

class HistoryWindowController : public QObject, public GameSource {
    Q_OBJECT
public:
    // Builds the history window (hidden) from its layout.
    HistoryWindowController(SettingsStore& settings, Platform& platform, QObject* parent = nullptr);
    ~HistoryWindowController() override;

    // Outlets.
    QWidget* window() const { return m_window.get(); }
    QPlainTextEdit* textView() const;
    QLineEdit* searchField() const;
    QLineEdit* parentField() const;
    // What the Parent field holds (the set the window's own look-up uses).
    QString parentText() const;

    // The exact text last composed (CR LF line breaks); the text view shows
    // the same text.
    QString text() const { return m_text; }

    // The search field's action: looks up exactly the typed text.
    void searchTypedName();
    // Composes and shows the text for `key`.
    void showEntries(const QString& key);
    // Joins an entry's lines (vorlane::makeParsedString).
    static QString makeParsedString(const QString& entry) { return vorlane::makeParsedString(entry); }

    // --- the Game menu's commands ---
    // Closes the window when visible, else brings it to the front and makes
    // it key.
    void toggleWindow();
    // Looks up the game of the window in front (`front`); a beep when no
    // window with a game is in front or it has none.
    void lookUpGame(const GameSource* front);
    QAction* showWindowAction() const { return m_showWindow; }
    // Asks for the look-up (lookUpRequested); the application knows which
    // window is in front.
    QAction* lookUpAction() const { return m_lookUp; }

    // As the window in front, its game is the set of its parent field; its
    // text pages by the scroll commands.
    QString gameSetName() const override { return QString(); }
    std::optional<QString> gameParentSetName() const override;
    bool scrollToTop() override;
    bool scrollToEnd() override;

signals:
    void lookUpRequested();
    // The text was composed anew; its two parts as the text view shows them
    // (one line break per paragraph break).
    void textChanged(const QString& historyPart, const QString& mameinfoPart);

private:
    void applyTableColors();

    SettingsStore& m_settings;
    Platform& m_platform;
    std::unique_ptr<Ui::HistoryWindow> m_ui;
    std::unique_ptr<QWidget> m_window;
    QString m_text;
    QAction* m_showWindow = nullptr;
    QAction* m_lookUp = nullptr;
};

}  // namespace vorlane
