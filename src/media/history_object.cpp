/*
 * Runs a history window: a set name goes in, and the text composed from two data files comes out
 * in the text view and through textChanged. A typed name and the game of the window in front both
 * end in searchHistoryInfo, which asks for the two paths anew on each call. The look-up action
 * only emits lookUpRequested, leaving the choice of game to the receiver.
 */
#include "media/history_object.h"

#include "platform/platform.h"
#include "settings/settings_store.h"
#include "ui_HistoryWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace vorlane {

HistoryObject::HistoryObject(SettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_ui(new Ui::HistoryWindow), m_window(new QWidget) {
    // The widgets exist only after setupUi, so it precedes the connections and awakeFromNib.
    m_ui->setupUi(m_window.get());
    connect(m_ui->titleSearchField, &QLineEdit::returnPressed, this, &HistoryObject::searchAction);
    m_showWindow = new QAction(QStringLiteral("History Window"), this);
    m_showWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    connect(m_showWindow, &QAction::triggered, this, &HistoryObject::showHistoryinfo);
    m_lookUp = new QAction(QStringLiteral("Look Up History"), this);
    m_lookUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(m_lookUp, &QAction::triggered, this, &HistoryObject::lookUpRequested);
    awakeFromNib();
}

HistoryObject::~HistoryObject() = default;

QPlainTextEdit* HistoryObject::historyinfoTextView() const { return m_ui->historyinfoTextView; }
QLineEdit* HistoryObject::titleSearchField() const { return m_ui->titleSearchField; }
QLineEdit* HistoryObject::parentTextField() const { return m_ui->parentTextField; }

void HistoryObject::setPreferenceFields(QLineEdit* historyTextField, QLineEdit* mameinfoTextField) {
    m_historyTextField = historyTextField;
    m_mameinfoTextField = mameinfoTextField;
}

void HistoryObject::awakeFromNib() {
    // An 8-point margin round the text.
    m_ui->historyinfoTextView->document()->setDocumentMargin(8);
}

QString HistoryObject::historyPath() const {
    // With a preference field set, its current text wins over the stored setting; a null field
    // falls back to the setting.
    return m_historyTextField ? m_historyTextField->text()
                              : m_settings.stringValue(QStringLiteral("HistoryPath"));
}

QString HistoryObject::mameinfoPath() const {
    return m_mameinfoTextField ? m_mameinfoTextField->text()
                               : m_settings.stringValue(QStringLiteral("MameinfoPath"));
}

void HistoryObject::searchAction() { searchHistoryInfo(m_ui->titleSearchField->text()); }

void HistoryObject::searchHistoryInfo(const QString& key) {
    // An empty key beeps but is still composed, so the view shows the text for "no game" instead
    // of keeping the previous entry.
    if (key.isEmpty()) platform().beep();
    const HistoryParts parts = composeHistoryParts(key, historyPath(), mameinfoPath());
    m_text = parts.history + parts.mameinfo;
    // The text view keeps the line breaks as paragraphs; CR LF is one break.
    const auto shown = [](QString text) {
        // The pairs go first: replacing lone CRs first would turn each CR LF into two breaks.
        // "a\r\nb\rc" becomes "a\nb\nc".
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        return text;
    };
    m_ui->historyinfoTextView->setPlainText(shown(m_text));
    emit textChanged(shown(parts.history).trimmed(), shown(parts.mameinfo).trimmed());
    if (!key.isEmpty()) platform().playSound(QStringLiteral("sound_page"));
}

void HistoryObject::showHistoryinfo() {
    if (m_window->isVisible()) {
        m_window->close();
        return;
    }
    // A look-up may have left this attribute on, and it stays with the widget until cleared.
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// Differs from searchHistoryInfo only in the case of one letter: this one picks the game and fills
// the fields, then hands the key over.
void HistoryObject::searchHistoryinfo(HistoryFront front, const HistorySources& sources) {
    const HistoryChoice choice = chooseHistoryGame(front, sources);
    if (!choice.windowKnown || choice.setName.isEmpty()) {
        platform().beep();
        return;
    }
    m_ui->titleSearchField->setText(choice.setName);
    m_ui->parentTextField->setText(choice.parentText);
    searchHistoryInfo(choice.key);
    // A window already visible is left where it is in the stacking order, and an empty key never
    // opens it.
    if (!m_window->isVisible() && !choice.key.isEmpty()) {
        // To the front without taking the keyboard from the window in front.
        m_window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        m_window->show();
        m_window->raise();
    }
}

}  // namespace vorlane
