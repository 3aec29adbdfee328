/*
 * Provides the launch-args verb, which builds a launch plan from the current settings and prints
 * its listing. registerEmulatorVerbs binds the store and the translator to the verb, and each call
 * reads the settings afresh. The result is 2 for arguments that do not parse, 1 when no emulator
 * or plan can be had, and 0 otherwise.
 */
#include "emulator/command_line.h"
#include "emulator/emulator_paths.h"
#include "emulator/launch_plan.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

namespace vorlane {

namespace {

const VerbSyntax kLaunchArgsSyntax{"launch-args", "launch-args SETNAME", 1, 1, false, "needs SETNAME"};

// launch-args SETNAME: the process a launch of SETNAME would start now.
int launchArgs(const QStringList& args, QTextStream& out, QTextStream& err, const SettingsStore& store,
               OptionTranslator& translator) {
    const auto p = parseToolArgs(kLaunchArgsSyntax, args, err);
    if (!p) return 2;
    if (p->positional[0].isEmpty()) return toolUsageError(err, kLaunchArgsSyntax, QStringLiteral("needs SETNAME"));
    const int index = store.indexOrInitial(Key::launchgamesusing);
    const auto kind = emulatorKindFromIndex(index);
    // A stored 3, for example, gives no kind; the dereferences below rely on this return.
    if (!kind) {
        err << "vorlane-tool: the launch-using choice " << index << " names no emulator.\n";
        return 1;
    }
    OptionSnapshot options = OptionSnapshot::fromSettings(store);
    // Without a stored ExecutionPath this is the mame found on the system, used for this plan and
    // not saved.
    options.executionPath = sdlmameProgram(store);
    options.setName = p->positional[0];

    const LaunchPlan plan = planLaunch(*kind, p->positional[0], options, LaunchEnvironment(translator));
    if (!plan.ok()) {
        if (missingProgramKind(plan.alert)) {
            // The path only selects the wording: empty means nothing was chosen. SDLMAME takes the
            // resolved program, since its stored path may be empty although a mame was found.
            QString path = store.storedString(emulatorPathKey(*kind));
            if (*kind == EmulatorKind::Sdlmame) path = options.executionPath;
            err << "vorlane-tool: the " << emulatorTitle(*kind) << " program is missing or unusable"
                << (path.isEmpty() ? QStringLiteral(" (none is chosen and no mame was found)")
                                   : QStringLiteral(": ") + plan.error)
                << '\n';
        } else {
            err << "vorlane-tool: " << plan.error << '\n';
        }
        return 1;
    }
    out << planListing(plan);
    for (const QString& line : plan.logLinesLeftOut) err << line;
    return 0;
}

}  // namespace

void registerEmulatorVerbs(ToolVerbs& verbs, const SettingsStore& settings, OptionTranslator& translator) {
    // The handler captures by reference, so the store and the translator must outlive the verb
    // list.
    verbs.push_back(toolVerb(kLaunchArgsSyntax,
                             [&settings, &translator](const QStringList& args, QTextStream& out, QTextStream& err) {
                                 return launchArgs(args, out, err, settings, translator);
                             }));
}

}  // namespace vorlane
