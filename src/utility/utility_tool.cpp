// vorlane-tool verbs of the utility window's tools: the same functions the
// window calls, with the results printed.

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

// What a verb accepts: a fixed number of positional arguments, "-o OUT"
// (needed, or not allowed) and named options with a value or without.
struct VerbSyntax {
    const char* verb;
    const char* usage;
    int positional;
    bool output;
    const char* needs;  // the message when positional arguments or -o OUT are off
    QSet<QString> valueOptions = {};
    QSet<QString> flags = {};
};

const VerbSyntax kBuildCatalogue{"build-catalogue", "build-catalogue LISTXML MAME32JP -o OUT", 2, true,
                                 "needs LISTXML, MAME32JP and -o OUT"};
const VerbSyntax kImportCatalogue{"import-catalogue",
                                  "import-catalogue [--emulator PATH] [--japanese MAME32JP] -o OUT",
                                  0,
                                  true,
                                  "needs -o OUT",
                                  {QStringLiteral("--emulator"), QStringLiteral("--japanese")}};
const VerbSyntax kExistenceReport{"existence-report", "existence-report LISTFULL ROMDIR -o OUT", 2, true,
                                  "needs LISTFULL, ROMDIR and -o OUT"};
const VerbSyntax kSeparateRoms{"separate-roms",
                               "separate-roms LISTFULL ROMDIR MOVEDIR [--dry-run]",
                               3,
                               false,
                               "needs LISTFULL, ROMDIR and MOVEDIR",
                               {},
                               {QStringLiteral("--dry-run")}};
const VerbSyntax kConvertVerifyroms{"convert-verifyroms",
                                    "convert-verifyroms INPUT -o OUT [--category KEY ...]",
                                    1,
                                    true,
                                    "needs INPUT and -o OUT",
                                    {QStringLiteral("--category")}};

struct ParsedArgs {
    QStringList positional;
    QString output;
    QMap<QString, QStringList> options;  // option -> values (flags: one empty value)
};

int usageError(QTextStream& err, const VerbSyntax& syntax, const QString& why) {
    err << "vorlane-tool " << syntax.verb << ": " << why << "\nusage: vorlane-tool " << syntax.usage << '\n';
    return 2;
}

// The arguments as `syntax` reads them; nothing (after the usage message on
// `err`) when they do not fit it.
std::optional<ParsedArgs> parseArgs(const VerbSyntax& syntax, const QStringList& args, QTextStream& err) {
    ParsedArgs p;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || syntax.valueOptions.contains(a)) {
            if (i + 1 >= args.size()) {
                usageError(err, syntax, QStringLiteral("%1 needs a value").arg(a));
                return std::nullopt;
            }
            if (a == QLatin1String("-o")) p.output = args[++i];
            else p.options[a] << args[++i];
        } else if (syntax.flags.contains(a)) {
            p.options[a] << QString();
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            usageError(err, syntax, QStringLiteral("unknown option %1").arg(a));
            return std::nullopt;
        } else {
            p.positional << a;
        }
    }
    if (p.positional.size() != syntax.positional || p.output.isEmpty() == syntax.output) {
        usageError(err, syntax, QString::fromLatin1(syntax.needs));
        return std::nullopt;
    }
    return p;
}

void printWarnings(QTextStream& err, const QStringList& warnings) {
    for (const QString& w : warnings) err << w << '\n';
}

// Saves a built catalogue at `output` and prints the result line.
int saveBuiltCatalogue(const CatalogueBuildResult& r, const QString& output, QTextStream& out, QTextStream& err) {
    if (!r.ok()) {
        err << r.statusText << '\n';
        return 1;
    }
    QString failure;
    if (!saveCatalogue(output, r.output, &failure)) {
        err << failure << '\n';
        return 1;
    }
    out << r.statusText << '\n';
    return 0;
}

int runBuildCatalogue(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto p = parseArgs(kBuildCatalogue, args, err);
    if (!p) return 2;
    const CatalogueBuildResult r = buildCatalogueRequiringJapanese(p->positional[0], p->positional[1]);
    return saveBuiltCatalogue(r, p->output, out, err);
}

int runImportCatalogue(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto p = parseArgs(kImportCatalogue, args, err);
    if (!p) return 2;
    CatalogueImport import;
    import.setEmulator(p->options.value(QStringLiteral("--emulator")).value(0));
    import.setJapaneseList(p->options.value(QStringLiteral("--japanese")).value(0));
    qint64 lastMb = -1;
    QObject::connect(&import, &CatalogueImport::progress, [&](qint64 bytes, qint64 records) {
        const qint64 mb = bytes >> 23;  // a line every 8 MB
        if (mb == lastMb) return;
        lastMb = mb;
        err << '\r' << ImportText::progress(bytes, records);
        err.flush();
    });
    err << ImportText::kImporting << '\n';
    const CatalogueBuildResult r = import.runBlocking();
    if (lastMb >= 0) err << '\n';
    printWarnings(err, r.warnings);
    return saveBuiltCatalogue(r, p->output, out, err);
}

int runExistenceReport(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto p = parseArgs(kExistenceReport, args, err);
    if (!p) return 2;
    const ExistenceResult r = checkRomExistence(p->positional[0], p->positional[1]);
    if (!r.ok) {
        err << r.statusText << '\n';
        return 1;
    }
    if (r.rows.isEmpty()) {
        out << r.statusText << '\n';
        err << ExistenceText::kNoReport << '\n';
        return 1;
    }
    const QByteArray report = existenceReportText(r.rows, r.fNumber, r.nNumber);
    if (!saveExistenceReport(p->output, report)) return 1;  // the reason went to the system log
    out << r.statusText << '\n';
    return 0;
}

int runSeparateRoms(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto p = parseArgs(kSeparateRoms, args, err);
    if (!p) return 2;
    const QString& listfull = p->positional[0];
    const QString& romDir = p->positional[1];
    const QString& moveDir = p->positional[2];
    SeparationListing listing = listRomFolder(romDir, listfull);
    if (!listing.ok) {
        err << listing.statusText << '\n';
        return 1;
    }
    const bool dryRun = p->options.contains(QStringLiteral("--dry-run"));
    const SeparationResult r = separateRoms(listing.rows, romDir, listfull, moveDir, dryRun);
    if (!r.ok) {
        err << r.statusText << '\n';
        return 1;
    }
    for (const SeparationRow& row : listing.rows) {
        out << row.romname << '\t' << row.status << '\n';
        if (!row.moveError.isEmpty()) err << row.romname << ": " << row.moveError << '\n';
    }
    out << r.statusText << '\n';
    return r.failed > 0 ? 1 : 0;
}

int runConvertVerifyroms(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto p = parseArgs(kConvertVerifyroms, args, err);
    if (!p) return 2;
    QSet<QString> ticked;
    if (p->options.contains(QStringLiteral("--category"))) {
        QSet<QString> known;
        for (const VerifyromsCategory& c : kVerifyromsCategories) known.insert(QLatin1String(c.settingsKey));
        for (const QString& key : p->options.value(QStringLiteral("--category"))) {
            if (!known.contains(key)) {
                QStringList names(known.begin(), known.end());
                names.sort();
                return usageError(err, kConvertVerifyroms,
                                  QStringLiteral("unknown category %1 (one of %2)").arg(key, names.join(QLatin1String(", "))));
            }
            ticked.insert(key);
        }
    } else {
        ticked = storedVerifyromsCategories();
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

void registerUtilityVerbs(ToolVerbs& verbs) {
    const std::pair<const VerbSyntax*, int (*)(const QStringList&, QTextStream&, QTextStream&)> tools[] = {
        {&kBuildCatalogue, runBuildCatalogue},   {&kImportCatalogue, runImportCatalogue},
        {&kExistenceReport, runExistenceReport}, {&kSeparateRoms, runSeparateRoms},
        {&kConvertVerifyroms, runConvertVerifyroms}};
    for (const auto& [syntax, run] : tools)
        verbs.push_back({QString::fromLatin1(syntax->verb), QString::fromLatin1(syntax->usage), run});

    // ---- launch script maker: the `make-script` verb is registered here ----
    verbs.push_back({QStringLiteral("make-script"), QString::fromLatin1(kMakeScriptUsage), runMakeScriptVerb});
}

}  // namespace vorlane
