#include "emulator/log_pane.h"

#include "appearance/window_system.h"
#include "platform/files.h"
#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/table_background.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace vorlane {

namespace {}  // namespace

LogPane::LogPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setMaximumBlockCount(kMaxLines);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setObjectName(QStringLiteral("infomationTextView"));
    // The text inset of 6 x 6 points.
    document()->setDocumentMargin(6);
    applyColors();
    // The view follows the end until the user scrolls up, and again once
    // they scroll back down. The range also changes when a hidden window is
    // first laid out, so following holds for output that came meanwhile.
    QScrollBar* vbar = verticalScrollBar();
    connect(vbar, &QScrollBar::valueChanged, this, [this, vbar](int value) {
        if (!m_moving) m_following = value >= vbar->maximum();
    });
    connect(vbar, &QScrollBar::rangeChanged, this, [this, vbar](int, int max) {
        if (!m_following) return;
        m_moving = true;
        vbar->setValue(max);
        m_moving = false;
    });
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
    m_appendFormat.setForeground(toQColor(text));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, opaqueContentColor(toQColor(back)));
    pal.setColor(QPalette::Text, toQColor(text));
    setPalette(pal);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(true);
}

QFile* LogPane::runFile() {
    if (m_runFile) return m_runFile.get();
    if (m_runFileFailed) return nullptr;
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/vorlane-log-XXXXXX.txt"));
    if (!file->open()) {
        m_runFileFailed = true;
        return nullptr;
    }
    m_runFile = std::move(file);
    return m_runFile.get();
}

void LogPane::keepInRunFile(const QString& text) {
    QFile* f = runFile();
    if (!f || m_runFileBroken) return;
    const QByteArray bytes = text.toUtf8();
    if (f->write(bytes) != bytes.size()) m_runFileBroken = true;
}

void LogPane::replaceText(const QString& text) {
    m_pending.clear();
    m_runLineBreaks = text.count(QLatin1Char('\n'));
    m_viewCut = false;
    if (QFile* f = runFile()) {
        m_runFileBroken = !f->resize(0) || !f->seek(0);
        keepInRunFile(text);
    }
    m_following = true;  // a new run is followed from its start
    setPlainText(text);
    // An immediate redraw, as the status line must show before a long wait.
    if (isVisible()) viewport()->repaint();
}

void LogPane::appendText(const QString& text) {
    if (text.isEmpty()) return;
    keepInRunFile(text);
    m_runLineBreaks += text.count(QLatin1Char('\n'));
    m_pending += text;
    if (m_pending.size() > kMaxPendingChars) {
        m_viewCut = true;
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
    if (replacesAll) {
        chunk.remove(0, from + 1);
        m_viewCut = true;
    }
    // Insert through a cursor of its own; the view follows the end unless
    // the user has scrolled up.
    QScrollBar* vbar = verticalScrollBar();
    const int pos = vbar->value();
    const bool following = m_following;
    m_moving = true;
    if (replacesAll) {
        clear();
        QTextCursor c(document());
        c.insertText(chunk, m_appendFormat);
    } else {
        QTextCursor c(document());
        c.movePosition(QTextCursor::End);
        c.insertText(chunk, m_appendFormat);
    }
    vbar->setValue(following ? vbar->maximum() : pos);
    m_moving = false;
}

namespace {
bool usable(QFile* f, bool broken) { return f && !broken && f->flush(); }
}  // namespace

QString LogPane::text() {
    flushPendingText();
    QFile* f = m_runFile.get();
    if (!usable(f, m_runFileBroken)) return toPlainText();
    QFile in(f->fileName());
    if (!in.open(QIODevice::ReadOnly)) return toPlainText();
    return QString::fromUtf8(in.readAll());
}

qint64 LogPane::textSize() {
    QFile* f = m_runFile.get();
    if (!usable(f, m_runFileBroken)) return toPlainText().toUtf8().size() + m_pending.toUtf8().size();
    return f->size();
}

bool LogPane::isEmpty() { return textSize() == 0; }

bool LogPane::saveTo(const QString& path, QString* error) {
    flushPendingText();
    QFile* f = m_runFile.get();
    if (usable(f, m_runFileBroken)) return copyFileAtomically(f->fileName(), path, error);
    if (!viewHoldsWholeRun()) {
        if (error)
            *error = QCoreApplication::translate(
                         "vorlane::LogPane",
                         "The log's temporary file in %1 could not be written, and the window no longer "
                         "holds the run's first lines.")
                         .arg(QDir::toNativeSeparators(QDir::tempPath()));
        return false;
    }
    return writeFileAtomically(path, toPlainText().toUtf8(), error);
}

void LogPane::redrawNow() {
    QWidget* w = window();
    if (w->isVisible()) w->repaint();
}

void LogPane::bringToFront() { vorlane::bringToFront(window()); }

}  // namespace vorlane
