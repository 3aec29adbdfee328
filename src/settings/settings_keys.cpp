#include "settings/settings_keys.h"

#include "platform/platform.h"

namespace vorlane {

InitialValues vorlaneInitialValues(const QString& tableFontName, const QString& favoriteFontName) {
    auto grey = [](double w, double a) { return QVariant(SettingsColor::grey(w, a).archive()); };
    auto rgb = [](double r, double g, double b, double a) { return QVariant(SettingsColor::rgb(r, g, b, a).archive()); };
    const QVariant NO(false), YES(true);
    return {
        {QStringLiteral("Launchgamesusing"), 0.0},
        {QStringLiteral("Displaymode"), 0.0},
        {QStringLiteral("Videodriver"), 1.0},
        {QStringLiteral("Scaling"), 0.0},
        {QStringLiteral("Maximize"), NO},
        {QStringLiteral("Keepaspect"), YES},
        {QStringLiteral("Unevenstretch"), YES},
        {QStringLiteral("Resolutionswitc"), YES},
        {QStringLiteral("Waitvsync"), NO},
        {QStringLiteral("Multithreading"), NO},
        {QStringLiteral("Displayframeskip"), 0.0},
        {QStringLiteral("Displayrotation"), 1.0},
        {QStringLiteral("Displayflip"), 0.0},
        {QStringLiteral("Bilinear"), NO},
        {QStringLiteral("Effect"), NO},
        {QStringLiteral("Effectname"), QStringLiteral("none")},
        {QStringLiteral("ScalemodeArgPop"), 0.0},
        {QStringLiteral("ScalemodePop"), 0.0},
        {QStringLiteral("Artwork"), NO},
        {QStringLiteral("Backdrops"), NO},
        {QStringLiteral("Overlays"), NO},
        {QStringLiteral("Bezels"), NO},
        {QStringLiteral("Antialiased"), YES},
        {QStringLiteral("Displaybeam"), 1.0},
        {QStringLiteral("Displayflicker"), 0.0},
        {QStringLiteral("Soundoutput"), YES},
        {QStringLiteral("Soundvolume"), 0.0},
        {QStringLiteral("Soundsmplerate"), 3.0},
        {QStringLiteral("Audiolatency"), QStringLiteral("1")},
        {QStringLiteral("Soundsmples"), YES},
        {QStringLiteral("Movierecord"), NO},
        {QStringLiteral("Moviematrix"), 0.0},
        {QStringLiteral("Wavfilename"), QStringLiteral("Sound_record.wav")},
        {QStringLiteral("Mngfilename"), QStringLiteral("Movie_record.mng")},
        {QStringLiteral("Avifilename"), QStringLiteral("Movie_record.avi")},
        {QStringLiteral("Mousecontrolle"), NO},
        {QStringLiteral("Joystickcontrolle"), YES},
        {QStringLiteral("Lightguncontrolle"), NO},
        {QStringLiteral("Offscreenreload"), NO},
        {QStringLiteral("Registersimultaneous"), NO},
        {QStringLiteral("Outputserror"), NO},
        {QStringLiteral("Debugoptions"), 0.0},
        {QStringLiteral("Commandoption"), 0.0},
        {QStringLiteral("Commandexport"), 0.0},
        {QStringLiteral("Biostype"), 0.0},
        {QStringLiteral("Replaymove"), NO},
        {QStringLiteral("Replaymatrix"), 0.0},
        {QStringLiteral("Recordfilepop"), 0.0},
        {QStringLiteral("Playbackfilename"), QStringLiteral("")},
        {QStringLiteral("Cheatsystem"), NO},
        {QStringLiteral("Gameinfo"), NO},
        {QStringLiteral("Automaticsavestate"), NO},
        {QStringLiteral("Suppress_PS"), NO},
        {QStringLiteral("Screenfolder"), 0.0},
        {QStringLiteral("Rominfosite"), 4.0},
        {QStringLiteral("VisitedURLPath"), QString::fromLatin1(kInitialVisitedURL)},
        {QStringLiteral("VisitedRomPath"), QStringLiteral("")},
        {QStringLiteral("Snapdownsite"), 0.0},
        {QStringLiteral("Language"), 1.0},
        {QStringLiteral("AspectRatio"), 0.0},
        {QStringLiteral("TablefontName"), tableFontName},
        {QStringLiteral("FavoritefontName"), favoriteFontName},
        {QStringLiteral("rowHeight"), 18.0},
        {QStringLiteral("fontSize"), 12.0},
        {QStringLiteral("WindowColor"), grey(0.0, 0.8)},
        {QStringLiteral("TextColor"), grey(0.7, 0.9)},
        {QStringLiteral("TableViewTextColor"), grey(1.0, 0.9)},
        {QStringLiteral("TableViewTextColor2"), grey(1.0, 0.4)},
        {QStringLiteral("TableViewTextColor3"), rgb(0.76, 0.86, 1.0, 0.9)},
        {QStringLiteral("LogTextColor"), grey(1.0, 0.9)},
        {QStringLiteral("LogWindowColor"), grey(0.0, 0.8)},
        {QStringLiteral("helpPopmenu"), 0.0},
        {QStringLiteral("helpTabview"), 0.0},
        {QStringLiteral("favoritesVisible"), NO},
        {QStringLiteral("FavoriteColumnLanguage"), qint64(1)},
        {QStringLiteral("verifyromsButton_isgood"), NO},
        {QStringLiteral("verifyromsButton_isbesta"), NO},
        {QStringLiteral("verifyromsButton_iclength"), NO},
        {QStringLiteral("verifyromsButton_iccsum"), NO},
        {QStringLiteral("verifyromsButton_nredump"), NO},
        {QStringLiteral("verifyromsButton_ngdk"), NO},
        {QStringLiteral("verifyromsButton_isbad"), YES},
        {QStringLiteral("verifyromsButton_notfound"), NO},
        {QStringLiteral("verifyromsButton_nfsparent"), NO},
        {QStringLiteral("verifyromsButton_nfngd"), NO},
        {QStringLiteral("verifyromsButton_nfbo"), NO},
        {QStringLiteral("verifyromsButton_other"), NO},
        {QStringLiteral("script_format"), 0.0},
        {QStringLiteral("script_emu"), 0.0},
        {QStringLiteral("script_filename"), 0.0},
        {QStringLiteral("script_option"), 0.0},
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

void installInitialValues(SettingsStore& store, const InitialFonts& fonts) {
    store.setInitialValues(vorlaneInitialValues(fonts.table, fonts.plain));
    store.synchronize();
}

}  // namespace vorlane
