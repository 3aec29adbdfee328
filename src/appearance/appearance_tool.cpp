/*
 * Adds no verb: `verbs` is left as it was passed in.
 */
#include "platform/tool_verbs.h"

namespace vorlane {

void registerAppearanceVerbs(ToolVerbs& verbs) { (void)verbs; }

}  // namespace vorlane
