#include "settings/settings_keys.h"

#include "platform/platform.h"

#include <QFont>
#include <QGuiApplication>

namespace vorlane {

InitialValues vorlaneInitialValues(const QString& tableFontName, const QString& favoriteFontName) {
    auto grey = [](double w, double a) { return QVariant(SettingsColor::grey(w, a).archive()); };
    auto rgb = [](double r, double g, double b, double a) { return QVariant(SettingsColor::rgb(r, g, b, a).archive()); };
    const QVariant NO(false), YES(true);
    return {
        {"Launchgamesusing", 0.0},
        {"Displaymode", 0.0},
        {"Videodriver", 1.0},
        {"Scaling", 0.0},
        {"Maximize", NO},
        {"Keepaspect", YES},
        {"Unevenstretch", YES},
        {"Resolutionswitc", YES},
        {"Waitvsync", NO},
        {"Multithreading", NO},
        {"Displayframeskip", 0.0},
        {"Displayrotation", 1.0},
        {"Displayflip", 0.0},
        {"Bilinear", NO},
        {"Effect", NO},
        {"Effectname", QStringLiteral("none")},
        {"ScalemodeArgPop", 0.0},
        {"ScalemodePop", 0.0},
        {"Artwork", NO},
        {"Backdrops", NO},
        {"Overlays", NO},
        {"Bezels", NO},
        {"Antialiased", YES},
        {"Displaybeam", 1.0},
        {"Displayflicker", 0.0},
        {"Soundoutput", YES},
        {"Soundvolume", 0.0},
        {"Soundsmplerate", 3.0},
        {"Audiolatency", QStringLiteral("1")},
        {"Soundsmples", YES},
        {"Movierecord", NO},
        {"Moviematrix", 0.0},
        {"Wavfilename", QStringLiteral("Sound_record.wav")},
        {"Mngfilename", QStringLiteral("Movie_record.mng")},
        {"Avifilename", QStringLiteral("Movie_record.avi")},
        {"Mousecontrolle", NO},
        {"Joystickcontrolle", YES},
        {"Lightguncontrolle", NO},
        {"Offscreenreload", NO},
        {"Registersimultaneous", NO},
        {"Outputserror", NO},
        {"Debugoptions", 0.0},
        {"Commandoption", 0.0},
        {"Commandexport", 0.0},
        {"Biostype", 0.0},
        {"Replaymove", NO},
        {"Replaymatrix", 0.0},
        {"Recordfilepop", 0.0},
        {"Playbackfilename", QStringLiteral("")},
        {"Cheatsystem", NO},
        {"Gameinfo", NO},
        {"Automaticsavestate", NO},
        {"Suppress_PS", NO},
        {"Screenfolder", 0.0},
        {"Rominfosite", 4.0},
        {"VisitedURLPath", QString::fromLatin1(kInitialVisitedURL)},
        {"VisitedRomPath", QStringLiteral("")},
        {"Snapdownsite", 0.0},
        {"Language", 1.0},
        {"AspectRatio", 0.0},
        {"TablefontName", tableFontName},
        {"FavoritefontName", favoriteFontName},
        {"rowHeight", 18.0},
        {"fontSize", 12.0},
        {"WindowColor", grey(0.0, 0.8)},
        {"TextColor", grey(0.7, 0.9)},
        {"TableViewTextColor", grey(1.0, 0.9)},
        {"TableViewTextColor2", grey(1.0, 0.4)},
        {"TableViewTextColor3", rgb(0.76, 0.86, 1.0, 0.9)},
        {"LogTextColor", grey(1.0, 0.9)},
        {"LogWindowColor", grey(0.0, 0.8)},
        {"helpPopmenu", 0.0},
        {"helpTabview", 0.0},
        {"favoritesVisible", NO},
        {"FavoriteColumnLanguage", qint64(1)},
        {"verifyromsButton_isgood", NO},
        {"verifyromsButton_isbesta", NO},
        {"verifyromsButton_iclength", NO},
        {"verifyromsButton_iccsum", NO},
        {"verifyromsButton_nredump", NO},
        {"verifyromsButton_ngdk", NO},
        {"verifyromsButton_isbad", YES},
        {"verifyromsButton_notfound", NO},
        {"verifyromsButton_nfsparent", NO},
        {"verifyromsButton_nfngd", NO},
        {"verifyromsButton_nfbo", NO},
        {"verifyromsButton_other", NO},
        {"script_format", 0.0},
        {"script_emu", 0.0},
        {"script_filename", 0.0},
        {"script_option", 0.0},
    };
}

void reportSettingsLoadProblem(const SettingsStore& store, QTextStream* err) {
    const QString problem = store.loadProblem();
    if (problem.isEmpty()) return;
    if (err) {
        *err << "vorlane-tool: " << problem << '\n';
        err->flush();
        return;
    }
    platform().systemLog(problem);
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = QStringLiteral("The settings could not be read.");
    alert.informative = problem;
    platform().runAlert(alert);
}

void installInitialValues(SettingsStore& store) {
    QString table = QStringLiteral("Sans Serif,12,-1,5,700,0,0,0,0,0");
    QString plain = QStringLiteral("Sans Serif,12,-1,5,400,0,0,0,0,0");
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont f = QGuiApplication::font();
        plain = f.toString();
        f.setBold(true);
        table = f.toString();
    }
    store.setInitialValues(vorlaneInitialValues(table, plain));
    store.synchronize();
}

}  // namespace vorlane
