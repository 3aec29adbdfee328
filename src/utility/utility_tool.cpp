// vorlane-tool verbs of the utility window's tools: the same functions the
// window calls, with the results printed.

#include "platform/terminal_text.h"
#include "platform/tool_verbs.h"
#include "utility/catalogue_builder.h"
#include "utility/catalogue_import.h"
#include "utility/existence_report.h"
#include "utility/rom_separation.h"
#include "utility/script_maker.h"
#include "utility/verifyroms_converter.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <cstdio>
#include <optional>
#include <utility>

namespace vorlane {

namespace {

// What the verbs below work with.
struct VerbServices {
    // Held by reference, so the settings and the platform must outlive every verb that carries
    // this struct.
    const SettingsStore& settings;
    Platform& platform;
};

// The two counts fix how many positional arguments the verb takes. The run function indexes
// positional[0] and positional[1] without a check of its own, so it relies on these counts.
const VerbSyntax kBuildCatalogue{
    "build-catalogue", "build-catalogue LISTXML MAME32JP -o OUT", 2, 2, true, "needs LISTXML, MAME32JP and -o OUT"};
const VerbSyntax kImportCatalogue{
    "import-catalogue",
    "import-catalogue [--emulator PATH] [--japanese MAME32JP] [--time-limit SECONDS] -o OUT",
    0,
    0,
    true,
    "needs -o OUT",
    {"--emulator", "--japanese", "--time-limit"}};
const VerbSyntax kExistenceReport{
    "existence-report", "existence-report LISTFULL ROMDIR -o OUT", 2, 2, true, "needs LISTFULL, ROMDIR and -o OUT"};
// The only verb of this table without an -o output: its results are the moved files and the
// printed rows.
const VerbSyntax kSeparateRoms{"separate-roms",
                               "separate-roms LISTFULL ROMDIR MOVEDIR [--dry-run]",
                               3,
                               3,
                               false,
                               "needs LISTFULL, ROMDIR and MOVEDIR",
                               {},
                               {"--dry-run"}};
const VerbSyntax kConvertVerifyroms{
    "convert-verifyroms", "convert-verifyroms INPUT -o OUT [--category KEY ...]", 1, 1, true, "needs INPUT and -o OUT",
    {"--category"}};

void printWarnings(QTextStream& err, const QStringList& warnings) {
    for (const QString& w : warnings) err << w << '\n';
}

// Saves a built catalogue at `output` and prints the result line.
int saveBuiltCatalogue(const CatalogueBuildResult& r, const QString& output, QTextStream& out, QTextStream& err) {
    // A failed build is reported on the error stream and returns before anything is saved.
    if (!r.ok()) {
        err << r.statusText << '\n';
        return 1;
    }
    QString failure;
    if (!saveCatalogueWithFacts(output, r, &failure)) {
        err << failure << '\n';
        return 1;
    }
    // The success text is printed only once the file is saved, so a line on the output stream
    // means that the catalogue was written.
    out << r.statusText << '\n';
    return 0;
}

int runBuildCatalogue(const QStringList& args, QTextStream& out, QTextStream& err, const VerbServices& with) {
    // Exit codes here and in the runners below: 2 when the arguments do not parse, 1 when the tool
    // fails, 0 on success. parseToolArgs gets the error stream, so nothing more is printed here.
    const auto p = parseToolArgs(kBuildCatalogue, args, err);
    if (!p) return 2;
    const CatalogueBuildResult r = buildCatalogueRequiringJapanese(with.platform, p->positional[0], p->positional[1]);
    return saveBuiltCatalogue(r, p->output, out, err);
}

int runImportCatalogue(const QStringList& args, QTextStream& out, QTextStream& err, const VerbServices& with) {
    const auto p = parseToolArgs(kImportCatalogue, args, err);
    if (!p) return 2;
    CatalogueImport import(with.platform);
    if (p->has(QStringLiteral("--time-limit"))) {
        bool ok = false;
        const QString value = p->value(QStringLiteral("--time-limit"));
        const int seconds = value.toInt(&ok);
        // toInt leaves ok false for text such as "5m". The upper bound of one day also keeps the
        // product below in range: 86400 * 1000 is 86,400,000, well inside a 32-bit int.
        if (!ok || seconds < 1 || seconds > 86400)
            return toolUsageError(err, kImportCatalogue,
                                  QStringLiteral("--time-limit takes seconds from 1 to 86400, not '%1'").arg(value));
        import.setTotalTimeout(seconds * 1000);
    }
    // value(0) yields an empty string when the option is absent, and an empty path falls back to
    // the default emulator of the settings. The Japanese list is handed over empty in the same
    // case.
    const QString emulator = p->options.value(QStringLiteral("--emulator")).value(0);
    import.setEmulator(emulator.isEmpty() ? CatalogueImport::defaultEmulator(with.settings) : emulator);
    import.setJapaneseList(p->options.value(QStringLiteral("--japanese")).value(0));
    // The tool ended by a signal ends the emulator and what it started too.
    CatalogueImport::endEmulatorOnTerminationSignals();
    // Starts at -1 so that the first report, whose step is 0 while under 8 MB, still prints. It
    // also records whether a progress line was written at all.
    qint64 lastMb = -1;
    QObject::connect(&import, &CatalogueImport::progress, [&](qint64 bytes, qint64 records) {
        // Counts steps of 8,388,608 bytes, not megabytes: 20,000,000 bytes give step 2. Reports
        // within the same step are dropped.
        const qint64 mb = bytes >> 23;  // a line every 8 MB
        if (mb == lastMb) return;
        lastMb = mb;
        // The carriage return rewrites the same terminal line. As no newline follows, the stream
        // is flushed to make the text show up at once.
        err << '\r' << ImportText::progress(bytes, records);
        err.flush();
    });
    err << ImportText::kImporting << '\n';
    const CatalogueBuildResult r = import.runBlocking();
    // Ends the rewritten progress line so that warnings and results start on a line of their own;
    // not needed when no progress was printed.
    if (lastMb >= 0) err << '\n';
    printWarnings(err, r.warnings);
    return saveBuiltCatalogue(r, p->output, out, err);
}

int runExistenceReport(const QStringList& args, QTextStream& out, QTextStream& err, const VerbServices& with) {
    const auto p = parseToolArgs(kExistenceReport, args, err);
    if (!p) return 2;
    const ExistenceResult r = checkRomExistence(p->positional[0], p->positional[1]);
    if (!r.ok) {
        err << r.statusText << '\n';
        return 1;
    }
    // A check that ran but gave no rows writes no report file and still exits with 1, although its
    // status goes to the output stream.
    if (r.rows.isEmpty()) {
        out << r.statusText << '\n';
        err << ExistenceText::kNoReport << '\n';
        return 1;
    }
    const QByteArray report = existenceReportText(r.rows, r.fNumber, r.nNumber);
    if (!saveExistenceReport(with.platform, p->output, report)) return 1;  // the reason went to the system log
    out << r.statusText << '\n';
    return 0;
}

int runSeparateRoms(const QStringList& args, QTextStream& out, QTextStream& err, const VerbServices& with) {
    const auto p = parseToolArgs(kSeparateRoms, args, err);
    if (!p) return 2;
    const QString& listfull = p->positional[0];
    const QString& romDir = p->positional[1];
    const QString& moveDir = p->positional[2];
    SeparationListing listing = listRomFolder(romDir, listfull);
    if (!listing.ok) {
        err << listing.statusText << '\n';
        return 1;
    }
    // A dry run takes the same path as a real one, listing and result lines included; only the
    // flag given to separateRoms differs.
    const bool dryRun = p->options.contains(QStringLiteral("--dry-run"));
    const SeparationResult r = separateRoms(with.platform, listing.rows, romDir, listfull, moveDir, dryRun);
    // Printed before the result is tested, so warnings are seen even when the run as a whole
    // failed.
    for (const QString& w : r.warnings) err << QString::fromUtf8(escapedLine(w)) << '\n';
    if (!r.ok) {
        err << r.statusText << '\n';
        return 1;
    }
    // One line per row, name and status parted by a tab, for scripts to read. A row with a move
    // error keeps that line and adds its reason on the error stream.
    for (const SeparationRow& row : listing.rows) {
        // A file name may hold control characters: shown as escapes.
        const QString name = QString::fromUtf8(escapedLine(row.romname));
        out << name << '\t' << row.status << '\n';
        if (!row.moveError.isEmpty()) err << name << ": " << row.moveError << '\n';
    }
    out << r.statusText << '\n';
    // A run that finished but could not move some files still exits with 1, after printing its
    // normal status line.
    return r.failed > 0 ? 1 : 0;
}

int runConvertVerifyroms(const QStringList& args, QTextStream& out, QTextStream& err, const VerbServices& with) {
    const auto p = parseToolArgs(kConvertVerifyroms, args, err);
    if (!p) return 2;
    // Categories named on the command line replace the stored ones completely; the two are not
    // merged. Repeated keys collapse in the set.
    QSet<QString> ticked;
    if (p->options.contains(QStringLiteral("--category"))) {
        QSet<QString> known;
        for (const VerifyromsCategory& c : kVerifyromsCategories) known.insert(c.settingsKey.toString());
        for (const QString& key : p->options.value(QStringLiteral("--category"))) {
            if (!known.contains(key)) {
                // A QSet has no fixed order, so the names are sorted to keep the message the same
                // from run to run.
                QStringList names(known.begin(), known.end());
                names.sort();
                return toolUsageError(
                    err, kConvertVerifyroms,
                    QStringLiteral("unknown category %1 (one of %2)").arg(key, names.join(QLatin1String(", "))));
            }
            ticked.insert(key);
        }
    } else {
        ticked = storedVerifyromsCategories(with.settings);
    }
    const VerifyromsResult r = convertVerifyroms(p->positional[0], ticked);
    if (!r.ok) {
        err << r.statusText << '\n';
        return 1;
    }
    QString status;
    const bool saved = saveVerifyroms(p->output, r.output, &status);
    (saved ? out : err) << status << '\n';
    return saved ? 0 : 1;
}

}  // namespace

void registerUtilityVerbs(ToolVerbs& verbs, const SettingsStore& settings, Platform& platform,
                          OptionTranslator& translator) {
    // Copied into each lambda below, which copies two references, not the services.
    const VerbServices with{settings, platform};
    using Run = int (*)(const QStringList&, QTextStream&, QTextStream&, const VerbServices&);
    const std::pair<const VerbSyntax*, Run> tools[] = {{&kBuildCatalogue, runBuildCatalogue},
                                                       {&kImportCatalogue, runImportCatalogue},
                                                       {&kExistenceReport, runExistenceReport},
                                                       {&kSeparateRoms, runSeparateRoms},
                                                       {&kConvertVerifyroms, runConvertVerifyroms}};
    // The syntax pointers refer to constants of this file, which live as long as the program. `run
    // = run` makes a real variable of the structured binding, which C++17 does not let a lambda
    // capture directly.
    for (const auto& [syntax, run] : tools)
        verbs.push_back(toolVerb(*syntax, [with, run = run](const QStringList& args, QTextStream& out,
                                                            QTextStream& err) { return run(args, out, err, with); }));

    // ---- launch script maker: the `make-script` verb is registered here ----
    verbs.push_back({QStringLiteral("make-script"), QString::fromLatin1(kMakeScriptUsage),
                     [&settings, &translator](const QStringList& args, QTextStream& out, QTextStream& err) {
                         // Registered apart from the table because it needs the option translator,
                         // which VerbServices does not carry.
                         return runMakeScriptVerb(args, out, err, settings, translator);
                     }});
}

}  // namespace vorlane
