// vorlane-tool verbs of the game-information subsystem.

#include "media/history_lookup.h"
#include "platform/terminal_text.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

namespace vorlane {

namespace {

// history KEY [--history FILE] [--mameinfo FILE]: the history window's text.
const VerbSyntax kHistorySyntax{
    "history", "history KEY [--history FILE] [--mameinfo FILE]", 1, 1, false, "needs KEY", {"--history", "--mameinfo"}};

int runHistory(const QStringList& args, QTextStream& out, QTextStream& err, const SettingsStore& settings) {
    const auto p = parseToolArgs(kHistorySyntax, args, err);
    if (!p) return 2;
    const QString key = p->positional[0];
    // A file named on the command line, else the stored path.
    auto path = [&](const char* option, SettingsKey settingsKey) {
        const QString o = QString::fromLatin1(option);
        return p->has(o) ? p->value(o) : settings.storedString(settingsKey);
    };
    const QString historyPath = path("--history", Key::historyPath);
    const QString mameinfoPath = path("--mameinfo", Key::mameinfoPath);
    bool filesRead = true;
    // The window's text, with the control characters a terminal would act on
    // shown as escapes.
    out << QString::fromUtf8(escapedLines(composeHistoryText(key, historyPath, mameinfoPath, &filesRead)));
    if (key.isEmpty()) {
        out.flush();
        err << "\nvorlane-tool history: no set name given\n";
        return 1;
    }
    // The text already says which file was missing or could not be read.
    return filesRead ? 0 : 1;
}

}  // namespace

// picture SET [--parent P] [--folder F] [--suppress-parent] (picture_tool.cpp).
void registerPictureVerb(ToolVerbs& verbs, const SettingsStore& settings);

void registerMediaVerbs(ToolVerbs& verbs, const SettingsStore& settings) {
    registerPictureVerb(verbs, settings);
    verbs.push_back(toolVerb(kHistorySyntax, [&settings](const QStringList& args, QTextStream& out, QTextStream& err) {
        return runHistory(args, out, err, settings);
    }));
}

}  // namespace vorlane
