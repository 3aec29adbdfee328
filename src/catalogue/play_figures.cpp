/*
 * Turns the raw counts and millisecond values of one game's play history into display text;
 * playFiguresText builds its line from the other two functions.
 */
#include "catalogue/play_figures.h"

#include <QCoreApplication>
#include <QDateTime>

namespace vorlane {

QString playTimeText(qint64 ms) {
    // Negative lengths count as zero and part seconds are dropped: 3,725,900 ms becomes 3725 s,
    // which splits into 1 h, 2 min and 5 s.
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    const qint64 hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

QString lastPlayedText(qint64 utcMs) {
    // Negative times give an empty text too, so a missing time can't show up as a date around
    // 1970.
    if (utcMs <= 0) return {};
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString playFiguresText(const PlayFigures& f) {
    if (f.sessions <= 0) return QCoreApplication::translate("vorlane::PlayFigures", "never");
    const QString times = f.sessions == 1
                              ? QCoreApplication::translate("vorlane::PlayFigures", "once")
                              : QCoreApplication::translate("vorlane::PlayFigures", "%n times", nullptr, f.sessions);
    return QCoreApplication::translate("vorlane::PlayFigures", "%1, %2 in all, last on %3")
        .arg(times, playTimeText(f.playedMs), lastPlayedText(f.lastPlayedMs));
}

}  // namespace vorlane
