#pragma once
// The log window: its text view (the LogPane that launches, the information
// commands and every later controller write to), Save Log and Bring Log to
// Front.

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace vorlane {

class LogPane;
class Platform;
class SettingsStore;

class LogWindowController : public QObject {
    Q_OBJECT
public:
    LogWindowController(SettingsStore& settings, Platform& platform, QObject* parent = nullptr);
    ~LogWindowController() override;

    QWidget* window() const { return m_window; }
    LogPane* logPane() const { return m_logPane; }

    QAction* saveLogAction() const { return m_saveLog; }
    QAction* bringLogToFrontAction() const { return m_bringLogToFront; }

    // Asks where and writes the whole run there; a beep when the log is empty.
    void saveLog();
    void bringLogToFront();

private:
    Platform& m_platform;
    QPointer<QWidget> m_window;
    LogPane* m_logPane = nullptr;
    QAction* m_saveLog = nullptr;
    QAction* m_bringLogToFront = nullptr;
};

}  // namespace vorlane
