#pragma once
// vorlane-tool software: the software lists from the command line, with the
// window's reading, filter, machines and launch plan.

#include "platform/tool_verbs.h"

namespace vorlane {

class SettingsStore;
class OptionTranslator;

void registerSoftwareVerbs(ToolVerbs& verbs, SettingsStore& settings, OptionTranslator& translator);

}  // namespace vorlane
