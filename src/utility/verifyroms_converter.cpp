/*
 * Turns a saved report into one section per ticked category. The text is cut once into lines, then
 * the category table is walked in order, and each ticked entry scans the full list of lines, so
 * one line can land in several sections. The conversion itself works on bytes in memory; reading
 * with its status text and the atomic save are wrapped around it, and a result is ready to save
 * only when its ok flag is set.
 */
#include "utility/verifyroms_converter.h"

#include "platform/files.h"
#include "settings/settings_store.h"
#include "utility/utility_input.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <string_view>
#include <vector>

namespace vorlane {

// The order here is the order of the sections in the output. NOT FOUND is tested at the line end,
// so a line ending in "NOT FOUND BUT OPTIONAL" stays out of that section, while one ending in "NOT
// FOUND - NO GOOD DUMP KNOWN" is counted under both NO GOOD DUMP KNOWN and the longer name.
const std::array<VerifyromsCategory, 12> kVerifyromsCategories = {{
    {Key::verifyromsButtonIsgood, "verifyButton1", "is good", false, "is good"},
    {Key::verifyromsButtonIsbesta, "verifyButton2", "is best available", false, "is best available"},
    {Key::verifyromsButtonIclength, "verifyButton9", "INCORRECT LENGTH", false, "INCORRECT LENGTH"},
    {Key::verifyromsButtonIccsum, "verifyButton10", "INCORRECT CHECKSUM", false, "INCORRECT CHECKSUM"},
    {Key::verifyromsButtonNredump, "verifyButton3", "NEEDS REDUMP", false, "NEEDS REDUMP"},
    {Key::verifyromsButtonNgdk, "verifyButton4", "NO GOOD DUMP KNOWN", false, "NO GOOD DUMP KNOWN"},
    {Key::verifyromsButtonIsbad, "verifyButton6", "is bad", false, "is bad"},
    {Key::verifyromsButtonNotfound, "verifyButton7", "NOT FOUND", true, "NOT FOUND"},
    {Key::verifyromsButtonNfsparent, "verifyButton8", "(shared with parent)", false, "NOT FOUND (shared with parent)"},
    {Key::verifyromsButtonNfngd, "verifyButton_nfngd", "NOT FOUND - NO GOOD DUMP KNOWN", false,
     "NOT FOUND - NO GOOD DUMP KNOWN"},
    {Key::verifyromsButtonNfbo, "verifyButton_nfbo", "NOT FOUND BUT OPTIONAL", false, "NOT FOUND BUT OPTIONAL"},
    {Key::verifyromsButtonOther, "verifyButton5", "Other", false, "Other"},
}};

QByteArray convertVerifyromsText(QByteArrayView input, const QSet<QString>& ticked) {
    // Read as UTF-8 (the report is ASCII; other bytes are decoded leniently),
    // so the output is always UTF-8.
    const QByteArray text = QString::fromUtf8(input).toUtf8();
    // These are views into `text`, so `text` must stay alive and unchanged until the output is
    // built.
    std::vector<std::string_view> lines;
    const std::string_view all(text.constData(), size_t(text.size()));
    size_t i = 0;
    while (i < all.size()) {
        while (i < all.size() && (all[i] == ' ' || all[i] == '\t' || all[i] == '\r' || all[i] == '\n')) ++i;
        // Blanks at the end of the text stop here; without this an empty last line would be
        // pushed.
        if (i >= all.size()) break;
        size_t end = all.find('\n', i);
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(all.substr(i, end - i));
        // Stopping on the line feed is enough, since the next round skips it: "a\n\n b" gives the
        // lines "a" and "b".
        i = end;
    }

    QByteArray out;
    for (const VerifyromsCategory& c : kVerifyromsCategories) {
        if (!ticked.contains(c.settingsKey.toString())) continue;
        const std::string_view search(c.searchText);
        qint64 count = 0;
        for (std::string_view line : lines) {
            const bool match = c.endsWith ? line.ends_with(search) : line.find(search) != std::string_view::npos;
            if (!match) continue;
            out.append(line.data(), qsizetype(line.size()));
            out.append('\n');
            ++count;
        }
        // The count is written even when it is 0, so the output is empty only when no known
        // category is ticked. convertVerifyroms relies on this.
        out.append("\n(");
        out.append(c.countName);
        out.append(": ");
        out.append(QByteArray::number(count));
        out.append(")\n\n");
    }
    return out;
}

QSet<QString> storedVerifyromsCategories(const SettingsStore& settings) {
    QSet<QString> keys;
    for (const VerifyromsCategory& c : kVerifyromsCategories)
        if (settings.boolOrInitial(c.settingsKey)) keys.insert(c.settingsKey.toString());
    return keys;
}

VerifyromsResult convertVerifyroms(const QString& inputPath, const QSet<QString>& ticked) {
    VerifyromsResult r;
    r.statusText =
        readInputFile(inputPath, InputLimit::verifyroms, VerifyromsText::kInputNotFound,
                      [&r, &ticked](QByteArrayView bytes) { r.output = convertVerifyromsText(bytes, ticked); });
    // An empty status from the reader means success; otherwise a partly filled output must not
    // reach the save.
    if (!r.statusText.isEmpty()) {
        r.output.clear();
        return r;
    }
    if (r.output.isEmpty()) {
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", VerifyromsText::kNothing);
        return r;
    }
    r.ok = true;
    return r;
}

bool saveVerifyroms(const QString& path, const QByteArray& output, QString* statusText) {
    QString reason;
    const bool ok = writeFileAtomically(path, output, &reason);
    if (statusText)
        *statusText = ok ? QCoreApplication::translate("vorlane::UtilityText", VerifyromsText::kSaved)
                         : VerifyromsText::writeError(path, reason);
    return ok;
}

}  // namespace vorlane
