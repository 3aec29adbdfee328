/*
 * Builds the preferences window and ties its controls to the settings store. The constructor
 * creates the widgets, numbers the radio buttons, fills the pop-ups and then binds each control to
 * a settings key; that order matters, because the bindings work on the rows and button ids set up
 * before them. From then on the store is the shared state, and there is no separate save step
 * here. The remaining methods hand out widgets by enum value or position and switch the visible
 * page.
 */
#include "emulator/preferences_controller.h"

#include "emulator/command_line.h"
#include "emulator/emulator_paths.h"
#include "emulator/info_commands.h"
#include "media/web_sites.h"
#include "settings/color_well.h"
#include "settings/settings_binding.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui_PreferencesWindow.h"

#include <QSignalBlocker>

namespace vorlane {

void fillPopUp(QComboBox* pop, const QStringList& items) {
    // Clearing a combo box and adding its first item both change the current index. Blocking the
    // signals keeps a refill from looking like a choice made by the user.
    QSignalBlocker block(pop);
    pop->clear();
    for (const QString& title : items) {
        // An empty title becomes a separator, which takes up an index like an ordinary item: "A",
        // "", "B" puts B at index 2, not 1. Adding or removing a separator therefore shifts every
        // row after it.
        if (title.isEmpty()) pop->insertSeparator(pop->count());
        else pop->addItem(title);
    }
}

// Ties a three-state check box to the Maximize setting in both directions. The box is the context
// object of both connections, so they end when it is destroyed, but the store is captured by
// reference and must outlive the box.
void bindMaximizeCheckBox(QCheckBox* box, SettingsStore& store) {
    static constexpr SettingsKey key = Key::Maximize;
    box->setTristate(true);
    auto show = [box, &store] {
        // Without the blocker, showing a stored value would emit stateChanged and write that value
        // straight back to the store.
        QSignalBlocker b(box);
        switch (maximizeStateFromValue(store.valueOrInitial(key))) {
        case MaximizeOff: box->setCheckState(Qt::Unchecked); break;
        case MaximizeOn: box->setCheckState(Qt::Checked); break;
        // Any state other than off or on shows as partially checked, so an unexpected value still
        // gives a defined display.
        default: box->setCheckState(Qt::PartiallyChecked); break;
        }
    };
    show();
    QObject::connect(&store, &SettingsStore::valueChanged, box, [show](const QString& k) {
        if (k == key) show();
    });
    // A click stores the value for the new state. If the store then announces the change, show()
    // runs with the box's signals blocked, so the round trip stops there.
    QObject::connect(box, &QCheckBox::stateChanged, box, [&store](int state) {
        const int s = state == Qt::Checked ? MaximizeOn
                      : state == Qt::Unchecked ? MaximizeOff : MaximizeMixed;
        store.setValue(key, maximizeValueForState(s));
    });
}

// Keeps a reference to the settings store, which must outlive this controller. The window is
// created without a parent, so it does not belong to any other widget and the destructor has to
// free it.
PreferencesController::PreferencesController(SettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_ui(new Ui::PreferencesWindow) {
    m_window = new QWidget;
    m_ui->setupUi(m_window);
    m_window->setObjectName(QStringLiteral("prefsWindow"));
    // The two radio matrices: a button's id is its row.
    const QList<QPair<QButtonGroup*, QList<QAbstractButton*>>> matrices = {
        {m_ui->recordMatrix, {m_ui->recordWav, m_ui->recordMng, m_ui->recordAvi}},
        {m_ui->replayMatrix, {m_ui->replayRecord, m_ui->replayPlayback}},
    };
    for (const auto& [group, buttons] : matrices) {
        // Qt gives automatic ids below zero to buttons added without one. Adding each button again
        // with its row gives recordWav 0, recordMng 1 and recordAvi 2, and replayRecord 0 and
        // replayPlayback 1. Reordering these lists changes what a given row number means.
        for (int row = 0; row < buttons.size(); ++row) {
            group->removeButton(buttons[row]);
            group->addButton(buttons[row], row);
        }
        group->setObjectName(group == m_ui->recordMatrix ? QStringLiteral("recordMatrix")
                                                         : QStringLiteral("replayMatrix"));
    }
    // The pop-ups must have their rows before they are bound, since a stored choice cannot be
    // selected in an empty list. A refill after binding would put a pop-up back on its first row
    // without a signal, so the store would not hear of it.
    fillPopUps();
    bindControls();
    // A placeholder shows only while the field is empty and is not part of its text, so reading
    // the field then still gives an empty string.
    m_ui->mameosxIdentifierTextField->setPlaceholderText(QString::fromLatin1(kDefaultMameosxIdentifier));
}

PreferencesController::~PreferencesController() {
    // Deleting the window also deletes its child widgets. The Ui object only holds pointers to
    // them, so it needs its own delete and frees no widget itself.
    delete m_window;
    delete m_ui;
}

// The returned widget stays owned by the window, so the pointer is valid only as long as this
// controller lives. The switch has no default, which lets the compiler warn when a new enumerator
// has no case; a value outside the enum gives null.
QLineEdit* PreferencesController::field(PreferencesField field) const {
    Ui::PreferencesWindow& u = *m_ui;
    switch (field) {
    case PreferencesField::Execution: return u.exeTextField;
    case PreferencesField::Mameosx: return u.osxTextField;
    case PreferencesField::Application: return u.appTextField;
    case PreferencesField::Roms: return u.romsTextField;
    case PreferencesField::Snap: return u.snapTextField;
    case PreferencesField::Titlesnap: return u.titlesnapTextField;
    case PreferencesField::Flyer: return u.flyerTextField;
    case PreferencesField::History: return u.historyTextField;
    case PreferencesField::Mameinfo: return u.mameinfoTextField;
    case PreferencesField::Playback: return u.textfildPlayback;
    case PreferencesField::Effect: return u.effectTextField;
    case PreferencesField::Url: return u.urlTextField;
    case PreferencesField::RomInfo: return u.rominfoTextField;
    case PreferencesField::SnapDownload: return u.snapdownTextField;
    case PreferencesField::TitlesDownload: return u.titlesdownTextField;
    case PreferencesField::FlyersDownload: return u.flyersdownTextField;
    }
    return nullptr;
}

// Covers only the pop-ups that callers ask for by name. The others, such as the video driver or
// BIOS ones, are reached just through their settings binding.
QComboBox* PreferencesController::popUp(PreferencesPopUp popUp) const {
    Ui::PreferencesWindow& u = *m_ui;
    switch (popUp) {
    case PreferencesPopUp::LaunchUsing: return u.launchusingPop;
    case PreferencesPopUp::ScreenFolder: return u.screenfolderPop;
    case PreferencesPopUp::Command: return u.commandPop;
    case PreferencesPopUp::Export: return u.exportPop;
    case PreferencesPopUp::InformationSite: return u.infositePop;
    case PreferencesPopUp::DownloadSite: return u.snapdownsitePop;
    }
    return nullptr;
}

QPushButton* PreferencesController::button(PreferencesButton button) const {
    Ui::PreferencesWindow& u = *m_ui;
    switch (button) {
    case PreferencesButton::ChooseExecution: return u.buttonexe;
    case PreferencesButton::ChooseMameosx: return u.buttonosx;
    case PreferencesButton::ChooseApplication: return u.buttonapp;
    case PreferencesButton::ChooseRoms: return u.buttonroms;
    case PreferencesButton::ChooseSnap: return u.buttonsnap;
    case PreferencesButton::ChooseTitlesnap: return u.buttontitle;
    case PreferencesButton::ChooseFlyer: return u.buttonflayer;
    case PreferencesButton::ChooseHistory: return u.buttonhistory;
    case PreferencesButton::ChooseMameinfo: return u.buttonmameinfo;
    case PreferencesButton::ChoosePlayback: return u.buttonplayback;
    case PreferencesButton::ChooseEffect: return u.buttoneffect;
    case PreferencesButton::ShowExecution: return u.openExefileButton;
    case PreferencesButton::ShowRoms: return u.openROMfolderButton;
    case PreferencesButton::ShowSnap: return u.openSnapfolderButton;
    case PreferencesButton::RunCommand: return u.returnButton;
    case PreferencesButton::Export: return u.exportButton;
    case PreferencesButton::Reset: return u.defaultButton;
    case PreferencesButton::VisitUrl: return u.buttonviso;
    case PreferencesButton::VisitRomInfo: return u.buttonvisr;
    }
    return nullptr;
}

QCheckBox* PreferencesController::romsPathCheckBox() const { return m_ui->checkboxRompath; }

// Positions follow the rows of the screen folder pop-up: 0 snapshots, 1 title screens, 2 flyers.
// Any other position gives null, so a caller passing an unchecked index such as -1 must test the
// result.
QLineEdit* PreferencesController::downloadTemplateField(int position) const {
    switch (position) {
    case 0: return m_ui->snapdownTextField;
    case 1: return m_ui->titlesdownTextField;
    case 2: return m_ui->flyersdownTextField;
    default: return nullptr;
    }
}

bool PreferencesController::showPage(const QString& identifier) {
    // The search matches object names at any depth, so it can also find a control nested inside a
    // page. indexOf then gives -1 because that control is not a page itself, and the call returns
    // false with the current page left as it was.
    QWidget* page = m_ui->preferencesTab->findChild<QWidget*>(identifier);
    int i = page ? m_ui->preferencesTab->indexOf(page) : -1;
    if (i < 0) return false;
    m_ui->preferencesTab->setCurrentIndex(i);
    return true;
}

void PreferencesController::fillPopUps() {
    Ui::PreferencesWindow& u = *m_ui;
    fillPopUp(u.launchusingPop, launchUsingItems());
    // The row order here has to agree with downloadTemplateField, which uses the same three
    // positions.
    fillPopUp(u.screenfolderPop, {QStringLiteral("Snapshots"), QStringLiteral("Title screens"),
                                  QStringLiteral("Flyers")});
    fillPopUp(u.devicevideoPop, videoDriverItems());
    fillPopUp(u.displaymodePop, displayModeItems());
    fillPopUp(u.scalingPop, scalingItems());
    fillPopUp(u.displayframePop, frameSkipItems());
    fillPopUp(u.displayrotation, rotationItems());
    fillPopUp(u.displayflipPop, flipItems());
    fillPopUp(u.scalemodeArgPop, scaleModeArgItems());
    fillPopUp(u.scalemodePop, scaleModeItems());
    fillPopUp(u.soundsampleratePop, sampleRateItems());
    fillPopUp(u.errorlogPop, errorLogItems());
    fillPopUp(u.biosPop, biosItems());
    fillPopUp(u.recordfilePop, recordFileItems());
    fillPopUp(u.commandPop, commandItems());
    fillPopUp(u.exportPop, exportItems());
    fillPopUp(u.infositePop, informationSiteItems());
    fillPopUp(u.snapdownsitePop, downloadSiteItems());
    const QStringList recordTitles = recordMatrixItems();
    // The buttons must stand in the same order as in the constructor's matrices, or a title would
    // end up on a button with a different row id.
    const QList<QAbstractButton*> rec = {u.recordWav, u.recordMng, u.recordAvi};
    // The loop stops at the shorter list, so with two titles recordAvi would keep the text from
    // the form.
    for (int i = 0; i < rec.size() && i < recordTitles.size(); ++i) rec[i]->setText(recordTitles[i]);
    const QStringList replayTitles = replayMatrixItems();
    const QList<QAbstractButton*> rep = {u.replayRecord, u.replayPlayback};
    for (int i = 0; i < rep.size() && i < replayTitles.size(); ++i) rep[i]->setText(replayTitles[i]);
}

void PreferencesController::bindControls() {
    Ui::PreferencesWindow& u = *m_ui;
    SettingsStore& s = m_settings;

    // Each pop-up filled in fillPopUps has its key here. A new one needs both entries: without the
    // first it is empty, and without this one its choice is not tied to a setting.
    const QList<QPair<QComboBox*, SettingsKey>> pops = {
        {u.launchusingPop, Key::Launchgamesusing}, {u.screenfolderPop, Key::Screenfolder},
        {u.devicevideoPop, Key::Videodriver}, {u.displaymodePop, Key::Displaymode},
        {u.scalingPop, Key::Scaling}, {u.displayframePop, Key::Displayframeskip},
        {u.displayrotation, Key::Displayrotation}, {u.displayflipPop, Key::Displayflip},
        {u.scalemodeArgPop, Key::ScalemodeArgPop}, {u.scalemodePop, Key::ScalemodePop},
        {u.soundsampleratePop, Key::Soundsmplerate}, {u.errorlogPop, Key::Debugoptions},
        {u.biosPop, Key::Biostype}, {u.recordfilePop, Key::Recordfilepop},
        {u.commandPop, Key::Commandoption}, {u.exportPop, Key::Commandexport},
        {u.infositePop, Key::Rominfosite}, {u.snapdownsitePop, Key::Snapdownsite},
    };
    for (const auto& [pop, key] : pops) bindComboBox(pop, s, key);

    const QList<QPair<QCheckBox*, SettingsKey>> boxes = {
        {u.checkboxRompath, Key::RomsPathCheckButton}, {u.checkboxSuppress, Key::SuppressPS},
        {u.checkboxAspect, Key::Keepaspect}, {u.checkboxStretch, Key::Unevenstretch},
        {u.checkboxResolution, Key::Resolutionswitc}, {u.checkboxWaitvsync, Key::Waitvsync},
        {u.checkboxMultithread, Key::Multithreading}, {u.checkboxBilinear, Key::Bilinear},
        {u.checkboxEffect, Key::Effect}, {u.checkboxArtwork, Key::Artwork},
        {u.checkboxBackdrops, Key::Backdrops}, {u.checkboxOverlays, Key::Overlays},
        {u.checkboxBezels, Key::Bezels}, {u.checkboxAntialias, Key::Antialiased},
        {u.checkboxSoundoutput, Key::Soundoutput}, {u.checkboxSoundsamples, Key::Soundsmples},
        {u.checkMovierecord, Key::Movierecord}, {u.checkboxMouse, Key::Mousecontrolle},
        {u.checkboxJoystick, Key::Joystickcontrolle}, {u.checkboxLightgun, Key::Lightguncontrolle},
        {u.checkboxOffscreen, Key::Offscreenreload}, {u.checkboxSteadykey, Key::Registersimultaneous},
        {u.checkBoxReplay, Key::Replaymove}, {u.checkboxCheat, Key::Cheatsystem},
        {u.checkboxGameinfo, Key::Gameinfo}, {u.checkboxAutosave, Key::Automaticsavestate},
    };
    for (const auto& [box, key] : boxes) bindCheckBox(box, s, key);
    // Maximize stays out of the list above because it has a third, mixed state and its own
    // conversion between state and stored value.
    bindMaximizeCheckBox(u.checkboxMaximize, s);

    const QList<QPair<QLineEdit*, SettingsKey>> texts = {
        {u.exeTextField, Key::ExecutionPath}, {u.osxTextField, Key::MameosxPath},
        {u.mameosxIdentifierTextField, Key::MameosxIdentifier},
        {u.appTextField, Key::ApplicationPath}, {u.romsTextField, Key::RomsPath},
        {u.snapTextField, Key::SnapPath}, {u.titlesnapTextField, Key::TitlesnapPath},
        {u.flyerTextField, Key::GameflyersPath}, {u.historyTextField, Key::HistoryPath},
        {u.mameinfoTextField, Key::MameinfoPath}, {u.effectTextField, Key::Effectname},
        {u.soundlatencytextField, Key::Audiolatency}, {u.wavnameTextField, Key::Wavfilename},
        {u.mngnameTextField, Key::Mngfilename}, {u.avinameTextField, Key::Avifilename},
        {u.textfildPlayback, Key::Playbackfilename}, {u.urlTextField, Key::VisitedURLPath},
        {u.rominfoTextField, Key::VisitedRomPath}, {u.snapdownTextField, Key::SnapdownloadPath},
        {u.titlesdownTextField, Key::TitlessdownloadPath}, {u.flyersdownTextField, Key::FlyersdownloadPath},
    };
    for (const auto& [edit, key] : texts) bindLineEdit(edit, s, key);
    // Number fields are kept apart from the plain texts because they pass true as the last
    // argument of bindLineEdit; a new numeric setting belongs in this list.
    const QList<QPair<QLineEdit*, SettingsKey>> reals = {
        {u.beemTextField, Key::Displaybeam}, {u.flickerTextField, Key::Displayflicker},
        {u.soundvolumetextField, Key::Soundvolume}, {u.fontSizeTextField, Key::FontSize},
    };
    for (const auto& [edit, key] : reals) bindLineEdit(edit, s, key, true);

    // Both groups already carry row numbers as ids from the constructor, so this has to run after
    // that numbering.
    bindButtonGroup(u.recordMatrix, s, Key::Moviematrix);
    bindButtonGroup(u.replayMatrix, s, Key::Replaymatrix);

    // WindowColor is listed twice on purpose of the layout: windowColorWell and
    // backgroundColorWell both edit that one setting.
    const QList<QPair<ColorWell*, SettingsKey>> wells = {
        {u.windowColorWell, Key::WindowColor}, {u.textColorWell, Key::TextColor},
        {u.tabletextColorWell, Key::TableViewTextColor}, {u.tabletextColorWell2, Key::TableViewTextColor2},
        {u.tabletextColorWell3, Key::TableViewTextColor3}, {u.logtextColorWell, Key::LogTextColor},
        {u.logwindowColorWell, Key::LogWindowColor}, {u.backgroundColorWell, Key::WindowColor},
    };
    for (const auto& [well, key] : wells) bindColorWell(well, s, key);
}

}  // namespace vorlane
