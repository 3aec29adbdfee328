#pragma once
// The application delegate: the hub that owns the settings, the catalogue,
// the main window and the controllers of the other windows, and through
// which the controllers reach each other.

#include "platform/log_sink.h"
#include "settings/settings_store.h"

#include <QObject>
#include <QPointer>

#include <QMainWindow>

namespace vorlane {

class Vorlane_AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit Vorlane_AppDelegate(SettingsStore& settings, QObject* parent = nullptr);
    ~Vorlane_AppDelegate() override;

    SettingsStore& settings() { return m_settings; }

    // The log window's text view; until that window exists, a string sink.
    LogSink& logPane() { return m_logPane ? *m_logPane : m_fallbackLog; }
    void setLogPane(LogSink* pane) { m_logPane = pane; }

    QMainWindow* window() const { return m_window; }

    // Selection accessors: attributes of the topmost selected game, "" when
    // nothing is selected.
    QString tableViewSelectionROM() const;
    QString tableViewSelectionParentROM() const;
    QString tableViewSelectionTitleE() const;
    QString tableViewSelectionTitleJ() const;

    // Start-up after the windows are made, and the quit request.
    void awakeFromNib();
    void applicationDidFinishLaunching();
    bool applicationShouldTerminate();

signals:
    // The game table's selection changed (tableViewSelectionDidChange:).
    void selectionDidChange();
    // Posted by the preferences reset.
    void defaultAction();

private:
    SettingsStore& m_settings;
    LogSink* m_logPane = nullptr;
    StringLogSink m_fallbackLog;
    QPointer<QMainWindow> m_window;
};

}  // namespace vorlane
