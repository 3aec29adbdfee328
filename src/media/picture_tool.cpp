// vorlane-tool picture: which picture file the main window would show.

#include "media/picture_rule.h"
#include "settings/settings_store.h"

#include <QFileInfo>
#include <QTextStream>

namespace vorlane {

// picture SET [--parent P] [--folder F] [--suppress-parent]
// Without --folder, the folder of the stored screen-folder choice; without
// --suppress-parent, the stored "Suppress_PS".
int runPictureVerb(const QStringList& args, QTextStream& out, QTextStream& err) {
    SettingsStore& settings = SettingsStore::shared();
    QString set, parent, folder;
    bool haveSet = false, haveFolder = false;
    bool suppress = settings.boolValue(QStringLiteral("Suppress_PS"));
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--parent") || a == QLatin1String("--folder")) {
            if (i + 1 >= args.size()) {
                err << "vorlane-tool picture: " << a << " needs a value\n";
                return 2;
            }
            if (a == QLatin1String("--parent")) parent = args[++i];
            else { folder = args[++i]; haveFolder = true; }
        } else if (a == QLatin1String("--suppress-parent")) {
            suppress = true;
        } else if (!haveSet && !a.startsWith(QLatin1String("--"))) {
            set = a;
            haveSet = true;
        } else {
            err << "vorlane-tool picture: unexpected argument '" << a << "'\n";
            return 2;
        }
    }
    if (!haveSet) {
        err << "usage: vorlane-tool picture SET [--parent P] [--folder F] [--suppress-parent]\n";
        return 2;
    }
    if (!haveFolder) {
        const int position = settings.indexValue(QStringLiteral("Screenfolder"));
        folder = settings.stringValue(pictureFolderKey(position));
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

}  // namespace vorlane
