// vorlane-tool: the application's logic from the command line.

#include "catalogue/catalogue_store.h"
#include "emulator/option_translation.h"
#include "emulator/rom_verification.h"
#include "platform/null_platform.h"
#include "platform/tool_verbs.h"
#include "platform/version.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "software/software_tool.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <optional>

using namespace vorlane;

namespace {

// Verbs that read and write files and nothing else: they run without an
// application object (which costs more start-up than some of them take).
// The others start programs or wait in an event loop and get one.
bool runsWithoutApplication(const char* verb) {
    if (!verb) return true;
    for (const char* plain :
         {"list", "history", "picture", "build-catalogue", "convert-verifyroms", "--help", "-h", "--version"})
        if (std::strcmp(verb, plain) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<QCoreApplication> app;
    if (!runsWithoutApplication(argc > 1 ? argv[1] : nullptr)) app.emplace(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vorlane"));
    QCoreApplication::setApplicationName(QStringLiteral("Vorlane"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
    // No desktop: alerts take their first button, log lines go to stderr.
    NullPlatform platform;
    SettingsStore settings(platform);
    installInitialValues(settings);
    {
        QTextStream settingsErr(stderr);
        reportSettingsLoadProblem(settings, settingsErr);
    }

    // The emulators' options, asked once and kept in their cache file.
    OptionTranslator translator;
    ToolVerbs verbs;
    // `list --facet playable=...` sees what the main window shows: the ROM
    // check's result kept for the stored emulator and ROM folder.
    registerCatalogueVerbs(verbs, settings, [&settings, &translator](QString* error) {
        return keptPlayableSets(settings, translator, CatalogueStore::applicationSupportFolder(), error);
    });
    registerEmulatorVerbs(verbs, settings, translator);
    registerMediaVerbs(verbs, settings);
    registerFavoritesVerbs(verbs, settings, platform);
    registerPlayHistoryVerbs(verbs);
    registerUtilityVerbs(verbs, settings, platform, translator);
    registerAppearanceVerbs(verbs);
    registerSoftwareVerbs(verbs, settings, translator);

    StandardOutput standardOutput;
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    QStringList args;
    for (int i = 1; i < argc; ++i) args << toolArgument(argv[i]);
    // One synopsis line per verb, in the form help2man makes the manual
    // page's synopsis from and the bash completion reads the options from.
    auto usage = [&](QTextStream& s) {
        const char* lead = "Usage: ";
        for (const ToolVerb& v : verbs) {
            s << lead << "vorlane-tool " << v.usage << '\n';
            lead = "  or:  ";
        }
        s << lead << "vorlane-tool --help | --version\n";
    };
    if (args.isEmpty()) {
        usage(err);
        return 2;
    }
    if (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        usage(out);
        out << "\nOptions:\n"
               "  -h, --help     show this help and exit\n"
               "      --version  show the version and exit\n";
        return standardOutput.finish(out, err) ? 0 : 1;
    }
    if (args[0] == QLatin1String("--version")) {
        out << "vorlane-tool " << kApplicationVersion << '\n';
        return standardOutput.finish(out, err) ? 0 : 1;
    }
    const QString verb = args.takeFirst();
    for (const ToolVerb& v : verbs) {
        if (v.name == verb) {
            // "VERB --help" (or "VERB -h" alone): that verb's usage line.
            if (args.contains(QLatin1String("--help")) || args == QStringList{QStringLiteral("-h")}) {
                out << "Usage: vorlane-tool " << v.usage << '\n';
                return 0;
            }
            int rc = v.run(args, out, err);
            // Output that did not reach its file is a failure of the verb.
            if (!standardOutput.finish(out, err) && rc == 0) rc = 1;
            err.flush();
            return rc;
        }
    }
    err << "vorlane-tool: unknown verb '" << verb << "'\n";
    usage(err);
    return 2;
}
