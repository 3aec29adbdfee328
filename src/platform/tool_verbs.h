#pragma once
// The verbs of vorlane-tool. Each subsystem registers its own in
// register<Subsystem>Verbs(); the tool's main dispatches on the first
// argument. A verb returns the exit status: 0 on success, 1 on bad input or
// failure (after a one-line message on `err`), 2 on a usage error.

#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

namespace vorlane {

struct ToolVerb {
    QString name;
    QString usage;  // e.g. "list [CATALOGUE] [--sort KEY]"
    std::function<int(const QStringList& args, QTextStream& out, QTextStream& err)> run;
};
using ToolVerbs = std::vector<ToolVerb>;

void registerCatalogueVerbs(ToolVerbs& verbs);
void registerEmulatorVerbs(ToolVerbs& verbs);
void registerMediaVerbs(ToolVerbs& verbs);
void registerFavoritesVerbs(ToolVerbs& verbs);
void registerUtilityVerbs(ToolVerbs& verbs);
void registerAppearanceVerbs(ToolVerbs& verbs);

}  // namespace vorlane
