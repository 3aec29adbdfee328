// vorlane-tool verbs of the game-information subsystem.

#include "media/history_lookup.h"
#include "platform/tool_verbs.h"
#include "settings/settings_store.h"

namespace vorlane {

namespace {

// history KEY [--history FILE] [--mameinfo FILE]: the history window's text.
int runHistory(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString key;
    bool haveKey = false;
    QString historyPath, mameinfoPath;
    bool haveHistory = false, haveMameinfo = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--history") || a == QLatin1String("--mameinfo")) {
            if (i + 1 >= args.size()) {
                err << "vorlane-tool history: " << a << " needs a file\n";
                return 2;
            }
            (a == QLatin1String("--history") ? historyPath : mameinfoPath) = args[++i];
            (a == QLatin1String("--history") ? haveHistory : haveMameinfo) = true;
        } else if (!haveKey) {
            key = a;
            haveKey = true;
        } else {
            err << "vorlane-tool history: unexpected argument '" << a << "'\n";
            return 2;
        }
    }
    if (!haveKey) {
        err << "usage: vorlane-tool history KEY [--history FILE] [--mameinfo FILE]\n";
        return 2;
    }
    if (!haveHistory) historyPath = SettingsStore::shared().stringForKey(QStringLiteral("HistoryPath"));
    if (!haveMameinfo) mameinfoPath = SettingsStore::shared().stringForKey(QStringLiteral("MameinfoPath"));
    out << composeHistoryText(key, historyPath, mameinfoPath);
    if (key.isEmpty()) {
        out.flush();
        err << "\nvorlane-tool history: no set name given\n";
        return 1;
    }
    return 0;
}

}  // namespace

// picture SET [--parent P] [--folder F] [--suppress-parent] (picture_tool.cpp).
int runPictureVerb(const QStringList& args, QTextStream& out, QTextStream& err);

void registerMediaVerbs(ToolVerbs& verbs) {
    verbs.push_back({QStringLiteral("picture"),
                     QStringLiteral("picture SET [--parent P] [--folder F] [--suppress-parent]"), runPictureVerb});
    verbs.push_back({QStringLiteral("history"),
                     QStringLiteral("history KEY [--history FILE] [--mameinfo FILE]"), runHistory});
}

}  // namespace vorlane
