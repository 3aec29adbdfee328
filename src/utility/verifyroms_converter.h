#pragma once
// The verifyroms report converter: regroups a saved -verifyroms output by
// verdict, one section per ticked category, each ending with a count line.

#include "utility/utility_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QSet>
#include "settings/settings_keys.h"

#include <QString>
#include <array>

namespace vorlane {

class SettingsStore;

namespace VerifyromsText {
inline constexpr const char* kExtracting = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Now Extracting...");
inline constexpr const char* kInputNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "verifyroms.txt file is not found.");
inline constexpr const char* kNothing = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Not found.");
inline constexpr const char* kCancel = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Cancel.");
inline constexpr const char* kSaved = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Saved a Verifyroms text.");
using UtilityText::readError;
using UtilityText::writeError;
}  // namespace VerifyromsText

struct VerifyromsCategory {
    SettingsKey settingsKey;  // Key::verifyromsButtonIsgood, ...; its name is the category
    const char* checkBox;     // "verifyButton1", ...
    const char* searchText;
    bool endsWith;          // test the end of the line instead of "contains"
    const char* countName;  // name in the count line "\n(NAME: %d)\n\n"
};

// The twelve categories in output order.
extern const std::array<VerifyromsCategory, 12> kVerifyromsCategories;

// The output for the categories whose settings keys are in `ticked`
// (empty when none is ticked). Lines: cut at line feeds, leading blanks,
// tabs and line breaks skipped; a carriage return before the line feed stays.
QByteArray convertVerifyromsText(QByteArrayView input, const QSet<QString>& ticked);

// The ticked keys as the check boxes show them: boolOrInitial of `settings`
// (stored, else the initial value).
QSet<QString> storedVerifyromsCategories(const SettingsStore& settings);

struct VerifyromsResult {
    bool ok = false;  // output ready to save
    bool shouldBeep() const { return !ok; }
    QString statusText;  // "" while ok (the save sets the final text)
    QByteArray output;
};

// Steps 2 to 5: reads the input and converts it.
VerifyromsResult convertVerifyroms(const QString& inputPath, const QSet<QString>& ticked);

// Step 7: writes atomically; returns the status text ("Saved a Verifyroms
// text." or "Error writing file at PATH - REASON") and whether it succeeded.
bool saveVerifyroms(const QString& path, const QByteArray& output, QString* statusText);

}  // namespace vorlane
