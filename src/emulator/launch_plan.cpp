/*
 * Works out a LaunchPlan from an emulator kind, a game and the control values, without starting
 * the game. The short planLaunch() wraps the game in a LaunchTarget and calls the full one, which
 * sets the subject and launch line and then passes the same plan to the planner for that kind.
 * Planning for SDL MAME can still run the emulator briefly, because the translator may have to ask
 * it for its options. Problems are recorded in the plan and not thrown, so ok() has to be read
 * before the plan is used.
 */
#include "emulator/launch_plan.h"
#include "emulator/option_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace vorlane {

namespace {

// "0.251" of "MAME v0.251 (unknown)"; the whole first line when it names no version.
QString versionNumber(const QString& helpLine) {
    // The "v" must begin a word and be followed by a digit, so a "v" inside a name is passed over.
    static const QRegularExpression version(QStringLiteral("\\bv(\\d[^\\s]*)"));
    const QRegularExpressionMatch m = version.match(helpLine);
    return m.hasMatch() ? m.captured(1) : helpLine.trimmed();
}

// Records the problem and leaves the rest of the plan alone; it does not end planning. A caller
// that must stop has to return by itself, and a second call replaces the first message and alert.
void fail(LaunchPlan& plan, EmulatorAlert alert, const QString& message) {
    plan.alert = alert;
    plan.error = message;
}

void planSdlmame(LaunchPlan& plan, const QString& game, const QStringList& media, const OptionSnapshot& o,
                 const LaunchEnvironment& env) {
    const QString program = o.executionPath;
    const QString folder = QFileInfo(program).absolutePath();
    plan.program = program;
    plan.workingDirectory = folder;

    // A missing program does not end the planning: arguments and recent document are still worked
    // out, so the plan can be listed even though ok() is false.
    const ProgramCheck check = checkProgram(EmulatorKind::Sdlmame, program);
    if (!check.ok()) fail(plan, missingProgramAlert(EmulatorKind::Sdlmame), check.message);

    if (isAbsoluteGamePath(game)) {
        plan.recentDocument = game;
    } else if (!plan.recentDocument.isEmpty()) {
        // Given by the caller (the software's own file).
    } else {
        // Where the program looks: the ROM folder it is given, else its own
        // rompath (mame's built-in one is "roms" beside it).
        QStringList folders;
        if (o.romsPathCheck && isRomsFolder(o.romsPath)) {
            folders << o.romsPath;
        } else {
            // Stays in force when the program was not asked, could not answer or has an empty
            // rompath.
            QString rompath = QStringLiteral("roms");
            // The program is asked only for a translated plan, so an untranslated one is made
            // without running anything.
            if (env.translate && check.ok()) {
                OptionTranslator& t = env.translator;
                if (auto known = t.programOptions(program)) {
                    const QString configured = known->options.value(QStringLiteral("rompath"));
                    if (!configured.isEmpty()) rompath = configured;
                }
            }
            folders = configuredRomFolders(rompath, folder, env.homeFolder);
        }
        // With no file or folder found, the bare set name is kept, so the recent document is still
        // filled in.
        const QString document = findRomDocument(folders, game);
        plan.recentDocument = document.isEmpty() ? game : document;
    }

    // The order is game, media, options in both branches: device switches in `media` belong to the
    // system named just before them. `media` bypasses the translation, so it reaches the program
    // as the caller gave it.
    const QStringList options = toProcessArguments(sdlmameOptionList(o));
    if (env.translate && check.ok()) {
        OptionTranslator& t = env.translator;
        TranslatedArguments tr = t.translate(program, options);
        plan.arguments = QStringList{game} + media + tr.arguments;
        // Asked already for the translation: the answer is kept.
        if (auto known = t.programOptions(program)) plan.emulatorVersion = versionNumber(known->version);
        // unreportedLines() also remembers what it returns, so it is called just for launches that
        // want each option reported once.
        plan.logLinesLeftOut = env.reportLeftOutOnce ? t.unreportedLines(program, tr.leftOut) : tr.logLines;
    } else {
        plan.arguments = QStringList{game} + media + options;
    }
}

void planMameosx(LaunchPlan& plan, const QString& game, const OptionSnapshot& o, const LaunchEnvironment& env) {
    const ProgramCheck check = checkProgram(EmulatorKind::Mameosx, o.mameosxPath);
    plan.program = check.executable;
    plan.workingDirectory = QFileInfo(o.mameosxPath).absolutePath();
    if (!check.ok()) fail(plan, missingProgramAlert(EmulatorKind::Mameosx), check.message);

    QStringList args;
    // For "/roms/pacman.zip" this gives "-Game pacman -RomPath /roms"; the ROM folder from the
    // controls is not consulted.
    if (isAbsoluteGamePath(game)) {
        args << QStringLiteral("-Game") << gameNameOf(game) << QStringLiteral("-RomPath")
             << QFileInfo(game).absolutePath();
        plan.recentDocument = game;
    } else {
        args << QStringLiteral("-Game") << game;
        if (o.romsPathCheck && isRomsFolder(o.romsPath)) {
            args << QStringLiteral("-RomPath") << o.romsPath;
            plan.recentDocument = findRomDocument({o.romsPath}, game);
        } else {
            const QString identifier =
                o.mameosxIdentifier.isEmpty() ? QString::fromLatin1(kDefaultMameosxIdentifier) : o.mameosxIdentifier;
            // No "-RomPath" is passed in this case; the folder is looked up just to find the
            // recent document.
            const QString romPath = mameosxRomPath(identifier, env.homeFolder);
            if (!romPath.isEmpty()) plan.recentDocument = findRomDocument({romPath}, game);
        }
        // Covers a search that found nothing as well as an unknown ROM folder.
        if (plan.recentDocument.isEmpty()) plan.recentDocument = game;
    }
    plan.arguments = args + toProcessArguments(mameosxOptionList(o));
}

void planMacmame(LaunchPlan& plan, const QString& game, const OptionSnapshot& o, const LaunchEnvironment& env) {
    plan.openWithApplication = true;
    plan.application = o.applicationPath;
    const ProgramCheck check = checkProgram(EmulatorKind::MacMame, o.applicationPath);
    plan.program = check.executable;
    const QString name = gameNameOf(game);
    const QString archive = macMameRomArchive(env.homeFolder, name);
    // Without an archive there is nothing to open, so planning ends with `arguments` empty. This
    // comes before the program check is reported, so when both are missing the alert is the one
    // about the ROM.
    if (archive.isEmpty()) {
        fail(plan, EmulatorAlert::MacMameRomMissing,
             QCoreApplication::translate("vorlane::LaunchPlan", "The ROM archive %1.zip is not in %2/ROMs.")
                 .arg(name, macMameUserDataFolder(env.homeFolder)));
        return;
    }
    plan.arguments = {archive};
    plan.recentDocument = archive;
    if (!check.ok()) fail(plan, missingProgramAlert(EmulatorKind::MacMame), check.message);
}

}  // namespace

LaunchPlan planLaunch(EmulatorKind kind, const QString& game, const OptionSnapshot& options,
                      const LaunchEnvironment& env) {
    LaunchTarget target;
    target.game = game;
    return planLaunch(kind, target, options, env);
}

LaunchPlan planLaunch(EmulatorKind kind, const LaunchTarget& target, const OptionSnapshot& options,
                      const LaunchEnvironment& env) {
    const QString& game = target.game;
    LaunchPlan plan;
    plan.kind = kind;
    plan.subject.system = gameNameOf(game);
    plan.subject.software = target.software;
    // A software launch reads like "gx4000 LIST:SOFTWARE" in the launch line; a plain game shows
    // its set name, even when it was given as a path.
    const QString what = target.software.isEmpty() ? gameNameOf(game) : game + QLatin1Char(' ') + target.software;
    plan.launchLine = QStringLiteral("%1 :  %2  Launch...\n\n").arg(emulatorTitle(kind), what);
    // Refused before any planner runs: the plan has its subject and launch line but no program or
    // arguments. The alert is None, so the message in `error` is what marks the failure.
    if (!target.media.isEmpty() && kind != EmulatorKind::Sdlmame) {
        fail(plan, EmulatorAlert::None,
             QCoreApplication::translate("vorlane::LaunchPlan",
                                         "Software from the software lists is launched with SDL MAME only."));
        return plan;
    }
    // Must be set before the planner runs, since planSdlmame() keeps a document that is already
    // there and searches only when it is empty.
    plan.recentDocument = target.recentDocument;
    switch (kind) {
    case EmulatorKind::Sdlmame: planSdlmame(plan, game, target.media, options, env); break;
    case EmulatorKind::Mameosx: planMameosx(plan, game, options, env); break;
    case EmulatorKind::MacMame: planMacmame(plan, game, options, env); break;
    }
    return plan;
}

QString planListing(const LaunchPlan& plan) {
    QString text = plan.program + QLatin1Char('\n');
    for (const QString& a : plan.arguments) text += a + QLatin1Char('\n');
    return text;
}

}  // namespace vorlane
