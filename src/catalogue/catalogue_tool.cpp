#include "platform/tool_verbs.h"

namespace vorlane {

void registerCatalogueVerbs(ToolVerbs& verbs) {
    (void)verbs;
}

}  // namespace vorlane
