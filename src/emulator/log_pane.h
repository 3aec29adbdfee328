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
//
// The whole text of the current run (since the last replaceText()) is kept
// in a temporary file as UTF-8, so text() and saveTo() give everything the
// emulator printed while memory stays bounded. Should that file be
// unavailable, they fall back to what the view holds; once the view has let
// go of some of the run, saveTo() fails rather than write a part of it.
//
// New output keeps the view at the end, unless the user has scrolled up to
// read something.

#include "emulator/emulator_log.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryFile>
#include <QTextCharFormat>
#include <memory>

namespace vorlane {

class SettingsStore;

class LogPane : public QPlainTextEdit, public EmulatorLog {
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
    // The whole text, including appends not yet inserted and lines the view
    // no longer holds.
    QString text();
    // Whether there is no text at all.
    bool isEmpty();
    // Size in bytes of the whole text as UTF-8.
    qint64 textSize();
    // Writes the whole text as UTF-8 to `path`, atomically, without reading
    // it into memory. False (and nothing written) when the whole text is no
    // longer to be had.
    bool saveTo(const QString& path, QString* error = nullptr);
    // Whether the view still holds the whole run: nothing was cut from the
    // text waiting to be inserted and no line pushed out at the top.
    bool viewHoldsWholeRun() const { return !m_viewCut && m_runLineBreaks < kMaxLines; }
    // EmulatorLog: brings the log window to the front as the active window,
    // draws it now when visible.
    void bringToFront() override;
    void redrawNow() override;
    // Characters gathered and not yet inserted.
    qsizetype pendingSize() const { return m_pending.size(); }

private:
    void applyColors();
    // The run file, opened on first use; null when it cannot be had.
    QFile* runFile();
    void keepInRunFile(const QString& text);
    void scheduleFlush();

    QPointer<SettingsStore> m_store;
    QString m_pending;
    bool m_flushScheduled = false;
    QTextCharFormat m_appendFormat;
    bool m_following = true;  // the view stays at the end of the text
    bool m_moving = false;    // the pane itself is moving the view
    std::unique_ptr<QTemporaryFile> m_runFile;
    bool m_runFileFailed = false;
    bool m_runFileBroken = false;  // a write failed: the file is not whole
    qint64 m_runLineBreaks = 0;    // in the run so far
    bool m_viewCut = false;        // the view let go of some of the run
};

}  // namespace vorlane
