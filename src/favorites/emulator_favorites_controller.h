#pragma once
// File > Import the Emulator's Favorites and Export to the Emulator's
// Favorites: the emulator's own favorites.ini (see emulator_favorites.h)
// into the favorites list and back, each said in an alert. The file is the
// one of the emulator's ui_path; when there is none to import, an open
// panel asks for it.

#include <QObject>
#include <QString>

class QAction;

namespace vorlane {

class CatalogueStore;
class FavoritesList;
class Platform;
class SettingsStore;

class EmulatorFavoritesController : public QObject {
    Q_OBJECT
public:
    EmulatorFavoritesController(const SettingsStore& settings, const CatalogueStore& catalogue, FavoritesList& list,
                                Platform& platform, QObject* parent = nullptr);

    QAction* importAction() const { return m_import; }
    QAction* exportAction() const { return m_export; }

    // The emulator's favorites.ini for the SDLMAME program of the settings.
    QString emulatorFile() const;
    // The commands; true when they did their work.
    bool importFavorites();
    bool exportFavorites();

private:
    const SettingsStore& m_settings;
    const CatalogueStore& m_catalogue;
    FavoritesList& m_list;
    Platform& m_platform;
    QAction* m_import = nullptr;
    QAction* m_export = nullptr;
};

}  // namespace vorlane
