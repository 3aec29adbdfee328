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

namespace vorlane {

namespace {

// Positional arguments plus "-o OUT" and the named options a verb accepts.
struct ParsedArgs {
    QStringList positional;
    QString output;
    QMap<QString, QStringList> options;  // option -> values (flags: one empty value)
    QString error;
};

ParsedArgs parseArgs(const QStringList& args, const QSet<QString>& valueOptions, const QSet<QString>& flags) {
    ParsedArgs p;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || valueOptions.contains(a)) {
            if (i + 1 >= args.size()) {
                p.error = QStringLiteral("%1 needs a value").arg(a);
                return p;
            }
            if (a == QLatin1String("-o")) p.output = args[++i];
            else p.options[a] << args[++i];
        } else if (flags.contains(a)) {
            p.options[a] << QString();
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            p.error = QStringLiteral("unknown option %1").arg(a);
            return p;
        } else {
            p.positional << a;
        }
    }
    return p;
}

int usageError(QTextStream& err, const QString& verb, const QString& usage, const QString& why) {
    err << "vorlane-tool " << verb << ": " << why << "\nusage: vorlane-tool " << usage << '\n';
    return 2;
}

void printWarnings(QTextStream& err, const QStringList& warnings) {
    for (const QString& w : warnings) err << w << '\n';
}

int runBuildCatalogue(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString usage = QStringLiteral("build-catalogue LISTXML MAME32JP -o OUT");
    const ParsedArgs p = parseArgs(args, {}, {});
    if (!p.error.isEmpty()) return usageError(err, QStringLiteral("build-catalogue"), usage, p.error);
    if (p.positional.size() != 2 || p.output.isEmpty())
        return usageError(err, QStringLiteral("build-catalogue"), usage, QStringLiteral("needs LISTXML, MAME32JP and -o OUT"));
    CatalogueBuildResult r = buildCatalogueRequiringJapanese(p.positional[0], p.positional[1]);
    if (!r.ok()) {
        err << r.statusText << '\n';
        return 1;
    }
    QString failure;
    if (!saveCatalogue(p.output, r.output, &failure)) {
        err << failure << '\n';
        return 1;
    }
    out << r.statusText << '\n';
    return 0;
}

int runImportCatalogue(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString usage = QStringLiteral("import-catalogue [--emulator PATH] [--japanese MAME32JP] -o OUT");
    const ParsedArgs p = parseArgs(args, {QStringLiteral("--emulator"), QStringLiteral("--japanese")}, {});
    if (!p.error.isEmpty()) return usageError(err, QStringLiteral("import-catalogue"), usage, p.error);
    if (!p.positional.isEmpty() || p.output.isEmpty())
        return usageError(err, QStringLiteral("import-catalogue"), usage, QStringLiteral("needs -o OUT"));
    CatalogueImport import;
    import.setEmulator(p.options.value(QStringLiteral("--emulator")).value(0));
    import.setJapaneseList(p.options.value(QStringLiteral("--japanese")).value(0));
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
    if (!r.ok()) {
        err << r.statusText << '\n';
        return 1;
    }
    QString failure;
    if (!saveCatalogue(p.output, r.output, &failure)) {
        err << failure << '\n';
        return 1;
    }
    out << r.statusText << '\n';
    return 0;
}

int runExistenceReport(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString usage = QStringLiteral("existence-report LISTFULL ROMDIR -o OUT");
    const ParsedArgs p = parseArgs(args, {}, {});
    if (!p.error.isEmpty()) return usageError(err, QStringLiteral("existence-report"), usage, p.error);
    if (p.positional.size() != 2 || p.output.isEmpty())
        return usageError(err, QStringLiteral("existence-report"), usage, QStringLiteral("needs LISTFULL, ROMDIR and -o OUT"));
    const ExistenceResult r = checkRomExistence(p.positional[0], p.positional[1]);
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
    if (!saveExistenceReport(p.output, report)) return 1;  // the reason went to the system log
    out << r.statusText << '\n';
    return 0;
}

int runSeparateRoms(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString usage = QStringLiteral("separate-roms LISTFULL ROMDIR MOVEDIR [--dry-run]");
    const ParsedArgs p = parseArgs(args, {}, {QStringLiteral("--dry-run")});
    if (!p.error.isEmpty()) return usageError(err, QStringLiteral("separate-roms"), usage, p.error);
    if (p.positional.size() != 3 || !p.output.isEmpty())
        return usageError(err, QStringLiteral("separate-roms"), usage, QStringLiteral("needs LISTFULL, ROMDIR and MOVEDIR"));
    const QString& listfull = p.positional[0];
    const QString& romDir = p.positional[1];
    const QString& moveDir = p.positional[2];
    SeparationListing listing = listRomFolder(romDir, listfull);
    if (!listing.ok) {
        err << listing.statusText << '\n';
        return 1;
    }
    const bool dryRun = p.options.contains(QStringLiteral("--dry-run"));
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
    const QString usage = QStringLiteral("convert-verifyroms INPUT -o OUT [--category KEY ...]");
    const ParsedArgs p = parseArgs(args, {QStringLiteral("--category")}, {});
    if (!p.error.isEmpty()) return usageError(err, QStringLiteral("convert-verifyroms"), usage, p.error);
    if (p.positional.size() != 1 || p.output.isEmpty())
        return usageError(err, QStringLiteral("convert-verifyroms"), usage, QStringLiteral("needs INPUT and -o OUT"));
    QSet<QString> ticked;
    if (p.options.contains(QStringLiteral("--category"))) {
        QSet<QString> known;
        for (const VerifyromsCategory& c : kVerifyromsCategories) known.insert(QLatin1String(c.settingsKey));
        for (const QString& key : p.options.value(QStringLiteral("--category"))) {
            if (!known.contains(key)) {
                QStringList names(known.begin(), known.end());
                names.sort();
                return usageError(err, QStringLiteral("convert-verifyroms"), usage,
                                  QStringLiteral("unknown category %1 (one of %2)").arg(key, names.join(QLatin1String(", "))));
            }
            ticked.insert(key);
        }
    } else {
        ticked = storedVerifyromsCategories();
    }
    const VerifyromsResult r = convertVerifyroms(p.positional[0], ticked);
    if (!r.ok) {
        err << r.statusText << '\n';
        return 1;
    }
    QString status;
    const bool saved = saveVerifyroms(p.output, r.output, &status);
    (saved ? out : err) << status << '\n';
    return saved ? 0 : 1;
}

}  // namespace

void registerUtilityVerbs(ToolVerbs& verbs) {
    verbs.push_back({QStringLiteral("build-catalogue"), QStringLiteral("build-catalogue LISTXML MAME32JP -o OUT"),
                     runBuildCatalogue});
    verbs.push_back({QStringLiteral("import-catalogue"),
                     QStringLiteral("import-catalogue [--emulator PATH] [--japanese MAME32JP] -o OUT"),
                     runImportCatalogue});
    verbs.push_back({QStringLiteral("existence-report"), QStringLiteral("existence-report LISTFULL ROMDIR -o OUT"),
                     runExistenceReport});
    verbs.push_back({QStringLiteral("separate-roms"),
                     QStringLiteral("separate-roms LISTFULL ROMDIR MOVEDIR [--dry-run]"), runSeparateRoms});
    verbs.push_back({QStringLiteral("convert-verifyroms"),
                     QStringLiteral("convert-verifyroms INPUT -o OUT [--category KEY ...]"), runConvertVerifyroms});

    // ---- launch script maker: the `make-script` verb is registered here ----
    verbs.push_back({QStringLiteral("make-script"), QString::fromLatin1(kMakeScriptUsage), runMakeScriptVerb});
}

}  // namespace vorlane
