#include "platform/tool_verbs.h"

namespace vorlane {

void registerUtilityVerbs(ToolVerbs& verbs) {
    (void)verbs;
}

}  // namespace vorlane
