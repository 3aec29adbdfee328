#pragma once
// What the five tools of the utility window share: the settings, the
// window's progress indicator, the open panel for their path fields, and a
// progress callback that keeps the window painted while a tool runs on the
// main thread.

#include "settings/settings_key.h"
#include "utility/utility_progress.h"

#include <QString>

class QLineEdit;
class QProgressBar;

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
    // Pumps paint events now and then (never user input).
    ProgressCallback paintingProgress() const;
    void playFinishedSound() const;

private:
    SettingsStore& m_settings;
    Platform& m_platform;
    QProgressBar* m_indicator;
};

}  // namespace vorlane
