#include "platform/tool_verbs.h"

namespace vorlane {

void registerEmulatorVerbs(ToolVerbs& verbs) {
    (void)verbs;
}

}  // namespace vorlane
