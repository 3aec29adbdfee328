#pragma once
// Ties controls to settings keys: the control shows the stored value, or the
// initial value while nothing is stored; a change by the user is stored at
// once; a write from elsewhere or a revert updates the control.
//
// Kinds as stored: check box -> bool; combo box (pop-up) -> its item
// position as a real number; radio group (matrix) -> the checked button's
// id as a real; line edit -> string, or a real number with `asReal`;
// spin box -> real; font-size fields -> real.

#include "settings/settings_store.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace vorlane {

class ColorWell;

void bindCheckBox(QCheckBox* box, SettingsStore& store, SettingsKey key);
void bindComboBox(QComboBox* combo, SettingsStore& store, SettingsKey key);
void bindButtonGroup(QButtonGroup* group, SettingsStore& store, SettingsKey key);
void bindLineEdit(QLineEdit* edit, SettingsStore& store, SettingsKey key, bool asReal = false);
void bindSpinBox(QSpinBox* spin, SettingsStore& store, SettingsKey key);
void bindDoubleSpinBox(QDoubleSpinBox* spin, SettingsStore& store, SettingsKey key);
void bindColorWell(ColorWell* well, SettingsStore& store, SettingsKey key);

}  // namespace vorlane
