#include "emulator/launch_plan.h"
#include "emulator/option_translation.h"

#include <QDir>
#include <QFileInfo>

namespace vorlane {

namespace {

void fail(LaunchPlan& plan, int alert, const QString& message) {
    plan.alert = alert;
    plan.error = message;
}

void planSdlmame(LaunchPlan& plan, const QString& game, const OptionSnapshot& o, const LaunchEnvironment& env) {
    const QString program = o.executionPath;
    const QString folder = QFileInfo(program).absolutePath();
    plan.program = program;
    plan.workingDirectory = folder;
    if (isAbsoluteGamePath(game)) plan.recentDocument = game;
    else if (o.romsPathCheck && isRomsFolder(o.romsPath))
        plan.recentDocument = QStringLiteral("%1/%2.zip").arg(o.romsPath, game);
    else plan.recentDocument = QStringLiteral("%1/roms/%2.zip").arg(folder, game);

    const ProgramCheck check = checkProgram(EmulatorKind::SDLMAME, program);
    if (!check.ok()) fail(plan, missingProgramAlert(EmulatorKind::SDLMAME), check.message);

    const QStringList options = toProcessArguments(argumentsArray(o));
    if (env.translate && check.ok()) {
        OptionTranslator& t = env.translator ? *env.translator : OptionTranslator::shared();
        TranslatedArguments tr = t.translate(program, options);
        plan.arguments = QStringList{game} + tr.arguments;
        plan.logLinesLeftOut = tr.logLines;
    } else {
        plan.arguments = QStringList{game} + options;
    }
}

void planMameosx(LaunchPlan& plan, const QString& game, const OptionSnapshot& o, const LaunchEnvironment& env) {
    const ProgramCheck check = checkProgram(EmulatorKind::MAMEOSX, o.mameosxPath);
    plan.program = check.executable;
    plan.workingDirectory = QFileInfo(o.mameosxPath).absolutePath();
    if (!check.ok()) fail(plan, missingProgramAlert(EmulatorKind::MAMEOSX), check.message);

    QStringList args;
    if (isAbsoluteGamePath(game)) {
        args << QStringLiteral("-Game") << gameNameOf(game) << QStringLiteral("-RomPath")
             << QFileInfo(game).absolutePath();
        plan.recentDocument = game;
    } else {
        args << QStringLiteral("-Game") << game;
        if (o.romsPathCheck && isRomsFolder(o.romsPath)) {
            args << QStringLiteral("-RomPath") << o.romsPath;
            plan.recentDocument = QStringLiteral("%1/%2.zip").arg(o.romsPath, game);
        } else {
            const QString identifier =
                o.mameosxIdentifier.isEmpty() ? QString::fromLatin1(kDefaultMameosxIdentifier) : o.mameosxIdentifier;
            plan.recentDocument =
                QStringLiteral("%1/%2.zip").arg(mameosxRomPath(identifier, env.homeFolder), game);
        }
    }
    plan.arguments = args + toProcessArguments(argumentsArray2(o));
}

void planMacmame(LaunchPlan& plan, const QString& game, const OptionSnapshot& o, const LaunchEnvironment& env) {
    plan.openWithApplication = true;
    plan.application = o.applicationPath;
    const ProgramCheck check = checkProgram(EmulatorKind::MacMAME, o.applicationPath);
    plan.program = check.executable;
    const QString name = gameNameOf(game);
    const QString archive = macMameRomArchive(env.homeFolder, name);
    if (archive.isEmpty()) {
        fail(plan, 4,
             QStringLiteral("The ROM archive %1.zip is not in %2/ROMs.").arg(name, macMameUserDataFolder(env.homeFolder)));
        return;
    }
    plan.arguments = {archive};
    plan.recentDocument = archive;
    if (!check.ok()) fail(plan, missingProgramAlert(EmulatorKind::MacMAME), check.message);
}

}  // namespace

LaunchPlan planLaunch(EmulatorKind kind, const QString& game, const OptionSnapshot& options,
                      const LaunchEnvironment& env) {
    LaunchPlan plan;
    plan.kind = kind;
    plan.launchLine = QStringLiteral("%1 :  %2  Launch...\n\n").arg(emulatorTitle(kind), gameNameOf(game));
    switch (kind) {
    case EmulatorKind::SDLMAME: planSdlmame(plan, game, options, env); break;
    case EmulatorKind::MAMEOSX: planMameosx(plan, game, options, env); break;
    case EmulatorKind::MacMAME: planMacmame(plan, game, options, env); break;
    }
    return plan;
}

QString planListing(const LaunchPlan& plan) {
    QString text = plan.program + QLatin1Char('\n');
    for (const QString& a : plan.arguments) text += a + QLatin1Char('\n');
    return text;
}

}  // namespace vorlane
