#pragma once
// The settings colour as a QColor and back. In vorlane_settings_gui, kept
// apart from SettingsColor so that the core libraries and the command-line
// tool need no Qt GUI for it.

#include "settings/settings_color.h"

#include <QColor>

namespace vorlane {

QColor toQColor(const SettingsColor& color);
SettingsColor settingsColorFromQColor(const QColor& color);

}  // namespace vorlane
