#pragma once
// What the five tools of the utility window share: the settings, the
// window's progress indicator, the open panel for their path fields, and a
// progress callback that keeps the window painted while a tool runs on the
// main thread.

#include "settings/settings_key.h"
#include "utility/utility_progress.h"

#include <QString>

class QLabel;
class QLineEdit;
class QObject;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace vorlane {

class Platform;
class SettingsStore;

// The sound of a finished tool.
inline constexpr const char* kToolFinishedSound = "st_ovenbell";

class UtilityToolFrame {
public:
    UtilityToolFrame(SettingsStore& settings, Platform& platform, QProgressBar* indicator);

    SettingsStore& settings() const { return m_settings; }
    Platform& platform() const { return m_platform; }
    void startIndicator();
    void stopIndicator();
    // Asks for one file or folder; a chosen path goes into `field` and into
    // the setting `key`, which is flushed.
    void choosePath(QLineEdit* field, SettingsKey key, bool files, bool folders);
    // Binds `field` to the setting `key` and lets `chooser` fill it through
    // choosePath (for as long as `context` lives).
    void bindPathField(QObject* context, QLineEdit* field, QPushButton* chooser, SettingsKey key, bool files,
                       bool folders);
    // A model of result rows under `headers`, owned by `owner`, shown by `table`.
    QStandardItemModel* makeResultModel(QTableView* table, const QStringList& headers, QObject* owner) const;
    // Empties `status` and the table's rows (and its sort indicator).
    void clearResults(QLabel* status, QTableView* table, QStandardItemModel* model) const;
    // A tool that could not run: its reason in `status`, and a beep when asked.
    void reportFailure(QLabel* status, const QString& reason, bool beep) const;
    // Pumps paint events now and then (never user input).
    ProgressCallback paintingProgress() const;
    void playFinishedSound() const;

private:
    SettingsStore& m_settings;
    Platform& m_platform;
    QProgressBar* m_indicator;
};

}  // namespace vorlane
