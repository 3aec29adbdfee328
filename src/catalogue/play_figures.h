#pragma once
// What the play history says of one game: how often it was played, for how
// long and when last. The game table's play columns, its played views and
// the facts pane show these figures; the play history (src/playhistory)
// works them out from its sessions.

#include <QHash>
#include <QString>

namespace vorlane {

struct PlayFigures {
    int sessions = 0;
    // The time of the sessions whose length is known, in milliseconds.
    qint64 playedMs = 0;
    // When the last session started (UTC, milliseconds since the epoch); 0: never.
    qint64 lastPlayedMs = 0;
    bool operator==(const PlayFigures&) const = default;
};

// By the machine's set name.
using PlayFiguresTable = QHash<QString, PlayFigures>;

// "1:02:05" for an hour and more, "12:40" below ("0:00" for nothing).
QString playTimeText(qint64 ms);
// The local date and time of `utcMs` ("2026-12-19 14:03"), "" for 0.
QString lastPlayedText(qint64 utcMs);
// One line of the figures: "2 times, 1:05 in all, last on 2026-12-19 14:03",
// "never" when there were no sessions.
QString playFiguresText(const PlayFigures& figures);

}  // namespace vorlane
