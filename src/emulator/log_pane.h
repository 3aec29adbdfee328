#pragma once
// The log window's text view. Launches and information commands replace its
// text with a status line and append the emulator's output in the log text
// colour ("LogTextColor") on the background colour "LogWindowColor".
//
// An emulator can print tens of megabytes (a -listxml run, a game stuck in a
// message loop), so appends are gathered and inserted together a few times a
// second, and the view keeps only the newest lines: the document holds
// at most maximumBlockCount() lines, and text waiting to be inserted is cut
// to the newest kMaxPendingChars characters.

#include "platform/log_sink.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCharFormat>

namespace vorlane {

class SettingsStore;

class LogPane : public QPlainTextEdit, public LogSink {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 20000;
    static constexpr qsizetype kMaxPendingChars = qsizetype(4) * 1024 * 1024;
    static constexpr int kFlushIntervalMs = 40;

    explicit LogPane(QWidget* parent = nullptr);

    // Follows "LogTextColor" and "LogWindowColor" of `store` from now on.
    void setSettings(SettingsStore* store);

    // LogSink
    void replaceText(const QString& text) override;
    void appendText(const QString& text) override;

    // Inserts what appendText() gathered so far (done by itself at the next
    // turn of the event loop).
    void flushPendingText();
    // The whole text, including appends not yet inserted.
    QString text();
    // Brings the log window to the front as the active window.
    void bringToFront();
    // Characters gathered and not yet inserted.
    qsizetype pendingSize() const { return m_pending.size(); }

private:
    void applyColors();
    void scheduleFlush();

    QPointer<SettingsStore> m_store;
    QString m_pending;
    bool m_flushScheduled = false;
    QTextCharFormat m_appendFormat;
};

}  // namespace vorlane
