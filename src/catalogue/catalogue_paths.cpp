// Where the catalogue lives. Apart from the store itself, so that reading
// the path needs nothing of the store (vorlane-tool list).

#include "catalogue/catalogue_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlane {

QString CatalogueStore::applicationSupportFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vorlane");
    if (!QFileInfo::exists(folder)) QDir().mkpath(folder);
    return folder;
}

QString CatalogueStore::defaultCatalogueFile() { return applicationSupportFolder() + QStringLiteral("/Vorlane.xml"); }

QString catalogueDamagedMessage(const QString& path, const QString& why) {
    return QCoreApplication::translate("vorlane::CatalogueStore",
                                       "The catalogue file \u201c%1\u201d could not be read: %2.")
        .arg(path, why);
}

}  // namespace vorlane
