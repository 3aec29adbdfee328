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
        {Key::launchgamesusing, 0.0},
        {Key::displaymode, 0.0},
        {Key::videodriver, 1.0},
        {Key::scaling, 0.0},
        {Key::maximize, NO},
        {Key::keepaspect, YES},
        {Key::unevenstretch, YES},
        {Key::resolutionswitc, YES},
        {Key::waitvsync, NO},
        {Key::multithreading, NO},
        {Key::displayframeskip, 0.0},
        {Key::displayrotation, 1.0},
        {Key::displayflip, 0.0},
        {Key::bilinear, NO},
        {Key::effect, NO},
        {Key::effectname, QStringLiteral("none")},
        {Key::scalemodeArgPop, 0.0},
        {Key::scalemodePop, 0.0},
        {Key::artwork, NO},
        {Key::backdrops, NO},
        {Key::overlays, NO},
        {Key::bezels, NO},
        {Key::antialiased, YES},
        {Key::displaybeam, 1.0},
        {Key::displayflicker, 0.0},
        {Key::soundoutput, YES},
        {Key::soundvolume, 0.0},
        {Key::soundsmplerate, 3.0},
        {Key::audiolatency, QStringLiteral("1")},
        {Key::soundsmples, YES},
        {Key::movierecord, NO},
        {Key::moviematrix, 0.0},
        {Key::wavfilename, QStringLiteral("Sound_record.wav")},
        {Key::mngfilename, QStringLiteral("Movie_record.mng")},
        {Key::avifilename, QStringLiteral("Movie_record.avi")},
        {Key::mousecontrolle, NO},
        {Key::joystickcontrolle, YES},
        {Key::lightguncontrolle, NO},
        {Key::offscreenreload, NO},
        {Key::registersimultaneous, NO},
        {Key::outputserror, NO},
        {Key::debugoptions, 0.0},
        {Key::commandoption, 0.0},
        {Key::commandexport, 0.0},
        {Key::biostype, 0.0},
        {Key::replaymove, NO},
        {Key::replaymatrix, 0.0},
        {Key::recordfilepop, 0.0},
        {Key::playbackfilename, QStringLiteral("")},
        {Key::cheatsystem, NO},
        {Key::gameinfo, NO},
        {Key::automaticsavestate, NO},
        {Key::suppressPS, NO},
        {Key::screenfolder, 0.0},
        {Key::rominfosite, 4.0},
        {Key::visitedURLPath, QString::fromLatin1(kInitialVisitedURL)},
        {Key::visitedRomPath, QStringLiteral("")},
        {Key::snapdownsite, 0.0},
        {Key::language, 1.0},
        {Key::aspectRatio, 0.0},
        {Key::tablefontName, tableFontName},
        {Key::favoritefontName, favoriteFontName},
        {Key::rowHeight, 18.0},
        {Key::fontSize, 12.0},
        {Key::windowColor, grey(0.0, 0.8)},
        {Key::textColor, grey(0.7, 0.9)},
        {Key::tableViewTextColor, grey(1.0, 0.9)},
        {Key::tableViewTextColor2, grey(1.0, 0.4)},
        {Key::tableViewTextColor3, rgb(0.76, 0.86, 1.0, 0.9)},
        {Key::logTextColor, grey(1.0, 0.9)},
        {Key::logWindowColor, grey(0.0, 0.8)},
        {Key::helpPopmenu, 0.0},
        {Key::helpTabview, 0.0},
        {Key::favoritesVisible, NO},
        {Key::favoriteColumnLanguage, qint64(1)},
        {Key::verifyromsButtonIsgood, NO},
        {Key::verifyromsButtonIsbesta, NO},
        {Key::verifyromsButtonIclength, NO},
        {Key::verifyromsButtonIccsum, NO},
        {Key::verifyromsButtonNredump, NO},
        {Key::verifyromsButtonNgdk, NO},
        {Key::verifyromsButtonIsbad, YES},
        {Key::verifyromsButtonNotfound, NO},
        {Key::verifyromsButtonNfsparent, NO},
        {Key::verifyromsButtonNfngd, NO},
        {Key::verifyromsButtonNfbo, NO},
        {Key::verifyromsButtonOther, NO},
        {Key::scriptFormat, 0.0},
        {Key::scriptEmu, 0.0},
        {Key::scriptFilename, 0.0},
        {Key::scriptOption, 0.0},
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
