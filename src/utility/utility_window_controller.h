#pragma once
// The utility window: one tab per tool (catalogue builder and import, ROM
// existence report, ROM separation, verifyroms converter, launch script
// maker), each run by a small controller of its own over the window's
// private form, sharing one progress indicator. Closing the window empties
// the tables and status lines; the paths stay.

#include <QObject>
#include <memory>

class QAction;
class QWidget;

namespace Ui {
class UtilityWindow;
}

namespace vorlane {

class Platform;
class CatalogueBuilderController;
class CatalogueStore;
class CurrentSelection;
class ExistenceReportController;
class OptionTranslator;
class RomSeparationController;
class ScriptMakerController;
class SettingsStore;
class UtilityToolFrame;
class VerifyromsConverterController;

class UtilityWindowController : public QObject {
    Q_OBJECT
public:
    // The import warns about `catalogue`'s unsaved changes; the script maker
    // writes the script of `selection`'s game with the options `translator`
    // fits to the program.
    UtilityWindowController(SettingsStore& settings, const CatalogueStore& catalogue, const CurrentSelection& selection,
                            OptionTranslator& translator, Platform& platform, QObject* parent = nullptr);
    ~UtilityWindowController() override;

    QWidget* window() const;
    // The Window menu's item that brings the window to the front.
    QAction* showAction() const { return m_showAction; }
    void showWindow();

    // At the first start with no catalogue file and a usable emulator: offers
    // the import once (remembered in "ImportOffered"). Returns whether it
    // started an import.
    bool offerFirstImport();
    // The Import button: reads the installed emulator's list, asking before
    // it installs the catalogue.
    void importFromEmulator();
    bool isImporting() const;

signals:
    // An import ended (after the install question, when there was one).
    void importFinished(bool installed);
    // An import replaced the catalogue file; the catalogue is to be read again.
    void catalogueInstalled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearResults();

    SettingsStore& m_settings;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<Ui::UtilityWindow> m_ui;
    std::unique_ptr<UtilityToolFrame> m_frame;
    CatalogueBuilderController* m_builder = nullptr;
    ExistenceReportController* m_existence = nullptr;
    RomSeparationController* m_separation = nullptr;
    VerifyromsConverterController* m_verifyroms = nullptr;
    ScriptMakerController* m_scripts = nullptr;
    QAction* m_showAction = nullptr;
};

}  // namespace vorlane
