/*
 * Drives the history window on behalf of the settings and the platform passed in. Typed names and
 * look-ups of a game both go through showEntries, which composes the text, fills the view, emits
 * textChanged and plays the sound. The controller is also a GameSource itself, so with its own
 * window in front a look-up can follow the parent field to the parent set. Colours follow the
 * settings through signals, while the file paths are simply read at each look-up.
 */
#include "media/history_window_controller.h"

#include "appearance/window_system.h"
#include "platform/platform.h"
#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/table_background.h"
#include "ui_HistoryWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

namespace vorlane {

namespace {
// Scrolls the text by one page.
void pageTextView(QPlainTextEdit* view, bool down) {
    // The scroll bar stops at its ends, so paging past the first or last page does nothing.
    view->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                                  : QAbstractSlider::SliderPageStepSub);
}
}  // namespace

HistoryWindowController::HistoryWindowController(SettingsStore& settings, Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform), m_ui(new Ui::HistoryWindow), m_window(new QWidget) {
    // Creates the widgets that the connections, the margin and applyTableColors below reach
    // through m_ui.
    m_ui->setupUi(m_window.get());
    connect(m_ui->titleSearchField2, &QLineEdit::returnPressed, this, &HistoryWindowController::searchTypedName);
    m_showWindow = new QAction(tr("History Window"), this);
    m_showWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    connect(m_showWindow, &QAction::triggered, this, &HistoryWindowController::toggleWindow);
    m_lookUp = new QAction(tr("Look Up History"), this);
    m_lookUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(m_lookUp, &QAction::triggered, this, &HistoryWindowController::lookUpRequested);
    // The window's own look-up: with the history window in front, the set
    // of its Parent field.
    connect(m_ui->historyUpdate, &QPushButton::clicked, this, &HistoryWindowController::lookUpRequested);
    // An 8-point margin round the text.
    m_ui->historyinfoTextView->document()->setDocumentMargin(8);
    applyTableColors();
    // Only the two keys that applyTableColors reads cause a repaint. A revert is handled by its
    // own connection below and reapplies the colours without looking at a key.
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::windowColor || key == Key::tableViewTextColor) applyTableColors();
    });
    connect(&m_settings, &SettingsStore::reverted, this, &HistoryWindowController::applyTableColors);
}

// Defaulted here because the header only forward-declares Ui::HistoryWindow, and unique_ptr needs
// the complete type to delete it.
HistoryWindowController::~HistoryWindowController() = default;

QPlainTextEdit* HistoryWindowController::textView() const { return m_ui->historyinfoTextView; }
QLineEdit* HistoryWindowController::searchField() const { return m_ui->titleSearchField2; }
QLineEdit* HistoryWindowController::parentField() const { return m_ui->parentTextField; }

QString HistoryWindowController::parentText() const { return m_ui->parentTextField->text(); }

void HistoryWindowController::applyTableColors() {
    // The text lies on the tables' background, so it takes the tables' text
    // colour: the palette's own dark text is unreadable there. The window
    // is translucent; the text area is opaque.
    const QColor tables = toQColor(m_settings.colorOrInitial(Key::windowColor).value_or(SettingsColor::grey(0, 0.8)));
    const QColor text =
        toQColor(m_settings.colorOrInitial(Key::tableViewTextColor).value_or(SettingsColor::grey(1.0, 0.9)));
    QPlainTextEdit* view = m_ui->historyinfoTextView;
    // Starting from the view's own palette keeps the other colour roles, such as the selection, as
    // they were.
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, opaqueContentColor(tables));
    pal.setColor(QPalette::Text, text);
    view->setPalette(pal);
    view->update();
}

void HistoryWindowController::searchTypedName() { showEntries(m_ui->titleSearchField2->text()); }

// An empty key beeps and still replaces the old text with the one for no game; the page sound is
// kept for real keys. m_text keeps the CR LF breaks, while the view and the signal get single line
// feeds.
void HistoryWindowController::showEntries(const QString& key) {
    if (key.isEmpty()) m_platform.beep();
    const HistoryParts parts = composeHistoryParts(key, m_settings.stringOrInitial(Key::historyPath),
                                                   m_settings.stringOrInitial(Key::mameinfoPath));
    m_text = parts.history + parts.mameinfo;
    // The text view keeps the line breaks as paragraphs; CR LF is one break.
    const auto shown = [](QString text) {
        // CR LF has to be replaced before lone CRs, or every pair would end up as two breaks and
        // show an extra empty paragraph.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        return text;
    };
    m_ui->historyinfoTextView->setPlainText(shown(m_text));
    emit textChanged(shown(parts.history).trimmed(), shown(parts.mameinfo).trimmed());
    if (!key.isEmpty()) m_platform.playSound(QStringLiteral("sound_page"));
}

void HistoryWindowController::toggleWindow() {
    if (m_window->isVisible()) {
        m_window->close();
        return;
    }
    // Undoes what lookUpGame may have set, since here the window is meant to take the keyboard.
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    bringToFront(m_window.get());
}

void HistoryWindowController::lookUpGame(const GameSource* front) {
    // A null front gives an empty choice, which takes the same beep-and-return path as a window
    // without a game; fields and text stay untouched.
    const HistoryChoice choice =
        front ? chooseHistoryGame(front->gameSetName(), front->gameParentSetName()) : HistoryChoice();
    if (choice.setName.isEmpty()) {
        m_platform.beep();
        return;
    }
    m_ui->titleSearchField2->setText(choice.setName);
    m_ui->parentTextField->setText(choice.parentText);
    // The key can differ from the name in the search field: for a clone the field shows the clone,
    // while the parent set is looked up.
    showEntries(choice.key);
    if (!m_window->isVisible() && !choice.key.isEmpty()) {
        // To the front without taking the keyboard from the window in front.
        m_window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        m_window->show();
        m_window->raise();
    }
}

// Paired with the empty gameSetName, this makes the history window's look-up go to the set in the
// parent field. The optional is filled even when that field is empty.
std::optional<QString> HistoryWindowController::gameParentSetName() const { return m_ui->parentTextField->text(); }

bool HistoryWindowController::scrollToTop() {
    // Moves one page up per call, and reports true even when the text was already at its start.
    pageTextView(m_ui->historyinfoTextView, false);
    return true;
}

bool HistoryWindowController::scrollToEnd() {
    pageTextView(m_ui->historyinfoTextView, true);
    return true;
}

}  // namespace vorlane
