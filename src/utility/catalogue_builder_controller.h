#pragma once
// The utility window's catalogue tab: a catalogue file built from a
// -listxml output and a Japanese title list, or imported from the installed
// emulator and installed as the application's catalogue.

#include <QObject>
#include <memory>

namespace Ui {
class UtilityWindow;
}

namespace vorlane {

class CatalogueImport;
class CatalogueStore;
class UtilityToolFrame;

class CatalogueBuilderController : public QObject {
    Q_OBJECT
public:
    // The import warns when `catalogue` has unsaved changes.
    CatalogueBuilderController(Ui::UtilityWindow& form, UtilityToolFrame& frame, const CatalogueStore& catalogue,
                               QObject* parent = nullptr);
    ~CatalogueBuilderController() override;

    // Builds from the two files and saves where the user says.
    void buildCatalogue();
    // Reads the installed emulator's list in the background; at the end the
    // catalogue is installed, after a question when `askBeforeInstall` or
    // when it replaces a catalogue file.
    void startImport(bool askBeforeInstall);
    void cancelImport();
    bool isImporting() const;
    void clearStatus();

signals:
    // An import ended (after the install question, when there was one).
    void importFinished(bool installed);
    // An import replaced the catalogue file; the catalogue is to be read again.
    void catalogueInstalled();

private:
    void finishImport();

    Ui::UtilityWindow& m_ui;
    UtilityToolFrame& m_frame;
    const CatalogueStore& m_catalogue;
    std::unique_ptr<CatalogueImport> m_import;
    bool m_askBeforeInstall = true;
};

}  // namespace vorlane
