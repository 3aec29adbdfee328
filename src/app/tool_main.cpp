// vorlane-tool: the application's logic from the command line.

#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

using namespace vorlane;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vorlane"));
    QCoreApplication::setApplicationName(QStringLiteral("Vorlane"));
    installInitialValues(SettingsStore::shared());
    {
        QTextStream settingsErr(stderr);
        reportSettingsLoadProblem(SettingsStore::shared(), &settingsErr);
    }

    ToolVerbs verbs;
    registerCatalogueVerbs(verbs);
    registerEmulatorVerbs(verbs);
    registerMediaVerbs(verbs);
    registerFavoritesVerbs(verbs);
    registerUtilityVerbs(verbs);
    registerAppearanceVerbs(verbs);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    auto usage = [&](QTextStream& s) {
        s << "usage: vorlane-tool VERB [ARGS...]\n";
        for (const ToolVerb& v : verbs) s << "  vorlane-tool " << v.usage << '\n';
    };
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        usage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    const QString verb = args.takeFirst();
    for (const ToolVerb& v : verbs) {
        if (v.name == verb) {
            int rc = v.run(args, out, err);
            out.flush();
            err.flush();
            return rc;
        }
    }
    err << "vorlane-tool: unknown verb '" << verb << "'\n";
    usage(err);
    return 2;
}
