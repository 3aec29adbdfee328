#include "emulator/launch_failure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace vorlane {

namespace {

// Lines every run prints on a machine without sound hardware or a session
// bus; they never say why a game did not start.
bool isNoise(const QString& line) {
    return line.startsWith(QLatin1String("ALSA lib ")) || line.contains(QLatin1String("XDG_RUNTIME_DIR"));
}

bool isErrorLine(const QString& line) {
    static const QRegularExpression error(
        QStringLiteral("error|unknown|fatal|failed|cannot|can't|missing|not found|invalid"),
        QRegularExpression::CaseInsensitiveOption);
    return error.match(line).hasMatch();
}

}  // namespace

QString launchFailureCause(const QString& output, const QString& romFolder) {
    // "861m01.k18 NOT FOUND (tried in 88games)" while loading a machine;
    // "88games : 861m01.k18 (65536 bytes) - NOT FOUND" from a verification.
    static const QRegularExpression loading(QStringLiteral("^(\\S+)\\s+NOT FOUND\\b(?:.*\\(tried in ([^\\s)]+))?"));
    static const QRegularExpression verifying(QStringLiteral("^(\\S+)\\s*:\\s*(\\S+)\\s.*-\\s*NOT FOUND"));

    QStringList missing;
    QString set;
    QStringList errors;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || isNoise(line)) continue;
        // A file no good dump is known of does not keep the game from running.
        if (line.contains(QLatin1String("NO GOOD DUMP KNOWN"))) continue;
        QRegularExpressionMatch m = verifying.match(line);
        if (m.hasMatch()) {
            if (set.isEmpty()) set = m.captured(1);
            if (!missing.contains(m.captured(2))) missing << m.captured(2);
            continue;
        }
        m = loading.match(line);
        if (m.hasMatch()) {
            if (set.isEmpty()) set = m.captured(2);
            if (!missing.contains(m.captured(1))) missing << m.captured(1);
            continue;
        }
        if (isErrorLine(line)) errors << line;
    }

    if (!missing.isEmpty()) {
        QString text = set.isEmpty() ? QString() : set + QStringLiteral(": ");
        text +=
            missing.size() == 1
                ? QCoreApplication::translate("vorlane::LaunchFailure", "1 ROM file not found")
                : QCoreApplication::translate("vorlane::LaunchFailure", "%1 ROM files not found").arg(missing.size());
        if (!romFolder.isEmpty()) text += QCoreApplication::translate("vorlane::LaunchFailure", " in ") + romFolder;
        QStringList names = missing.mid(0, kFailureNamesShown);
        if (missing.size() > kFailureNamesShown) names << QStringLiteral("…");
        return text + QLatin1Char('\n') + names.join(QStringLiteral(", "));
    }
    if (errors.isEmpty()) return {};
    return errors.mid(std::max<qsizetype>(0, errors.size() - kFailureLinesShown)).join(QLatin1Char('\n'));
}

}  // namespace vorlane
