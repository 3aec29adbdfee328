/*
 * Builds the table of initial values, installs it in a store and reports a settings file that
 * could not be read. installInitialValues() passes the font names to vorlaneInitialValues() and
 * hands the result to the store. The two reporting overloads ask the store the same question and
 * differ in where the answer goes: a text stream, or the system log and an alert.
 */
#include "settings/settings_keys.h"

#include "platform/platform.h"

namespace vorlane {

// A value's type matters here as well as its number. The controls write menu positions and radio
// ids as doubles, so such a choice is 1.0 and not 1, while Key::audiolatency holds text and
// Key::favoriteColumnLanguage a 64-bit integer; keep the type when changing a value. A key that is
// not listed, such as Key::romsPath, gets no initial value from this table.
InitialValues vorlaneInitialValues(const QString& tableFontName, const QString& favoriteFontName) {
    // Colours go in as archived bytes, the form SettingsColor::unarchive() reads: grey(0.0, 0.8)
    // becomes "VorlaneColor grey 0 0.80000000000000004".
    auto grey = [](double w, double a) { return QVariant(SettingsColor::grey(w, a).archive()); };
    auto rgb = [](double r, double g, double b, double a) {
        return QVariant(SettingsColor::rgb(r, g, b, a).archive());
    };
    const QVariant no(false), yes(true);
    return {
        {Key::launchgamesusing, 0.0},
        {Key::displaymode, 0.0},
        {Key::videodriver, 1.0},
        {Key::scaling, 0.0},
        {Key::maximize, no},
        {Key::keepaspect, yes},
        {Key::unevenstretch, yes},
        {Key::resolutionswitc, yes},
        {Key::waitvsync, no},
        {Key::multithreading, no},
        {Key::displayframeskip, 0.0},
        {Key::displayrotation, 1.0},
        {Key::displayflip, 0.0},
        {Key::bilinear, no},
        {Key::effect, no},
        {Key::effectname, QStringLiteral("none")},
        {Key::scalemodeArgPop, 0.0},
        {Key::scalemodePop, 0.0},
        {Key::artwork, no},
        {Key::backdrops, no},
        {Key::overlays, no},
        {Key::bezels, no},
        {Key::antialiased, yes},
        {Key::displaybeam, 1.0},
        {Key::displayflicker, 0.0},
        {Key::soundoutput, yes},
        {Key::soundvolume, 0.0},
        {Key::soundsmplerate, 3.0},
        {Key::audiolatency, QStringLiteral("1")},
        {Key::soundsmples, yes},
        {Key::movierecord, no},
        {Key::moviematrix, 0.0},
        {Key::wavfilename, QStringLiteral("Sound_record.wav")},
        {Key::mngfilename, QStringLiteral("Movie_record.mng")},
        {Key::avifilename, QStringLiteral("Movie_record.avi")},
        {Key::mousecontrolle, no},
        {Key::joystickcontrolle, yes},
        {Key::lightguncontrolle, no},
        {Key::offscreenreload, no},
        {Key::registersimultaneous, no},
        {Key::outputserror, no},
        {Key::debugoptions, 0.0},
        {Key::commandoption, 0.0},
        {Key::commandexport, 0.0},
        {Key::biostype, 0.0},
        {Key::replaymove, no},
        {Key::replaymatrix, 0.0},
        {Key::recordfilepop, 0.0},
        {Key::playbackfilename, QStringLiteral("")},
        {Key::cheatsystem, no},
        {Key::gameinfo, no},
        {Key::automaticsavestate, no},
        {Key::suppressPS, no},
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
        {Key::favoritesVisible, no},
        {Key::favoriteColumnLanguage, qint64(1)},
        {Key::verifyromsButtonIsgood, no},
        {Key::verifyromsButtonIsbesta, no},
        {Key::verifyromsButtonIclength, no},
        {Key::verifyromsButtonIccsum, no},
        {Key::verifyromsButtonNredump, no},
        {Key::verifyromsButtonNgdk, no},
        {Key::verifyromsButtonIsbad, yes},
        {Key::verifyromsButtonNotfound, no},
        {Key::verifyromsButtonNfsparent, no},
        {Key::verifyromsButtonNfngd, no},
        {Key::verifyromsButtonNfbo, no},
        {Key::verifyromsButtonOther, no},
        {Key::scriptFormat, 0.0},
        {Key::scriptEmu, 0.0},
        {Key::scriptFilename, 0.0},
        {Key::scriptOption, 0.0},
    };
}

// An empty problem text means there is nothing to tell, and the stream is then left untouched. The
// flush brings the line out at once instead of leaving it in the stream's buffer.
void reportSettingsLoadProblem(const SettingsStore& store, QTextStream& err) {
    const QString problem = store.loadProblem();
    if (problem.isEmpty()) return;
    err << "vorlane-tool: " << problem << '\n';
    err.flush();
}

// The problem goes to the log before the alert runs, so it is recorded first. The alert's main
// message is a fixed, translatable sentence; the store's own text is passed along as the
// informative part.
void reportSettingsLoadProblem(const SettingsStore& store, Platform& platform) {
    const QString problem = store.loadProblem();
    if (problem.isEmpty()) return;
    platform.systemLog(problem);
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = SettingsStore::tr("The settings could not be read.");
    alert.informative = problem;
    platform.runAlert(alert);
}

void installInitialValues(SettingsStore& store, const InitialFonts& fonts) {
    // Both parameters are plain strings, with the bold table font first, so swapping the arguments
    // would still compile and would exchange the two fonts.
    store.setInitialValues(vorlaneInitialValues(fonts.table, fonts.plain));
    store.synchronize();
}

}  // namespace vorlane
