#pragma once
// The software window: the software of one list, of the lists one system
// runs, or of every list, in a table (name, title, Japanese title, year,
// publisher, supported, present, list), filtered as the user types over the
// name and both titles; beside it the selected item's picture
// ("<picture folder>/<list>/<software>.png", its parent's, else the
// placeholder), its usage hint, its parts and its history.xml entry. The
// emulator's check of a list (-verifysoftlist) runs in the background with
// progress and Cancel; its result gives "n of m available" and the
// "Available only" filter.
//
// Return, a double-click or Run launch the selected item: on the window's
// system when one is chosen, else on the machine remembered for the item's
// list, else on the one machine that runs it, else on the machine chosen
// in a pop-up (original machines before compatible ones, each list's
// PAL / NTSC filter applied), which is then remembered for the list
// ("SoftwareSystems"). Run On... always asks. The launch is reported
// upward (launchRequested) with the target the launcher plans; what keeps
// an item from launching (no machine, no device for its part) is said in
// the window.
//
// The hash folders and history.xml are read in the background when the
// window is first shown; the machine facts come from the catalogue's
// import (setMachineFacts).

#include "catalogue/machine_facts.h"
#include "emulator/launch_plan.h"
#include "media/history_lookup.h"
#include "media/picture_kinds.h"
#include "software/software_audit.h"
#include "software/software_list.h"
#include "software/software_paths.h"
#include "software/software_search.h"
#include "software/software_systems.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;

namespace Ui {
class SoftwareWindow;
}

namespace vorlane {

class AspectView;
class OptionTranslator;
class PictureLoader;
class SettingsStore;
class SoftwareTableModel;
class ZipShelf;

class SoftwareWindowController : public QObject {
    Q_OBJECT
public:
    // `dataFolder` keeps the checks' results (software-audit/); the
    // pictures are decoded by `pictures`, from the archives of `archives` too.
    SoftwareWindowController(SettingsStore& settings, OptionTranslator& translator, PictureLoader& pictures,
                             ZipShelf& archives, const QString& dataFolder, QObject* parent = nullptr);
    ~SoftwareWindowController() override;

    // Outlets.
    QWidget* window() const { return m_window.get(); }
    QComboBox* listPopUp() const;
    QComboBox* systemPopUp() const;
    QLineEdit* filterField() const;
    QCheckBox* availableOnlyBox() const;
    QTableView* table() const;
    AspectView* pictureView() const { return m_picture; }
    QPlainTextEdit* infoText() const;
    QLabel* countLabel() const;
    QLabel* messageLabel() const;
    QProgressBar* verifyProgress() const;
    QPushButton* verifyButton() const;
    QPushButton* cancelVerifyButton() const;
    // The machine pop-up of the last launch that asked.
    QMenu* systemMenu() const { return m_systemMenu; }
    SoftwareTableModel* model() const { return m_model; }

    // Window > Software: shows the window.
    QAction* showWindowAction() const { return m_showWindow; }

    // The machines of the catalogue's import (kept by reference, null for
    // none); called again when they are read again.
    void setMachineFacts(const MachineFactsTable* facts);

    // Shows the window (reading the lists the first time).
    void showWindow();
    // Shows the window with the software of one list ("" = every list) or
    // of the lists a system runs (the context menu's "Software for this
    // system...").
    void showList(const QString& list);
    void showSystem(const QString& system);
    // Whether the hash folders have been read (listsRead() says when).
    bool listsAreRead() const { return m_state == State::Read; }
    const SoftwareLists& lists() const { return m_lists; }

    // Launches the selected item; chooseAndLaunch() asks for the machine
    // whatever is remembered.
    void launchSelected();
    void chooseAndLaunch();
    // Launches a software launch's recent document again: an archive or
    // folder "<ROM folder>/<list>/<software>" of a list item, or
    // "LIST:SOFTWARE", on the machine remembered for the list (or its only
    // one; else the window asks). False for anything else, which is then
    // no software (the lists are read first when they are not yet).
    bool launchDocument(const QString& document);
    // The machine remembered for `list` ("" when none is).
    QString rememberedSystem(const QString& list) const;

    // Checks the current list's files with the emulator (the list shown, or
    // the selected item's).
    void verifyCurrentList();
    void cancelVerify();
    bool isVerifying() const { return m_audit.isRunning(); }

signals:
    void launchRequested(const vorlane::LaunchTarget& target);
    // The hash folders are read and the pop-ups filled.
    void listsRead();
    // The details of the selected item are shown (history.xml included once
    // it is read).
    void detailsShown();
    // A check of a list has ended (finished, failed or cancelled).
    void verifyEnded(const QString& list);

private:
    enum class State { NotRead, Reading, Read };
    struct Source {
        QString list;    // "" with system "" = every list
        QString system;  // the lists this machine runs
    };

    void ensureRead();
    void takeLists();
    void readHistory();
    void fillListPopUp();
    void fillSystemPopUp();
    void choose(const Source& source);
    void applySource();
    void applyFilter();
    // The selected item's details; `again` also when they are of it already.
    void showDetails(bool again);
    void updateCount();
    void say(const QString& message);
    const QSet<QString>& presentIn(int listIndex);
    QString currentList() const;
    const ListAudit* auditOf(const QString& list) const;
    void launch(bool ask);
    void askForSystem(const QList<SoftwareSystem>& systems, const QString& list, const QString& item);
    void launchOn(const QString& system, const QString& list, const QString& item);
    void rememberSystem(const QString& list, const QString& system);
    void endVerify();
    void settingChanged(const QString& key);

    SettingsStore& m_settings;
    OptionTranslator& m_translator;
    QString m_dataFolder;
    std::unique_ptr<Ui::SoftwareWindow> m_ui;
    std::unique_ptr<QWidget> m_window;
    AspectView* m_picture = nullptr;
    SoftwareTableModel* m_model = nullptr;
    QMenu* m_systemMenu = nullptr;
    QAction* m_showWindow = nullptr;

    const MachineFactsTable* m_facts = nullptr;
    SoftwareSystems m_systems;
    SoftwarePaths m_paths;
    SoftwareLists m_lists;
    State m_state = State::NotRead;
    QFutureWatcher<SoftwareLists> m_listsReader;
    SoftwareSearch m_search;
    // Per list (by position in m_lists): its names with files, read once.
    std::vector<QSet<QString>> m_present;
    std::vector<bool> m_presentRead;
    int m_presentCount = 0;  // items of the source with files
    Source m_source;
    int m_detailsOf = -1;             // the search row whose details are shown
    std::optional<Source> m_pending;  // chosen before the lists were read
    PictureLibrary m_pictures;
    SoftwareHistory m_history;
    QFutureWatcher<SoftwareHistory> m_historyReader;
    QString m_historyPath;  // the file m_history holds (or is being read)
    SoftwareAudit m_audit;
    std::optional<SoftwareAudits> m_audits;
};

}  // namespace vorlane
