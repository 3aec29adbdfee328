// vorlane-tool picture: which picture the main window would show.

#include "media/picture_kinds.h"
#include "media/picture_rule.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

namespace vorlane {

// picture SET [--parent P] [--list LIST] [--kind KIND] [--folder F] [--suppress-parent] [--kinds]
// The kind folders are the stored ones (the picture folders of the
// preferences and the kinds found beside them); --folder stands for the
// folders of the kind shown. Without --kind, the kind the picture area
// shows: the stored kind choice when the set has that kind, else the
// picture folder of the stored folder switch. Without --suppress-parent,
// the stored "Suppress_PS". --list makes SET a software item of that list.
namespace {

const VerbSyntax kPictureSyntax{
    "picture",
    "picture SET [--parent P] [--list LIST] [--kind KIND] [--folder F] [--suppress-parent] [--kinds]",
    1,
    1,
    false,
    "needs SET",
    {"--parent", "--folder", "--kind", "--list"},
    {"--suppress-parent", "--kinds"}};

QString kindNames() {
    QStringList names;
    for (const PictureKindInfo& k : pictureKinds()) names << QLatin1String(k.id);
    return names.join(QStringLiteral(", "));
}

int runPictureVerb(const QStringList& args, QTextStream& out, QTextStream& err, const SettingsStore& settings) {
    const auto p = parseToolArgs(kPictureSyntax, args, err);
    if (!p) return 2;
    const QString set = p->positional[0];
    const QString parent = p->value(QStringLiteral("--parent"));
    const QString list = p->value(QStringLiteral("--list"));
    const QString kindOption = p->value(QStringLiteral("--kind"));
    const bool suppress = p->has(QStringLiteral("--suppress-parent")) || settings.boolOrInitial(Key::suppressPS);
    if (p->has(QStringLiteral("--kind")) && !findPictureKind(kindOption)) {
        err << "vorlane-tool picture: unknown kind '" << kindOption << "' (kinds: " << kindNames() << ")\n";
        return 2;
    }
    if (p->has(QStringLiteral("--kinds")) && p->has(QStringLiteral("--kind"))) {
        err << "vorlane-tool picture: --kinds lists every kind; it takes no --kind\n";
        return 2;
    }
    const PictureSubject subject =
        list.isEmpty() ? PictureSubject::machine(set, parent) : PictureSubject::software(list, set, parent);
    ZipShelf archives;
    PictureLibrary library(archives);
    loadPictureLibrary(library, settings);

    const int position = settings.indexOrInitial(Key::screenfolder);
    QString kind = kindOption;
    if (kind.isEmpty() && !p->has(QStringLiteral("--kinds"))) {
        kind = p->has(QStringLiteral("--folder")) ? pictureFolderKind(position)
                                                  : shownPictureKind(settings.storedString(Key::pictureKind), position,
                                                                     library.kindsPresent(subject, suppress));
    }
    if (p->has(QStringLiteral("--folder"))) {
        const QString folder = p->value(QStringLiteral("--folder"));
        if (!QFileInfo(folder).isDir() && !QFileInfo(folder).isFile()) {
            err << "vorlane-tool picture: the picture folder " << folder << " does not exist\n";
            return 1;
        }
        library.setRoots(kind.isEmpty() ? QStringLiteral("snap") : kind, {folder});
    }
    if (p->has(QStringLiteral("--kinds"))) {
        const QStringList present = library.kindsPresent(subject, suppress);
        for (const QString& k : present) out << k << '\n';
        return 0;
    }
    if (kind.isEmpty()) {
        err << "vorlane-tool picture: the stored picture folder choice names no folder\n";
        return 1;
    }
    if (library.roots(kind).isEmpty()) {
        if (const PictureKindInfo* info = findPictureKind(kind); info && !kindOption.isEmpty())
            err << "vorlane-tool picture: no folder is set for the kind " << kind << " (" << info->label << ")\n";
        else err << "vorlane-tool picture: no picture folder is set\n";
        return 1;
    }
    const QStringList roots = library.roots(kind);
    if (std::none_of(roots.begin(), roots.end(), [](const QString& r) { return QFileInfo::exists(r); })) {
        err << "vorlane-tool picture: the picture folder " << roots.first() << " does not exist\n";
        return 1;
    }
    const QString found = library.find(kind, subject, suppress);
    out << (found.isEmpty() ? placeholderPath() : found) << '\n';
    return 0;
}

}  // namespace

void registerPictureVerb(ToolVerbs& verbs, const SettingsStore& settings) {
    verbs.push_back(toolVerb(kPictureSyntax, [&settings](const QStringList& args, QTextStream& out, QTextStream& err) {
        return runPictureVerb(args, out, err, settings);
    }));
}

}  // namespace vorlane
