// vorlane-tool software lists | list LIST | systems LIST:SOFTWARE |
// launch-args SYSTEM LIST:SOFTWARE[:PART] | verify LIST.

#include "software/software_tool.h"

#include "catalogue/catalogue_store.h"
#include "catalogue/machine_facts.h"
#include "emulator/command_line.h"
#include "emulator/emulator_paths.h"
#include "emulator/launch_plan.h"
#include "emulator/option_translation.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "software/software_audit.h"
#include "software/software_launch.h"
#include "software/software_list.h"
#include "software/software_paths.h"
#include "software/software_search.h"
#include "software/software_systems.h"

#include <QEventLoop>
#include <optional>

namespace vorlane {

namespace {

// parseToolArgs() checks the words against this table; how many words go with which command is
// settled afterwards in runSoftware(), which prints `needs` when they do not fit.
const VerbSyntax kSoftwareSyntax{
    "software",
    "software [lists | list LIST | systems LIST:SOFTWARE | launch-args SYSTEM LIST:SOFTWARE[:PART] | verify LIST] "
    "[--filter TEXT] [--catalogue FILE]",
    1,
    3,
    false,
    "takes lists, list LIST, systems LIST:SOFTWARE, launch-args SYSTEM LIST:SOFTWARE[:PART] or verify LIST",
    {"--filter", "--catalogue"}};

// What the steps of one command share. runSoftware() sets the references and the catalogue path;
// paths and lists stay empty until loadLists() has run, and facts until loadFacts() has, so a
// command calls these before it reads them.
struct Context {
    SettingsStore& settings;
    OptionTranslator& translator;
    QTextStream& out;
    QTextStream& err;
    QString catalogue;
    SoftwarePaths paths;
    SoftwareLists lists;
    MachineFactsTable facts;
};

// Returns the exit code 1, so that a command can report and leave in one statement; loadLists()
// and findItem() ignore it and give their own false or nullptr.
int fail(QTextStream& err, const QString& message) {
    err << "vorlane-tool software: " << message << '\n';
    return 1;
}

// The lists of the hash folders, each unreadable file named on stderr.
bool loadLists(Context& c) {
    c.paths = softwarePaths(c.settings, c.translator);
    if (c.paths.hashFolders.isEmpty()) {
        fail(c.err, c.paths.problem);
        return false;
    }
    // A file that cannot be read is only reported; the command goes on unless no list at all is
    // left.
    c.lists = SoftwareLists::read(c.paths.hashFolders);
    for (const QString& p : c.lists.problems()) c.err << "vorlane-tool software: " << p << '\n';
    if (c.lists.isEmpty()) {
        fail(c.err,
             QStringLiteral("there are no software lists in %1").arg(c.paths.hashFolders.join(QLatin1Char(';'))));
        return false;
    }
    return true;
}

// The machine facts of the catalogue; `needed`: fail without them.
bool loadFacts(Context& c, bool needed) {
    const QString path = MachineFactsTable::pathForCatalogue(c.catalogue);
    QString error;
    const auto result = c.facts.load(path, &error);
    // Facts that load but hold no machine count as none, and the message then tells the user to
    // import the catalogue. Only a damaged file is reported with the loader's own error.
    if (result == MachineFactsTable::LoadResult::Loaded && !c.facts.isEmpty()) return true;
    const QString why = result == MachineFactsTable::LoadResult::Damaged
                            ? error
                            : QStringLiteral("there are no machine facts at %1 (import the catalogue first)").arg(path);
    if (needed) fail(c.err, why);
    else c.err << "vorlane-tool software: " << why << '\n';
    return false;
}

int printLists(Context& c) {
    if (!loadLists(c)) return 1;
    // The result is left unused: without facts no list is reported missing and each machine count
    // is 0, but the lists themselves are still printed.
    loadFacts(c, false);
    const SoftwareSystems systems(c.facts);
    QStringList names;
    for (const SoftwareList& l : c.lists.lists()) names << l.name;
    const QStringList missing = systems.missingLists(c.lists);
    // These names have no entry in c.lists, so adding them makes no duplicates. find() gives
    // nullptr for them below, and they print with a notice and 0 items.
    names += missing;
    std::sort(names.begin(), names.end());
    for (const QString& name : std::as_const(names)) {
        const SoftwareList* l = c.lists.find(name);
        c.out << name << '\t' << (l ? l->description : QStringLiteral("(missing: no %1.xml)").arg(name)) << '\t'
              << (l ? qsizetype(l->items.size()) : 0) << '\t' << systems.systemsForList(name).size() << '\n';
    }
    return 0;
}

int printList(Context& c, const QString& listName, const QString& filter) {
    // Refused before anything is read, as the name goes on to the search through the ROM folders.
    if (!isSafeSoftwareName(listName)) return fail(c.err, QStringLiteral("\"%1\" is no list name").arg(listName));
    if (!loadLists(c)) return 1;
    const SoftwareList* list = c.lists.find(listName);
    if (!list) return fail(c.err, QStringLiteral("there is no software list %1 in the hash folders").arg(listName));
    const QSet<QString> present = presentSoftware(c.paths.romFolders, listName);
    SoftwareSearch search;
    search.setRows(c.lists, rowsForList(c.lists, listName));
    for (int i : search.filter(filter)) {
        // Two steps: filter() gives a position in rows(), and the row there gives the item's
        // position in the list.
        const SoftwareItem& item = list->items[size_t(search.rows()[size_t(i)].item)];
        const bool here = isSoftwarePresent(present, item);
        // Stops at Present, because the List column would be the same on each line. That makes 7
        // cells and 6 tabs a line.
        for (int col = 0; col <= int(SoftwareColumn::Present); ++col) {
            if (col) c.out << '\t';
            c.out << softwareCell(*list, item, SoftwareColumn(col), here);
        }
        c.out << '\n';
    }
    return 0;
}

// The item a "LIST:SOFTWARE[:PART]" argument names.
const SoftwareItem* findItem(Context& c, const QString& text, SoftwareName& name) {
    if (!parseSoftwareName(text, name)) {
        fail(c.err,
             QStringLiteral("\"%1\" is not LIST:SOFTWARE (names of letters, digits, '_', '-', '.' and '+')").arg(text));
        return nullptr;
    }
    // The text is parsed first, so a malformed argument costs no reading of the lists. The item
    // returned points into c.lists and is good only while these stay as they are.
    if (!loadLists(c)) return nullptr;
    const SoftwareList* list = c.lists.find(name.list);
    if (!list) {
        fail(c.err, QStringLiteral("there is no software list %1 in the hash folders").arg(name.list));
        return nullptr;
    }
    const SoftwareItem* item = list->find(name.software);
    if (!item) fail(c.err, QStringLiteral("the list %1 has no software %2").arg(name.list, name.software));
    return item;
}

int printSystems(Context& c, const QString& text) {
    SoftwareName name;
    const SoftwareItem* item = findItem(c, text, name);
    // The order spares loading the facts when there is no such item; whichever step fails has
    // written its message already.
    if (!item || !loadFacts(c, true)) return 1;
    const SoftwareSystems systems(c.facts);
    for (const SoftwareSystem& s : systems.systemsForItem(name.list, *item))
        c.out << s.machine << '\t' << s.status << '\n';
    return 0;
}

int printLaunchArgs(Context& c, const QString& system, const QString& text) {
    SoftwareName name;
    const SoftwareItem* item = findItem(c, text, name);
    if (!item || !loadFacts(c, true)) return 1;
    // Looked up by name alone; the list's filter for this machine is not consulted here as it is
    // in printSystems().
    const MachineFacts* machine = c.facts.find(system);
    if (!machine) return fail(c.err, QStringLiteral("there is no machine %1 in the machine facts").arg(system));
    const int index = c.settings.indexOrInitial(Key::launchgamesusing);
    const auto kind = emulatorKindFromIndex(index);
    if (!kind) return fail(c.err, QStringLiteral("the launch-using choice %1 names no emulator").arg(index));
    OptionSnapshot options = OptionSnapshot::fromSettings(c.settings);
    // These two replace whatever the settings gave: the program is the one softwarePaths() found,
    // and the machine is the argument.
    options.executionPath = c.paths.program;
    options.setName = system;
    const LaunchEnvironment env(c.translator);
    const LaunchPlan plan =
        planSoftwareLaunch(*kind, *machine, name.list, *item, name.part, options, c.paths.romFolders, env);
    if (!plan.ok()) return fail(c.err, plan.error);
    c.out << planListing(plan);
    for (const QString& line : plan.logLinesLeftOut) c.err << line;
    return 0;
}

// The emulator's audit of one list: each item it reports, in the list's
// order, then "N of M available"; the result is kept as the window keeps it.
int verifyList(Context& c, const QString& listName) {
    if (!isSafeSoftwareName(listName)) return fail(c.err, QStringLiteral("\"%1\" is no list name").arg(listName));
    if (!loadLists(c)) return 1;
    const SoftwareList* list = c.lists.find(listName);
    if (!list) return fail(c.err, QStringLiteral("there is no software list %1 in the hash folders").arg(listName));
    const QSet<QString> present = presentSoftware(c.paths.romFolders, listName);
    SoftwareAudit audit;
    // The audit reports through signals, so a local event loop turns it into a blocking call:
    // either handler below stores its outcome and quits the loop.
    QEventLoop loop;
    std::optional<ListAudit> result;
    QString problem;
    QObject::connect(&audit, &SoftwareAudit::finished, &loop, [&](const QString&, const ListAudit& r) {
        result = r;
        loop.quit();
    });
    QObject::connect(&audit, &SoftwareAudit::failed, &loop, [&](const QString&, const QString& why) {
        problem = why;
        loop.quit();
    });
    // The loop is entered only when the audit has started; otherwise nothing would be left to quit
    // it.
    if (audit.start(c.paths.program, listName, c.paths.auditRomFolder, int(present.size()))) loop.exec();
    if (!result) return fail(c.err, problem);
    // An item in neither set gets no line.
    for (const SoftwareItem& item : list->items) {
        if (result->available.contains(item.name)) c.out << item.name << "\tavailable\n";
        else if (result->bad.contains(item.name)) c.out << item.name << "\tbad\n";
    }
    c.out << availabilityText(*list, *result) << '\n';
    const QString data = CatalogueStore::applicationSupportFolder();
    QString error;
    // The kept results are loaded, changed for this one list and written back, so those of the
    // other lists survive. When they cannot be loaded, the command ends before it writes anything.
    std::optional<SoftwareAudits> kept =
        loadSoftwareAudits(data, c.paths.emulatorVersion, c.paths.auditRomFolder, &error);
    if (!kept) return fail(c.err, error);
    kept->lists.insert(listName, *result);
    if (!saveSoftwareAudits(data, *kept, &error)) return fail(c.err, error);
    return 0;
}

int runSoftware(SettingsStore& settings, OptionTranslator& translator, const QStringList& args, QTextStream& out,
                QTextStream& err) {
    const auto p = parseToolArgs(kSoftwareSyntax, args, err);
    if (!p) return 2;
    const QString command = p->positional.value(0);
    const qsizetype n = p->positional.size();
    // Each command has an exact count of words, which is what allows positional[1] and
    // positional[2] to be read below without another check.
    const bool fits = (command == QLatin1String("lists") && n == 1) || (command == QLatin1String("list") && n == 2) ||
                      (command == QLatin1String("systems") && n == 2) ||
                      (command == QLatin1String("launch-args") && n == 3) ||
                      (command == QLatin1String("verify") && n == 2);
    if (!fits) return toolUsageError(err, kSoftwareSyntax, QString::fromLatin1(kSoftwareSyntax.needs));
    if (p->has(QStringLiteral("--filter")) && command != QLatin1String("list"))
        return toolUsageError(err, kSoftwareSyntax, QStringLiteral("--filter goes with list LIST"));
    // Filled by position, so the order must follow the fields of Context; the three empty ones are
    // paths, lists and facts.
    Context c{settings, translator, out, err, p->value(QStringLiteral("--catalogue")), {}, {}, {}};
    if (c.catalogue.isEmpty()) c.catalogue = CatalogueStore::defaultCatalogueFile();
    if (command == QLatin1String("lists")) return printLists(c);
    if (command == QLatin1String("list")) return printList(c, p->positional[1], p->value(QStringLiteral("--filter")));
    if (command == QLatin1String("systems")) return printSystems(c, p->positional[1]);
    if (command == QLatin1String("launch-args")) return printLaunchArgs(c, p->positional[1], p->positional[2]);
    // Only verify can get here, as `fits` let through no other command.
    return verifyList(c, p->positional[1]);
}

}  // namespace

void registerSoftwareVerbs(ToolVerbs& verbs, SettingsStore& settings, OptionTranslator& translator) {
    // The verb is run later, so settings and translator, captured by reference, must outlive it.
    verbs.push_back(toolVerb(kSoftwareSyntax,
                             [&settings, &translator](const QStringList& args, QTextStream& out, QTextStream& err) {
                                 return runSoftware(settings, translator, args, out, err);
                             }));
}

}  // namespace vorlane
