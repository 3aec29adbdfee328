#pragma once
// UtilityObject: the controller of the utility window. One tab per tool —
// catalogue builder (and the import from the installed emulator), ROM
// existence report, ROM separation, verifyroms converter, launch script maker
// — sharing one progress indicator. The tools' logic lives in the
// vorlane_utility library; this class reads the window's fields, runs the
// tool and shows its status line.

#include "utility/existence_report.h"
#include "utility/rom_separation.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QWidget;

namespace Ui {
class UtilityWindow;
}

namespace vorlane {

class CatalogueImport;
class CatalogueStore;
class CurrentSelection;
class SettingsStore;

class UtilityObject : public QObject {
    Q_OBJECT
public:
    // The import installs into `catalogue`'s file; the script maker writes
    // the script of `selection`'s game.
    UtilityObject(SettingsStore& settings, const CatalogueStore& catalogue, const CurrentSelection& selection,
                  QObject* parent = nullptr);
    ~UtilityObject() override;

    // The Window menu's item that brings the window to the front.
    QAction* showAction() const { return m_showAction; }

    // --- outlets ---
    QWidget* utilityWindow = nullptr;
    QTabWidget* utilityTabView = nullptr;
    QProgressBar* progressInd = nullptr;
    // catalogue builder
    QLineEdit *listxmlTextField = nullptr, *mame32jpTextField = nullptr;
    QLabel* infoTextField = nullptr;
    QPushButton *button_listxml = nullptr, *button_mame32jp = nullptr, *button_convert = nullptr;
    QPushButton *button_import = nullptr, *button_cancelImport = nullptr;
    // existence report
    QStandardItemModel* _reportController = nullptr;
    QTableView* reportTable = nullptr;
    QLineEdit *listfullTextField2 = nullptr, *rompathTextField2 = nullptr;
    QLabel* infoTextField2 = nullptr;
    QPushButton *button_listfull2 = nullptr, *button_romfolder2 = nullptr, *button_check2 = nullptr,
                *button_save = nullptr;
    // separation
    QStandardItemModel* _separatorController = nullptr;
    QTableView* separatorTable = nullptr;
    QLineEdit *rompathTextField1 = nullptr, *listfullTextField1 = nullptr, *movepathTextField = nullptr;
    QLabel* infoTextField1 = nullptr;
    QPushButton *button_romfolder1 = nullptr, *button_listfull1 = nullptr, *button_movefolder = nullptr,
                *button_check1 = nullptr, *button_separete = nullptr;
    // verifyroms converter
    QLineEdit* verifyromsTextField = nullptr;
    QPushButton *button_verify = nullptr, *button_convert2 = nullptr;
    QLabel* infoTextField4 = nullptr;
    // script maker
    QLabel* scriptimageView = nullptr;
    QComboBox *formatPop = nullptr, *emulatorPop = nullptr, *filenamePop = nullptr, *preoptionPop = nullptr;
    QLabel* infoTextField3 = nullptr;
    QPushButton* button_make = nullptr;
    QLineEdit *exeTextField = nullptr, *osxTextField = nullptr, *appTextField = nullptr;

    // The text of the last existence report put together for saving.
    QByteArray reportString;
    qint64 fNumber = 0;  // found
    qint64 nNumber = 0;  // not found

    // --- common frame ---
    void awakeFromNib();
    void utilityOrderFront();
    void windowWillClose();
    QString askForPath(bool canChooseFiles, bool canChooseFolders);
    void indicator_start();
    void indicator_stop();
    void clear_reportController();
    void clear_separatorController();

    // --- path choosers ---
    void selectlistxml();
    void selectmame32j();
    void selectListfull2();
    void selectROMsfolder2();
    void selectListfull1();
    void selectROMsfolder1();
    void selectMovefolder();
    void selectVerifytxt();

    // --- tools ---
    void xmloutputAction();     // catalogue builder
    void importAction();        // import from the installed emulator, asking before installing
    void cancelImportAction();
    void romlistup();           // existence check
    void saveAction();          // existence report file
    void statuscheck();         // list the ROM folder for separation
    void separateAction();
    void converter2Action();    // verifyroms converter
    void scriptChangeAction();
    void makingAction();        // launch script

    // At the first start with no catalogue file and a usable emulator: offers
    // the import once (remembered in "ImportOffered"). Returns whether it
    // started an import.
    bool offerFirstImport();
    bool isImporting() const;

    // The program the import and the script maker use for SDLMAME.
    QString sdlmameProgram() const;

signals:
    // An import ended (after the install question, when there was one).
    void importFinished(bool installed);
    // An import replaced the catalogue file; the catalogue is to be read again.
    void catalogueInstalled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsStore& settings() const { return m_settings; }
    void choosePath(QLineEdit* field, const QString& key, bool files, bool folders);
    void startImport(bool askBeforeInstall);
    void importDone();
    void fillEmulatorFields();
    void noteSettingChanged(const QString& key);
    // Pumps paint events now and then while a tool runs on the main thread.
    ProgressCallback paintingProgress();

    SettingsStore& m_settings;
    const CatalogueStore& m_catalogue;
    const CurrentSelection& m_selection;
    QAction* m_showAction = nullptr;
    std::unique_ptr<Ui::UtilityWindow> m_ui;
    std::unique_ptr<CatalogueImport> m_import;
    bool m_askBeforeInstall = true;
    QList<SeparationRow> m_separationRows;  // model row i -> entry (by the UserRole index)
};

}  // namespace vorlane
