// vorlane-tool favorites: list, add to or remove from the favorites file with
// the rules of the favorites window (same file, same reading and writing,
// the same lock around each change).

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "emulator/emulator_paths.h"
#include "favorites/emulator_favorites.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_list.h"
#include "platform/terminal_text.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QFileInfo>
#include <QHash>

namespace vorlane {

namespace {

// The "needs" text is also what runFavorites() prints when the command and the number of names do
// not fit together.
const VerbSyntax kFavoritesSyntax{
    "favorites",
    "favorites [list | add SETNAME | remove SETNAME | import-emulator | export-emulator] [--catalogue FILE] "
    "[--emulator-file FILE]",
    0,
    2,
    false,
    "takes list, add SETNAME, remove SETNAME, import-emulator or export-emulator",
    {"--catalogue", "--emulator-file"}};

// The emulator's favorites.ini: the one named, else the one of its ui_path.
QString emulatorFavoritesPath(const ParsedArgs& p, const SettingsStore& settings) {
    // A path named on the command line is taken as it stands; otherwise the search starts from the
    // folder of the emulator program in the settings.
    if (p.has(QStringLiteral("--emulator-file"))) return p.value(QStringLiteral("--emulator-file"));
    return EmulatorFavoritesFile::defaultPath(QFileInfo(sdlmameProgram(settings)).absolutePath());
}

// The record of `setName` in the catalogue file, or a message on `err`.
std::optional<GameRecord> catalogueRecord(const QString& file, const QString& setName, QTextStream& err) {
    // The file itself: the store (with its undo stack) is not needed here.
    const CatalogueReadResult read = readCatalogueFile(file);
    // Both failures write their own message and return nothing, so the caller only has to end with
    // status 1.
    switch (read.status) {
    case CatalogueReadResult::Status::Missing:
        err << "vorlane-tool favorites: no catalogue at " << file << '\n';
        return std::nullopt;
    case CatalogueReadResult::Status::Damaged:
        err << "vorlane-tool favorites: " << catalogueDamagedMessage(file, read.error) << '\n';
        return std::nullopt;
    case CatalogueReadResult::Status::Ok: break;
    }
    // The comparison is exact, case included, and the first match wins. The record is returned as
    // a copy, since the records read here go away with this function.
    for (const GameRecord& r : read.records)
        if (r.romid == setName) return r;
    err << "vorlane-tool favorites: '" << setName << "' is not in the catalogue " << file << '\n';
    return std::nullopt;
}

// Returns 0 when the command was carried out, 1 when a file could not be read or written or the
// set was not found, and 2 when the arguments do not parse. The favorites are loaded once, before
// the branches, and each command then works on that one list.
int runFavorites(const QStringList& args, QTextStream& out, QTextStream& err, const SettingsStore& settings,
                 Platform& platform) {
    const auto p = parseToolArgs(kFavoritesSyntax, args, err);
    if (!p) return 2;
    const QString command = p->positional.value(0, QStringLiteral("list"));
    const bool takesName = command == QLatin1String("add") || command == QLatin1String("remove");
    const bool emulator = command == QLatin1String("import-emulator") || command == QLatin1String("export-emulator");
    // The last test ties the name to the commands that take one: "add" alone gives true against
    // false and is refused, "list" with a name gives false against true and is refused, "add
    // SETNAME" gives true on both sides and passes.
    if ((command != QLatin1String("list") && !takesName && !emulator) || takesName != (p->positional.size() == 2))
        return toolUsageError(err, kFavoritesSyntax, QString::fromLatin1(kFavoritesSyntax.needs));

    FavoritesFile file(platform);
    FavoritesList list;
    // The displayed order: by the title of the chosen language.
    list.setSortKey(settings.indexOrInitial(Key::language) == 1 ? FavoriteField::TitleJp : FavoriteField::TitleEn);
    // The result is judged by each command: list and the two emulator commands stop at a damaged
    // file, while add and remove go on with the list as load() left it.
    const FavoritesFile::LoadResult loaded = file.load(list);

    if (command == QLatin1String("list")) {
        if (loaded == FavoritesFile::LoadResult::Damaged) {
            err << "vorlane-tool favorites: cannot read " << file.errorString() << '\n';
            return 1;
        }
        for (int row = 0; row < list.count(); ++row) {
            const FavoriteEntry& e = list.arrangedEntry(row);
            // The cast needs FavoriteField to count from 0 in step with kFavoriteKeys. The tab
            // goes before every field but the first, so no line ends in one.
            for (size_t k = 0; k < kFavoriteKeys.size(); ++k)
                out << (k ? "\t" : "") << QString::fromUtf8(escapedLine(QStringView(e.value(FavoriteField(k)))));
            out << '\n';
        }
        return 0;
    }

    if (emulator) {
        if (loaded == FavoritesFile::LoadResult::Damaged) {
            err << "vorlane-tool favorites: cannot read " << file.errorString() << '\n';
            return 1;
        }
        const QString catalogue = p->has(QStringLiteral("--catalogue")) ? p->value(QStringLiteral("--catalogue"))
                                                                        : CatalogueStore::defaultCatalogueFile();
        const CatalogueReadResult read = readCatalogueFile(catalogue);
        // Only a damaged catalogue ends the command. A missing one, which stops add, goes on here
        // with whatever records the result holds.
        if (read.status == CatalogueReadResult::Status::Damaged) {
            err << "vorlane-tool favorites: " << catalogueDamagedMessage(catalogue, read.error) << '\n';
            return 1;
        }
        // The hash points into read.records, so `read` must stay alive and unchanged as long as
        // the hash is used. Of two records with the same romid the later one stays, whereas
        // catalogueRecord() takes the first.
        QHash<QString, const GameRecord*> records;
        for (const GameRecord& r : read.records) records.insert(r.romid, &r);
        const auto knows = [&](const QString& set) { return records.contains(set); };
        const QString path = emulatorFavoritesPath(*p, settings);
        QString error;
        if (command == QLatin1String("export-emulator")) {
            EmulatorFavoritesTransfer t;
            // A set without a record yields a null pointer from the hash and so an empty title.
            const auto titleOf = [&](const QString& set) {
                const GameRecord* r = records.value(set);
                return r ? r->title : QString();
            };
            // The export only hands the list over to the emulator's file; the favorites file is
            // not saved on this path.
            if (!exportEmulatorFavoritesFile(path, list, titleOf, knows, &t, &error)) {
                err << "vorlane-tool favorites: " << error << '\n';
                return 1;
            }
            out << exportSummaryText(t, path) << '\n';
            return 0;
        }
        bool missing = false;
        // A software entry's driver is the machine it runs on, which need not
        // be a game of the catalogue: the import itself looks up the sets.
        const auto favorites = EmulatorFavoritesFile::read(path, {}, &error, &missing);
        // The flag is tested beside the result, so a missing file ends the import whether or not a
        // result came back.
        if (!favorites || missing) {
            err << "vorlane-tool favorites: "
                << (missing ? QStringLiteral("no emulator favorites at %1").arg(path) : error) << '\n';
            return 1;
        }
        // Skipped entries are reported on `err` but do not stop the import of the others.
        for (const QString& why : favorites->skipped())
            err << "vorlane-tool favorites: " << path << ": " << why << '\n';
        const EmulatorFavoritesTransfer t = importEmulatorFavorites(
            *favorites, [&](const QString& set) { return records.value(set); }, list);
        // An import that added nothing leaves the favorites file untouched and still prints its
        // summary.
        if (t.added > 0 && !file.save(list)) {
            err << "vorlane-tool favorites: " << file.errorString() << '\n';
            return 1;
        }
        out << importSummaryText(t) << '\n';
        return 0;
    }

    // Only add and remove get this far, and the check of the arguments gave them exactly two, so
    // index 1 exists.
    const QString setName = p->positional[1];
    if (command == QLatin1String("add")) {
        const QString catalogue = p->has(QStringLiteral("--catalogue")) ? p->value(QStringLiteral("--catalogue"))
                                                                        : CatalogueStore::defaultCatalogueFile();
        const auto record = catalogueRecord(catalogue, setName, err);
        if (!record) return 1;
        // There is no duplicate check: adding a set twice makes two entries, and one remove by set
        // name takes both away.
        list.append(FavoriteEntry::fromGameRecord(*record));
    } else if (list.removeSetName(setName) == 0) {
        err << "vorlane-tool favorites: '" << setName << "' is not among the favorites\n";
        return 1;
    }
    // Reached by add and remove alike, and only after the list really changed; the failures above
    // returned before it.
    if (!file.save(list)) {
        err << "vorlane-tool favorites: " << file.errorString() << '\n';
        return 1;
    }
    // Known only after the save, and told on `err` although the command succeeded, so that the
    // user learns where the old content went.
    if (!file.movedAsidePath().isEmpty())
        err << "vorlane-tool favorites: the unreadable file was moved to " << file.movedAsidePath() << '\n';
    return 0;
}

}  // namespace

// The verb keeps references to the settings and the platform and uses them when it is run, so both
// must outlive `verbs`.
void registerFavoritesVerbs(ToolVerbs& verbs, const SettingsStore& settings, Platform& platform) {
    verbs.push_back(
        toolVerb(kFavoritesSyntax, [&settings, &platform](const QStringList& args, QTextStream& out, QTextStream& err) {
            return runFavorites(args, out, err, settings, platform);
        }));
}

}  // namespace vorlane
