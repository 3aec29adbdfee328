#include "emulator/log_pane.h"

#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace vorlane {

namespace {
}  // namespace

LogPane::LogPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setMaximumBlockCount(kMaxLines);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setObjectName(QStringLiteral("infomationTextView"));
    // The text inset of 6 x 6 points.
    document()->setDocumentMargin(6);
    applyColors();
}

void LogPane::setSettings(SettingsStore* store) {
    if (m_store) disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (store) {
        connect(store, &SettingsStore::valueChanged, this, [this](const QString& key) {
            if (key == Key::logTextColor || key == Key::logWindowColor) applyColors();
        });
        connect(store, &SettingsStore::reverted, this, &LogPane::applyColors);
    }
    applyColors();
}

void LogPane::applyColors() {
    SettingsColor text = SettingsColor::grey(1.0, 0.9);
    SettingsColor back = SettingsColor::grey(0.0, 0.8);
    if (m_store) {
        if (auto c = m_store->colorOrInitial(Key::logTextColor)) text = *c;
        if (auto c = m_store->colorOrInitial(Key::logWindowColor)) back = *c;
    }
    m_appendFormat.setForeground(text.toQColor());
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back.toQColor());
    pal.setColor(QPalette::Text, text.toQColor());
    setPalette(pal);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(true);
}

void LogPane::replaceText(const QString& text) {
    m_pending.clear();
    setPlainText(text);
    // An immediate redraw, as the status line must show before a long wait.
    if (isVisible()) viewport()->repaint();
}

void LogPane::appendText(const QString& text) {
    if (text.isEmpty()) return;
    m_pending += text;
    if (m_pending.size() > kMaxPendingChars) {
        // Keep the newest text, starting at a line where possible.
        qsizetype cut = m_pending.size() - kMaxPendingChars;
        qsizetype nl = m_pending.indexOf(QLatin1Char('\n'), cut);
        if (nl >= 0 && nl - cut < 4096) cut = nl + 1;
        m_pending.remove(0, cut);
    }
    scheduleFlush();
}

void LogPane::scheduleFlush() {
    if (m_flushScheduled) return;
    m_flushScheduled = true;
    // Output that arrives in a burst is gathered for a moment and inserted
    // at once: laying out text is what costs, not receiving it.
    QTimer::singleShot(kFlushIntervalMs, this, &LogPane::flushPendingText);
}

void LogPane::flushPendingText() {
    m_flushScheduled = false;
    if (m_pending.isEmpty()) return;
    QString chunk;
    chunk.swap(m_pending);
    // Lines that the line limit would push out at once are not laid out.
    qsizetype from = chunk.size();
    int lines = 0;
    while (from > 0 && lines <= kMaxLines) {
        from = chunk.lastIndexOf(QLatin1Char('\n'), from - 1);
        if (from < 0) break;
        ++lines;
    }
    const bool replacesAll = from > 0 && lines > kMaxLines;
    if (replacesAll) chunk.remove(0, from + 1);
    // Insert through a cursor of its own so the view is not scrolled.
    QScrollBar* vbar = verticalScrollBar();
    const int pos = vbar->value();
    if (replacesAll) {
        clear();
        QTextCursor c(document());
        c.insertText(chunk, m_appendFormat);
    } else {
        QTextCursor c(document());
        c.movePosition(QTextCursor::End);
        c.insertText(chunk, m_appendFormat);
    }
    vbar->setValue(pos);
}

QString LogPane::text() {
    flushPendingText();
    return toPlainText();
}

void LogPane::bringToFront() {
    QWidget* w = window();
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace vorlane
