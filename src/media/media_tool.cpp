#include "platform/tool_verbs.h"

namespace vorlane {

void registerMediaVerbs(ToolVerbs& verbs) {
    (void)verbs;
}

}  // namespace vorlane
