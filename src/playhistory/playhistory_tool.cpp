// vorlane-tool history-of-play: the play history's sessions, or the totals
// per game as the game table's play columns show them, from the same
// database the application writes.

#include "platform/tool_verbs.h"
#include "playhistory/play_history.h"

#include <QDateTime>
#include <QFileInfo>

namespace vorlane {

namespace {

const VerbSyntax kHistoryOfPlaySyntax{"history-of-play",
                                      "history-of-play [SET [LIST:SOFTWARE]] [--totals]",
                                      0,
                                      2,
                                      false,
                                      "takes at most a set name and a software",
                                      {},
                                      {"--totals"}};

QString utcText(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

int runHistoryOfPlay(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto p = parseToolArgs(kHistoryOfPlaySyntax, args, err);
    if (!p) return 2;
    const LaunchSubject game{p->positional.value(0), p->positional.value(1)};
    if (!game.software.isEmpty() && !game.software.contains(QLatin1Char(':')))
        return toolUsageError(err, kHistoryOfPlaySyntax, QStringLiteral("a software is named LIST:SOFTWARE"));
    const QString path = PlayHistory::defaultPath();
    // Nothing played yet: nothing to print, and no database made for it.
    if (!QFileInfo::exists(path)) return 0;
    PlayHistory history;
    if (!history.open(path)) {
        err << "vorlane-tool history-of-play: " << history.errorString() << '\n';
        return 1;
    }
    if (!history.movedAsidePath().isEmpty())
        err << "vorlane-tool history-of-play: the unreadable play history was moved to " << history.movedAsidePath()
            << '\n';

    if (p->has(QStringLiteral("--totals"))) {
        // Per game: set, software, play count, play time and last played,
        // as the play columns show them.
        for (const PlayTotals& t : history.totals()) {
            if (!game.system.isEmpty() && !(t.game == game)) continue;
            out << t.game.system << '\t' << t.game.software << '\t' << t.figures.sessions << '\t'
                << playTimeText(t.figures.playedMs) << '\t' << lastPlayedText(t.figures.lastPlayedMs) << '\n';
        }
        return 0;
    }
    // Per session, oldest first: start (UTC), set, software, emulator and
    // version, seconds played ("" when not known), how it ended, exit status.
    for (const PlaySession& s : history.sessions(game)) {
        out << utcText(s.startedUtcMs) << '\t' << s.game.system << '\t' << s.game.software << '\t' << s.emulatorKind
            << '\t' << s.emulatorVersion << '\t'
            << (s.durationMs < 0 ? QString() : QString::number(s.durationMs / 1000)) << '\t'
            << sessionEndingName(s.ending) << '\t' << s.exitCode << '\n';
    }
    return 0;
}

}  // namespace

void registerPlayHistoryVerbs(ToolVerbs& verbs) { verbs.push_back(toolVerb(kHistoryOfPlaySyntax, runHistoryOfPlay)); }

}  // namespace vorlane
