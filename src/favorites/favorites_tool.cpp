#include "platform/tool_verbs.h"

namespace vorlane {

void registerFavoritesVerbs(ToolVerbs& verbs) {
    (void)verbs;
}

}  // namespace vorlane
