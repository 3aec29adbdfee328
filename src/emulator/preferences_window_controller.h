#pragma once
// The preferences window: builds it from PreferencesWindow.ui, fills the
// pop-ups with their items and binds every control to its settings key, so
// that the other controllers read what it shows from the settings store.
// Its own buttons choose paths (choosePath) and fill the site fields; what
// other controllers do (show a path, run a command, export, reset, visit a
// site) it asks for by signals. The form stays private.

#include "emulator/path_choice.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QTabWidget;
class QToolButton;

namespace Ui {
class PreferencesWindow;
}

namespace vorlane {

class ColorWell;
class Platform;
class SettingsStore;

// Fills a pop-up with `items`; an empty title becomes a separator line, so
// item positions match the list.
void fillPopUp(QComboBox* pop, const QStringList& items);

// Binds checkboxMaximize to "Maximize" with its third, mixed state.
void bindMaximizeCheckBox(QCheckBox* box, SettingsStore& store);

class PreferencesWindowController : public QObject {
    Q_OBJECT
public:
    PreferencesWindowController(SettingsStore& settings, Platform& platform, QObject* parent = nullptr);
    ~PreferencesWindowController() override;

    QWidget* window() const { return m_window; }

    // A "Select" button: asks for the path and stores it; the field follows.
    void choosePath(PreferencePath path);
    // While an export runs its button is off.
    void setExportRunning(bool running);

    // The tab views: the pages (preferencesTab) and the Appearance page's own
    // pages (preferencesTab2), for the toolbar and the page strip.
    QTabWidget* preferencesTab() const;
    QTabWidget* pageTabs() const;
    // The colour well of the borderless window's rounded body ("WindowColor").
    ColorWell* backgroundColorWell() const;

    // Selects the tab whose object name is `identifier` ("general", "video",
    // "effect", "av", "ioport", "misc", "support", "appearance").
    bool showPage(const QString& identifier);

    // The section over the fields of the emulator builds for macOS (on
    // other systems; null on macOS): checked while open.
    QToolButton* macosBuildsSection() const { return m_macosSection; }

    // Shows the General page with the history file's field focused, for the
    // note that no history files are chosen yet.
    void showHistoryFiles();

signals:
    // A "Show" button.
    void showInFileManagerRequested(vorlane::ShownPath path);
    // The command pop-up's "Return" button and the export pop-up's button.
    void runCommandRequested();
    void exportRequested();
    // The reset button.
    void resetRequested();
    // A picture folder was chosen.
    void pictureFoldersChanged();
    // Another folder of category files was chosen or typed ("CategoryFolder";
    // "" for the emulator's own categorypath).
    void categoryFolderChanged();
    // "Visit" beside the free address, or Return in it.
    void webPageRequested();
    // "Visit" beside the information site.
    void informationSiteRequested();
    // "Find Picture Folders" beside the picture folders.
    void findPictureFoldersRequested();

private:
    void fillPopUps();
    void bindControls();
    void groupMacosBuilds();
    // The site pop-ups' own-template fields: editable (showing the stored
    // template) for "Other site", else showing the chosen site's templates.
    void connectSitePopUps();
    void applyInformationSite();
    void applyDownloadSite();

    void connectButtons();
    // Reports a category folder other than the one last reported.
    void noteCategoryFolder();

    SettingsStore& m_settings;
    Platform& m_platform;
    QPointer<QWidget> m_window;
    std::unique_ptr<Ui::PreferencesWindow> m_ui;
    QToolButton* m_macosSection = nullptr;  // owned by the General page
    QString m_categoryFolder;               // the one last reported
};

}  // namespace vorlane
