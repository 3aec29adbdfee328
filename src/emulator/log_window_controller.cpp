/*
 * Builds the log window from its form and ties the Save Log button and the two actions to the
 * LogPane inside it. The button and the menu action share saveLog(), so both behave alike.
 */
#include "emulator/log_window_controller.h"

#include "emulator/log_pane.h"
#include "platform/platform.h"

#include "ui_LogWindow.h"

#include <QAction>
#include <QPushButton>

namespace vorlane {

LogWindowController::LogWindowController(SettingsStore& settings, Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform) {
    // Created without a parent because `parent` is a plain QObject; the destructor deletes it
    // instead.
    m_window = new QWidget;
    Ui::LogWindow form;
    form.setupUi(m_window);
    m_window->setObjectName(QStringLiteral("logWindow"));
    // Belongs to the window's widget tree, so the pointer is valid only while m_window lives.
    m_logPane = form.infomationTextView;
    m_logPane->setSettings(&settings);
    connect(form.saveLogButton, &QPushButton::clicked, this, &LogWindowController::saveLog);

    m_saveLog = new QAction(tr("Save Log…"), this);
    connect(m_saveLog, &QAction::triggered, this, &LogWindowController::saveLog);
    m_bringLogToFront = new QAction(tr("Bring Log to Front"), this);
    m_bringLogToFront->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(m_bringLogToFront, &QAction::triggered, this, &LogWindowController::bringLogToFront);
}

// m_window is a QPointer: had the window been destroyed earlier it would be null, and deleting
// null does nothing.
LogWindowController::~LogWindowController() { delete m_window; }

void LogWindowController::saveLog() {
    if (m_logPane->isEmpty()) {
        m_platform.beep();
        return;
    }
    const QString path = m_platform.runSavePanel({.title = tr("Save Log"), .defaultFileName = tr("Log output.txt")});
    // An empty path means no file was chosen, so it ends quietly.
    if (path.isEmpty()) return;
    // The whole run, also what the view no longer holds.
    QString error;
    if (!m_logPane->saveTo(path, &error))
        m_platform.presentError(tr("The log could not be saved to %1.").arg(path), error);
}

void LogWindowController::bringLogToFront() { m_logPane->bringToFront(); }

}  // namespace vorlane
