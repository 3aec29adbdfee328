#pragma once
// The preferences window: builds it from PreferencesWindow.ui, fills the
// pop-ups with their items and binds every control to its settings key.
// Behaviour beyond the binding is attached by the controllers that own it
// (the emulator control, the history and web-site controllers), which reach
// the controls they use through the typed accessors below; the form itself
// stays private.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Ui {
class PreferencesWindow;
}

namespace vorlane {

class ColorWell;
class SettingsStore;

// Fills a pop-up with `items`; an empty title becomes a separator line, so
// item positions match the list.
void fillPopUp(QComboBox* pop, const QStringList& items);

// Binds checkboxMaximize to "Maximize" with its third, mixed state.
void bindMaximizeCheckBox(QCheckBox* box, SettingsStore& store);

// The controls other controllers attach behaviour to.
enum class PreferencesField {
    Execution,
    Mameosx,
    Application,
    Roms,
    Snap,
    Titlesnap,
    Flyer,
    History,
    Mameinfo,
    Playback,
    Effect,
    Url,
    RomInfo,
    SnapDownload,
    TitlesDownload,
    FlyersDownload,
};
enum class PreferencesPopUp { LaunchUsing, ScreenFolder, Command, Export, InformationSite, DownloadSite };
enum class PreferencesButton {
    ChooseExecution,
    ChooseMameosx,
    ChooseApplication,
    ChooseRoms,
    ChooseSnap,
    ChooseTitlesnap,
    ChooseFlyer,
    ChooseHistory,
    ChooseMameinfo,
    ChoosePlayback,
    ChooseEffect,
    ShowExecution,
    ShowRoms,
    ShowSnap,
    RunCommand,
    Export,
    Reset,
    VisitUrl,
    VisitRomInfo,
};

class PreferencesController : public QObject {
    Q_OBJECT
public:
    explicit PreferencesController(SettingsStore& settings, QObject* parent = nullptr);
    ~PreferencesController() override;

    QWidget* window() const { return m_window; }

    QLineEdit* field(PreferencesField field) const;
    QComboBox* popUp(PreferencesPopUp popUp) const;
    QPushButton* button(PreferencesButton button) const;
    // "Use the ROM folder" (RomsPathCheckButton).
    QCheckBox* romsPathCheckBox() const;
    // The download template fields by screen-folder position (0 snapshots,
    // 1 title screens, 2 flyers); null for any other position.
    QLineEdit* downloadTemplateField(int position) const;

    // The tab views: the pages (preferencesTab) and the Appearance page's own
    // pages (preferencesTab2), for the toolbar and the page strip.
    QTabWidget* preferencesTab() const;
    QTabWidget* preferencesTab2() const;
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
    // "Visit" beside the free address, or Return in it.
    void webPageRequested();
    // "Visit" beside the information site.
    void informationSiteRequested();

private:
    void fillPopUps();
    void bindControls();
    void groupMacosBuilds();
    // The site pop-ups' own-template fields: editable (showing the stored
    // template) for "Other site", else showing the chosen site's templates.
    void connectSitePopUps();
    void applyInformationSite();
    void applyDownloadSite();

    SettingsStore& m_settings;
    QPointer<QWidget> m_window;
    Ui::PreferencesWindow* m_ui;
    QToolButton* m_macosSection = nullptr;  // owned by the General page
};

}  // namespace vorlane
