// vorlane-tool picture: which picture file the main window would show.

#include "media/picture_rule.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QFileInfo>
#include <QTextStream>

namespace vorlane {

// picture SET [--parent P] [--folder F] [--suppress-parent]
// Without --folder, the folder of the stored screen-folder choice; without
// --suppress-parent, the stored "Suppress_PS".
namespace {

const VerbSyntax kPictureSyntax{"picture",
                                "picture SET [--parent P] [--folder F] [--suppress-parent]",
                                1,
                                1,
                                false,
                                "needs SET",
                                {"--parent", "--folder"},
                                {"--suppress-parent"}};

int runPictureVerb(const QStringList& args, QTextStream& out, QTextStream& err, const SettingsStore& settings) {
    const auto p = parseToolArgs(kPictureSyntax, args, err);
    if (!p) return 2;
    const QString set = p->positional[0];
    const QString parent = p->value(QStringLiteral("--parent"));
    QString folder = p->value(QStringLiteral("--folder"));
    const bool haveFolder = p->has(QStringLiteral("--folder"));
    const bool suppress = p->has(QStringLiteral("--suppress-parent")) || settings.boolOrInitial(Key::suppressPS);
    if (!haveFolder) {
        const int position = settings.indexOrInitial(Key::screenfolder);
        if (const auto key = pictureFolderKey(position)) folder = settings.stringOrInitial(*key);
    }
    if (folder.isEmpty()) {
        err << "vorlane-tool picture: no picture folder is set\n";
        return 1;
    }
    if (!QFileInfo(folder).isDir()) {
        err << "vorlane-tool picture: the picture folder " << folder << " does not exist\n";
        return 1;
    }
    out << choosePicture(folder, set, parent, suppress) << '\n';
    return 0;
}

}  // namespace

void registerPictureVerb(ToolVerbs& verbs, const SettingsStore& settings) {
    verbs.push_back(toolVerb(kPictureSyntax, [&settings](const QStringList& args, QTextStream& out, QTextStream& err) {
        return runPictureVerb(args, out, err, settings);
    }));
}

}  // namespace vorlane
