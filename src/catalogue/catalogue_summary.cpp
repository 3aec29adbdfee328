/*
 * Turns figures about the catalogue into the texts of the status line and the language tooltip; it
 * keeps no state, so each text depends on the arguments alone.
 */
#include "catalogue/catalogue_summary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace vorlane {

// Stops at the first difference; without records the answer is false.
bool hasJapaneseTitles(const std::vector<GameRecord>& records) {
    for (const GameRecord& r : records)
        if (r.titlejp != r.title) return true;
    return false;
}

// Takes the first word and the version after it without its "v": "MAME v0.251 (unknown)" gives
// "MAME" and "0.251", and the rest is dropped.
QString emulatorDisplayName(const QString& versionLine) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\S+)\\s+v?(\\d+[\\w.]*)"));
    const QRegularExpressionMatch m = pattern.match(versionLine);
    if (!m.hasMatch()) return versionLine.trimmed();
    return m.captured(1) + QLatin1Char(' ') + m.captured(2);
}

namespace {
// Grouped the English way whatever the system's locale: 39446 becomes "39,446".
QString count(int n) { return QLocale(QLocale::English).toString(n); }
}  // namespace

QString statusLineText(const CatalogueSummary& s) {
    QStringList parts;
    if (!s.emulator.isEmpty()) parts << s.emulator;
    if (!s.view.isEmpty()) parts << s.view;
    // The total decides between singular and plural, also when filtered: "0 of 1 game".
    const bool one = s.total == 1;
    if (s.shown == s.total)
        parts << (one ? QCoreApplication::translate("vorlane::CatalogueSummary", "%1 game")
                      : QCoreApplication::translate("vorlane::CatalogueSummary", "%1 games"))
                     .arg(count(s.total));
    else
        parts << (one ? QCoreApplication::translate("vorlane::CatalogueSummary", "%1 of %2 game")
                      : QCoreApplication::translate("vorlane::CatalogueSummary", "%1 of %2 games"))
                     .arg(count(s.shown), count(s.total));
    // -1 leaves the part out, while 0 is a real result and shows as "0 playable".
    if (s.playable >= 0)
        parts << QCoreApplication::translate("vorlane::CatalogueSummary", "%1 playable").arg(count(s.playable));
    // An empty catalogue has no Japanese titles either, but the remark would say nothing there.
    if (!s.japaneseTitles && s.total > 0)
        parts << QCoreApplication::translate("vorlane::CatalogueSummary", "no Japanese titles");
    return parts.join(QStringLiteral(" \u2022 "));
}

QString languageToolTip(bool japaneseTitles) {
    if (japaneseTitles)
        return QCoreApplication::translate("vorlane::CatalogueSummary", "The language of the title column.");
    return QCoreApplication::translate(
        "vorlane::CatalogueSummary",
        "The language of the title column. This catalogue has no Japanese titles (it was "
        "built without a mame32jp.lst), so Title Jp shows the English titles.");
}

}  // namespace vorlane
