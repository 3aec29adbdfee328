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
        {Key::Launchgamesusing, 0.0},
        {Key::Displaymode, 0.0},
        {Key::Videodriver, 1.0},
        {Key::Scaling, 0.0},
        {Key::Maximize, NO},
        {Key::Keepaspect, YES},
        {Key::Unevenstretch, YES},
        {Key::Resolutionswitc, YES},
        {Key::Waitvsync, NO},
        {Key::Multithreading, NO},
        {Key::Displayframeskip, 0.0},
        {Key::Displayrotation, 1.0},
        {Key::Displayflip, 0.0},
        {Key::Bilinear, NO},
        {Key::Effect, NO},
        {Key::Effectname, QStringLiteral("none")},
        {Key::ScalemodeArgPop, 0.0},
        {Key::ScalemodePop, 0.0},
        {Key::Artwork, NO},
        {Key::Backdrops, NO},
        {Key::Overlays, NO},
        {Key::Bezels, NO},
        {Key::Antialiased, YES},
        {Key::Displaybeam, 1.0},
        {Key::Displayflicker, 0.0},
        {Key::Soundoutput, YES},
        {Key::Soundvolume, 0.0},
        {Key::Soundsmplerate, 3.0},
        {Key::Audiolatency, QStringLiteral("1")},
        {Key::Soundsmples, YES},
        {Key::Movierecord, NO},
        {Key::Moviematrix, 0.0},
        {Key::Wavfilename, QStringLiteral("Sound_record.wav")},
        {Key::Mngfilename, QStringLiteral("Movie_record.mng")},
        {Key::Avifilename, QStringLiteral("Movie_record.avi")},
        {Key::Mousecontrolle, NO},
        {Key::Joystickcontrolle, YES},
        {Key::Lightguncontrolle, NO},
        {Key::Offscreenreload, NO},
        {Key::Registersimultaneous, NO},
        {Key::Outputserror, NO},
        {Key::Debugoptions, 0.0},
        {Key::Commandoption, 0.0},
        {Key::Commandexport, 0.0},
        {Key::Biostype, 0.0},
        {Key::Replaymove, NO},
        {Key::Replaymatrix, 0.0},
        {Key::Recordfilepop, 0.0},
        {Key::Playbackfilename, QStringLiteral("")},
        {Key::Cheatsystem, NO},
        {Key::Gameinfo, NO},
        {Key::Automaticsavestate, NO},
        {Key::SuppressPS, NO},
        {Key::Screenfolder, 0.0},
        {Key::Rominfosite, 4.0},
        {Key::VisitedURLPath, QString::fromLatin1(kInitialVisitedURL)},
        {Key::VisitedRomPath, QStringLiteral("")},
        {Key::Snapdownsite, 0.0},
        {Key::Language, 1.0},
        {Key::AspectRatio, 0.0},
        {Key::TablefontName, tableFontName},
        {Key::FavoritefontName, favoriteFontName},
        {Key::RowHeight, 18.0},
        {Key::FontSize, 12.0},
        {Key::WindowColor, grey(0.0, 0.8)},
        {Key::TextColor, grey(0.7, 0.9)},
        {Key::TableViewTextColor, grey(1.0, 0.9)},
        {Key::TableViewTextColor2, grey(1.0, 0.4)},
        {Key::TableViewTextColor3, rgb(0.76, 0.86, 1.0, 0.9)},
        {Key::LogTextColor, grey(1.0, 0.9)},
        {Key::LogWindowColor, grey(0.0, 0.8)},
        {Key::HelpPopmenu, 0.0},
        {Key::HelpTabview, 0.0},
        {Key::FavoritesVisible, NO},
        {Key::FavoriteColumnLanguage, qint64(1)},
        {Key::VerifyromsButtonIsgood, NO},
        {Key::VerifyromsButtonIsbesta, NO},
        {Key::VerifyromsButtonIclength, NO},
        {Key::VerifyromsButtonIccsum, NO},
        {Key::VerifyromsButtonNredump, NO},
        {Key::VerifyromsButtonNgdk, NO},
        {Key::VerifyromsButtonIsbad, YES},
        {Key::VerifyromsButtonNotfound, NO},
        {Key::VerifyromsButtonNfsparent, NO},
        {Key::VerifyromsButtonNfngd, NO},
        {Key::VerifyromsButtonNfbo, NO},
        {Key::VerifyromsButtonOther, NO},
        {Key::ScriptFormat, 0.0},
        {Key::ScriptEmu, 0.0},
        {Key::ScriptFilename, 0.0},
        {Key::ScriptOption, 0.0},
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
