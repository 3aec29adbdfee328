/*
 * Carries favorites between the program's list and the emulator's own file, through two actions.
 * The constructor connects each action to its command, and both commands take their path from
 * emulatorFile(). Before a transfer the catalogue is indexed by set name, so that the transfer
 * function can look up records or titles through a callback. A failure goes to presentError(), a
 * finished transfer to an informational alert with a summary.
 */
#include "favorites/emulator_favorites_controller.h"

#include "catalogue/catalogue_store.h"
#include "emulator/emulator_paths.h"
#include "favorites/emulator_favorites.h"
#include "favorites/favorites_list.h"
#include "platform/platform.h"

#include <QAction>
#include <QFileInfo>
#include <QHash>

namespace vorlane {

EmulatorFavoritesController::EmulatorFavoritesController(const SettingsStore& settings, const CatalogueStore& catalogue,
                                                         FavoritesList& list, Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_catalogue(catalogue), m_list(list), m_platform(platform) {
    m_import = new QAction(tr("Import the Emulator’s Favorites"), this);
    m_import->setObjectName(QStringLiteral("importEmulatorFavoritesAction"));
    connect(m_import, &QAction::triggered, this, [this] { importFavorites(); });
    m_export = new QAction(tr("Export to the Emulator’s Favorites"), this);
    m_export->setObjectName(QStringLiteral("exportEmulatorFavoritesAction"));
    connect(m_export, &QAction::triggered, this, [this] { exportFavorites(); });
}

QString EmulatorFavoritesController::emulatorFile() const {
    // Only the folder of the configured program counts: for /opt/m/sdlmame, defaultPath() is given
    // /opt/m.
    return EmulatorFavoritesFile::defaultPath(QFileInfo(sdlmameProgram(m_settings)).absolutePath());
}

bool EmulatorFavoritesController::importFavorites() {
    QString path = emulatorFile();
    if (!QFileInfo::exists(path)) {
        OpenPanelRequest r;
        r.title = tr("The emulator's favorites.ini");
        r.startFolder = QFileInfo(path).absolutePath();
        r.fileTypes = {QStringLiteral("ini")};
        const QStringList chosen = m_platform.runOpenPanel(r);
        // With no file chosen the command ends quietly: false comes back, but no error is shown as
        // for a failed read.
        if (chosen.isEmpty()) return false;
        path = chosen.first();
    }
    QString error;
    const auto file = EmulatorFavoritesFile::read(path, {}, &error);
    if (!file) {
        m_platform.presentError(tr("The emulator's favorites could not be read."), error);
        return false;
    }
    QHash<QString, const GameRecord*> records;
    // The hash holds pointers into the catalogue's records, so these must stay valid until the
    // import below returns. An unknown set name gives a null pointer; of two records with the same
    // romid the later one wins.
    for (const GameRecord& r : m_catalogue.records()) records.insert(r.romid, &r);
    const EmulatorFavoritesTransfer t = importEmulatorFavorites(
        *file, [&](const QString& set) { return records.value(set); }, m_list);
    AlertRequest r;
    r.style = AlertStyle::Informational;
    r.message = tr("The emulator's favorites were imported.");
    r.informative = importSummaryText(t);
    if (!file->skipped().isEmpty()) r.informative += QLatin1Char('\n') + file->skipped().join(QLatin1Char('\n'));
    m_platform.runAlert(r);
    return true;
}

bool EmulatorFavoritesController::exportFavorites() {
    const QString path = emulatorFile();
    QHash<QString, QString> titles;
    for (const GameRecord& r : m_catalogue.records()) titles.insert(r.romid, r.title);
    EmulatorFavoritesTransfer t;
    QString error;
    // Export asks for no other path when this one cannot be written. A set name without a
    // catalogue record gets a null title from the lookup.
    if (!exportEmulatorFavoritesFile(
            path, m_list, [&](const QString& set) { return titles.value(set); }, {}, &t, &error)) {
        m_platform.presentError(tr("The emulator's favorites could not be written."), error);
        return false;
    }
    AlertRequest r;
    r.style = AlertStyle::Informational;
    r.message = tr("The favorites were exported to the emulator's.");
    r.informative = exportSummaryText(t, path);
    m_platform.runAlert(r);
    return true;
}

}  // namespace vorlane
