/*
 * Builds the preferences form and ties its controls to keys in the settings store, which is the
 * state they share: a control writes its key, and changes made elsewhere come back to it through
 * the store's signals. The constructor's order matters: button ids and pop-up items are set before
 * the bindings, and the site fields and the macOS section are set up after them because they read
 * what the bound controls show. Button presses either choose a path here or leave as signals for
 * other controllers to act on. The pop-ups whose choice affects other fields have handlers that
 * refill or reveal those fields.
 */
#include "emulator/preferences_window_controller.h"

#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include "appearance/window_system.h"

#include "emulator/command_line.h"
#include "emulator/emulator_paths.h"
#include "emulator/info_commands.h"
#include "media/web_sites.h"
#include "settings/color_well.h"
#include "settings/settings_binding.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui_PreferencesWindow.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace vorlane {

// Replaces the whole list. A separator takes up an index of its own, so {"A", "", "B"} puts "B" at
// index 2, and code that maps an index back to the source list needs no correction.
void fillPopUp(QComboBox* pop, const QStringList& items) {
    // Clearing and adding items change the current index. Blocked signals keep those passing
    // changes from being taken for a user's choice.
    QSignalBlocker block(pop);
    pop->clear();
    for (const QString& title : items) {
        if (title.isEmpty()) pop->insertSeparator(pop->count());
        else pop->addItem(title);
    }
}

// Two-way binding for a three-state box. The store is captured by reference and must outlive the
// box; both connections use the box as context, so they end with it.
void bindMaximizeCheckBox(QCheckBox* box, SettingsStore& store) {
    // Being static, the key can be used inside the lambdas without being captured.
    static constexpr SettingsKey key = Key::maximize;
    box->setTristate(true);
    auto show = [box, &store] {
        // Showing a stored value must not count as a click. Without the block, setCheckState would
        // emit stateChanged and write the value straight back to the store.
        QSignalBlocker b(box);
        switch (maximizeStateFromValue(store.valueOrInitial(key))) {
        case MaximizeOff: box->setCheckState(Qt::Unchecked); break;
        case MaximizeOn: box->setCheckState(Qt::Checked); break;
        // Whatever is neither off nor on is shown as the mixed state, so an unexpected result
        // still gives the box a defined look.
        default: box->setCheckState(Qt::PartiallyChecked); break;
        }
    };
    show();
    QObject::connect(&store, &SettingsStore::valueChanged, box, [show](const QString& k) {
        if (k == key) show();
    });
    // The reverse of show: Checked and Unchecked map to on and off, and the remaining state,
    // PartiallyChecked, to mixed, before maximizeValueForState turns it into the value to store.
    QObject::connect(box, &QCheckBox::stateChanged, box, [&store](int state) {
        const int s = state == Qt::Checked ? MaximizeOn : state == Qt::Unchecked ? MaximizeOff : MaximizeMixed;
        store.setValue(key, maximizeValueForState(s));
    });
}

// Both references are kept for the controller's lifetime, so the store and the platform must
// outlive it.
PreferencesWindowController::PreferencesWindowController(SettingsStore& settings, Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform), m_ui(std::make_unique<Ui::PreferencesWindow>()) {
    // Created without a parent, so it is a top-level window that Qt deletes for nobody; the
    // destructor does it.
    m_window = new QWidget;
    m_ui->setupUi(m_window);
    // Set after setupUi, which gives a nameless widget the form's own name.
    m_window->setObjectName(QStringLiteral("prefsWindow"));
    // The two radio matrices: a button's id is its row.
    const QList<QPair<QButtonGroup*, QList<QAbstractButton*>>> matrices = {
        {m_ui->recordMatrix, {m_ui->recordWav, m_ui->recordMng, m_ui->recordAvi}},
        {m_ui->replayMatrix, {m_ui->replayRecord, m_ui->replayPlayback}},
    };
    // Qt hands out negative ids, from -2 down, to buttons added to a group without one. Adding
    // them again with a row gives recordWav 0, recordMng 1 and recordAvi 2, and must happen before
    // bindControls binds the groups by id.
    for (const auto& [group, buttons] : matrices) {
        for (int row = 0; row < buttons.size(); ++row) {
            group->removeButton(buttons[row]);
            group->addButton(buttons[row], row);
        }
        group->setObjectName(group == m_ui->recordMatrix ? QStringLiteral("recordMatrix")
                                                         : QStringLiteral("replayMatrix"));
    }
    // Filling comes before binding: fillPopUp clears the list with signals blocked, so running it
    // later would lose the bound selection without the binding hearing of it.
    fillPopUps();
    bindControls();
    // A placeholder is not text: the field still counts as empty, so the default identifier does
    // not open the macOS section.
    m_ui->mameosxIdentifierTextField->setPlaceholderText(QString::fromLatin1(kDefaultMameosxIdentifier));
#ifndef Q_OS_MACOS
    groupMacosBuilds();
#endif
    connectSitePopUps();
    connectButtons();
    connect(m_ui->buttonviso, &QPushButton::clicked, this, &PreferencesWindowController::webPageRequested);
    connect(m_ui->urlTextField, &QLineEdit::returnPressed, this, &PreferencesWindowController::webPageRequested);
    connect(m_ui->buttonvisr, &QPushButton::clicked, this, &PreferencesWindowController::informationSiteRequested);
    connect(m_ui->buttonFindPictures, &QPushButton::clicked, this,
            &PreferencesWindowController::findPictureFoldersRequested);
}

// Keeps the template fields in step with the site pop-ups. The activated signal reports a choice
// by the user, not a change made in code, so the store is followed as well.
void PreferencesWindowController::connectSitePopUps() {
    connect(m_ui->infositePop, &QComboBox::activated, this, &PreferencesWindowController::applyInformationSite);
    connect(m_ui->snapdownsitePop, &QComboBox::activated, this, &PreferencesWindowController::applyDownloadSite);
    // A revert or a write from elsewhere moves the pop-ups through their
    // bindings; the fields follow once the binding has run.
    auto follow = [this](const QString& key) {
        if (key == Key::rominfosite) applyInformationSite();
        else if (key == Key::snapdownsite) applyDownloadSite();
    };
    // A queued call runs from the event loop with its own copy of the key, after the direct slots
    // for the same signal have finished. With the controller as context, it is dropped if the
    // controller is gone by then.
    connect(&m_settings, &SettingsStore::valueChanged, this, follow, Qt::QueuedConnection);
    connect(
        &m_settings, &SettingsStore::reverted, this,
        [this] {
            applyInformationSite();
            applyDownloadSite();
        },
        Qt::QueuedConnection);
    // No signal has been sent for the choices the bindings restored, so the fields are brought in
    // line once by hand.
    applyInformationSite();
    applyDownloadSite();
}

void PreferencesWindowController::applyInformationSite() {
    QLineEdit* own = m_ui->rominfoTextField;
    const QString title = m_ui->infositePop->currentText();
    // This field is bound to Key::visitedRomPath. Unblocked, showing a site's title would
    // overwrite the user's own template; as it is, picking a listed site and then the other-site
    // entry again brings the stored template back.
    QSignalBlocker block(own);
    if (title == QLatin1String(kOtherSite)) {
        own->setEnabled(true);
        own->setText(m_settings.storedString(Key::visitedRomPath));
    } else {
        own->setEnabled(false);
        own->setText(title);
    }
}

// Same scheme as applyInformationSite, for three fields at once. The order of fields must match
// that of texts in the lambda: snapshot, title screen, flyer.
void PreferencesWindowController::applyDownloadSite() {
    QLineEdit* fields[] = {m_ui->snapdownTextField, m_ui->titlesdownTextField, m_ui->flyersdownTextField};
    auto fill = [&fields](const DownloadTemplates& t, bool enabled) {
        const QString texts[] = {t.snapshot, t.titleScreen, t.flyer};
        for (int i = 0; i < 3; ++i) {
            // Each field is bound to a key of its own, so built-in templates are shown with its
            // signals blocked and do not replace the stored ones.
            QSignalBlocker block(fields[i]);
            fields[i]->setEnabled(enabled);
            fields[i]->setText(texts[i]);
        }
    };
    if (m_ui->snapdownsitePop->currentText() == QLatin1String(kOtherSite)) {
        fill(ownDownloadTemplates(m_settings), true);
        return;
    }
    // The fields are disabled before the lookup. If there are no built-in templates for the chosen
    // index, they stay disabled and keep the text they had.
    for (QLineEdit* f : fields) f->setEnabled(false);
    DownloadTemplates builtIn;
    if (builtInDownloadTemplates(m_ui->snapdownsitePop->currentIndex(), m_settings, &builtIn)) fill(builtIn, false);
}

void PreferencesWindowController::showHistoryFiles() {
    // Through the toolbar's item when there is one, so that the toolbar
    // shows the page too.
    if (auto* general = m_window->findChild<QAction*>(QStringLiteral("general"))) general->trigger();
    else showPage(QStringLiteral("general"));
    // The page is selected first because a field on a hidden page cannot hold the keyboard focus.
    bringToFront(m_window);
    m_ui->historyTextField->setFocus();
}

// Runs after bindControls, since the section's first state depends on the values already shown in
// the pop-up and the fields.
void PreferencesWindowController::groupMacosBuilds() {
    // The fields of the two emulator builds for macOS stay on the General
    // page, under a section that is closed until one of them is chosen or
    // holds a value.
    Ui::PreferencesWindow& u = *m_ui;
    QGridLayout* grid = u.generalGrid;
    const QList<QWidget*> rows = {
        u.osxTextFieldLabel,          u.osxTextField,      u.buttonosx,    u.mameosxIdentifierTextFieldLabel,
        u.mameosxIdentifierTextField, u.appTextFieldLabel, u.appTextField, u.buttonapp};
    // Everything from the first of those rows moves one row down, for the
    // section's own row.
    int first = grid->rowCount();
    // Finds the topmost row used by these widgets. If none of them is in the grid, first stays at
    // rowCount(), nothing is moved and the section goes below the last row.
    for (QWidget* w : rows) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        const int index = grid->indexOf(w);
        // A widget that is not a direct item of the grid has no row to contribute, but it is still
        // shown and hidden with the others.
        if (index < 0) continue;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        first = std::min(first, row);
    }
    // A layout item together with its cell, which has to be remembered because the grid forgets it
    // once the item is taken out.
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> moved;
    // Goes from the end because takeAt shifts the later items down by one index; backwards, the
    // indexes still to be visited stay valid.
    for (int i = grid->count() - 1; i >= 0; --i) {
        Placed p{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        if (p.row < first) continue;
        // The item belongs to this function from here until addItem gives it back to the grid, so
        // nothing may return in between.
        p.item = grid->takeAt(i);
        moved.push_back(p);
    }
    // With first = 4, an item in row 4 goes to row 5 and one in row 6 to row 7, which leaves row 4
    // free. The list is in reverse order, but that does not matter as each item carries its cell.
    for (const Placed& p : moved) grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);

    auto* section = new QToolButton(u.general);
    section->setObjectName(QStringLiteral("macosBuildsSection"));
    section->setText(tr("Emulator builds for macOS"));
    section->setAccessibleName(section->text());
    section->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    section->setCheckable(true);
    section->setAutoRaise(true);
    section->setToolTip(tr("MAME OS X and MacMAME, the two emulator builds that run on macOS only"));
    grid->addWidget(section, first, 0, 1, 3);
    // Stored before show is called, because show reaches the button through this member.
    m_macosSection = section;
    // The list of widgets is captured by value, since the connection outlives this function.
    auto show = [this, rows](bool open) {
        m_macosSection->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        for (QWidget* w : rows) w->setVisible(open);
    };
    connect(section, &QToolButton::toggled, this, show);
    // The button starts unchecked and toggled fires on a change only, so the closed look has to be
    // applied by hand.
    show(false);
    // Opened when a macOS build is chosen or one of its fields holds a
    // value (also after a reset or a stored choice); never closed for the
    // user.
    auto openWhenUsed = [this] {
        // Checking an open section again emits nothing. A user may close it while a field holds a
        // value; it stays closed until the launch pop-up or one of the three fields changes again.
        const Ui::PreferencesWindow& v = *m_ui;
        const auto kind = emulatorKindFromIndex(v.launchusingPop->currentIndex());
        if (kind == EmulatorKind::Mameosx || kind == EmulatorKind::MacMame || !v.osxTextField->text().isEmpty() ||
            !v.mameosxIdentifierTextField->text().isEmpty() || !v.appTextField->text().isEmpty())
            m_macosSection->setChecked(true);
    };
    connect(u.launchusingPop, &QComboBox::currentIndexChanged, this, openWhenUsed);
    for (QLineEdit* field : {u.osxTextField, u.mameosxIdentifierTextField, u.appTextField})
        connect(field, &QLineEdit::textChanged, this, openWhenUsed);
    openWhenUsed();
}

// The QPointer is null if the window has already been destroyed, and deleting null does nothing.
// The body runs before the members are destroyed, so m_ui still exists while the widgets go.
PreferencesWindowController::~PreferencesWindowController() { delete m_window; }

// These widgets belong to the window, so the returned pointers are valid no longer than it is.
QTabWidget* PreferencesWindowController::preferencesTab() const { return m_ui->preferencesTab; }
QTabWidget* PreferencesWindowController::pageTabs() const { return m_ui->preferencesTab2; }
ColorWell* PreferencesWindowController::backgroundColorWell() const { return m_ui->backgroundColorWell; }

void PreferencesWindowController::connectButtons() {
    const Ui::PreferencesWindow& u = *m_ui;
    const std::pair<QPushButton*, PreferencePath> selects[] = {
        {u.buttonexe, PreferencePath::SdlmameProgram},     {u.buttonosx, PreferencePath::MameosxApplication},
        {u.buttonapp, PreferencePath::MacMameApplication}, {u.buttonroms, PreferencePath::RomFolder},
        {u.buttonsnap, PreferencePath::SnapshotFolder},    {u.buttontitle, PreferencePath::TitleScreenFolder},
        {u.buttonflayer, PreferencePath::FlyerFolder},     {u.buttonhistory, PreferencePath::HistoryFile},
        {u.buttonmameinfo, PreferencePath::MameinfoFile},  {u.buttonplayback, PreferencePath::PlaybackFile},
        {u.buttoneffect, PreferencePath::EffectFile},      {u.buttoncategory, PreferencePath::CategoryFolder},
    };
    // The path is copied into the lambda under a new name because C++17 does not allow a
    // structured binding to be captured directly.
    for (const auto& [button, path] : selects)
        connect(button, &QPushButton::clicked, this, [this, p = path] { choosePath(p); });
    const std::pair<QPushButton*, ShownPath> shows[] = {
        {u.openExefileButton, ShownPath::Program},
        {u.openROMfolderButton, ShownPath::Rom},
        {u.openSnapfolderButton, ShownPath::Picture},
    };
    for (const auto& [button, path] : shows)
        connect(button, &QPushButton::clicked, this, [this, p = path] { emit showInFileManagerRequested(p); });
    connect(u.returnButton, &QPushButton::clicked, this, &PreferencesWindowController::runCommandRequested);
    connect(u.exportButton, &QPushButton::clicked, this, &PreferencesWindowController::exportRequested);
    connect(u.defaultButton, &QPushButton::clicked, this, &PreferencesWindowController::resetRequested);
    // A typed folder counts once it is finished, not at every key.
    m_categoryFolder = m_settings.storedString(Key::categoryFolder);
    // Qt sends editingFinished on Return and on loss of focus, even if nothing was typed. The
    // folder noted just above lets noteCategoryFolder ignore those cases from the start.
    connect(u.categoryTextField, &QLineEdit::editingFinished, this, &PreferencesWindowController::noteCategoryFolder);
}

// Typed and chosen folders both end here. After a change from "/a" to "/b" is reported, leaving
// the field with "/b" still in it reports nothing.
void PreferencesWindowController::noteCategoryFolder() {
    const QString folder = m_settings.storedString(Key::categoryFolder);
    if (folder == m_categoryFolder) return;
    // Updated before the signal, so a slot that leads back here finds the folder already noted and
    // does not cause a second report.
    m_categoryFolder = folder;
    emit categoryFolderChanged();
}

void PreferencesWindowController::choosePath(PreferencePath path) {
    // The qualifier picks the free function; unqualified, the name would find this member, which
    // takes one argument. On false, no change is reported.
    if (!vorlane::choosePath(path, m_settings, m_platform)) return;
    if (pathChoice(path).refreshesPictures) emit pictureFoldersChanged();
    // Text set by code does not emit editingFinished, so a folder picked with the button has to be
    // reported from here.
    if (path == PreferencePath::CategoryFolder) noteCategoryFolder();
}

// The button stays off until this is called with false, so the caller must do that however the
// export ends.
void PreferencesWindowController::setExportRunning(bool running) { m_ui->exportButton->setEnabled(!running); }

bool PreferencesWindowController::showPage(const QString& identifier) {
    // The search covers all descendants, not just pages. A name such as "macosBuildsSection" can
    // be found inside a page, but indexOf then gives -1, so the result is false and the current
    // page stays.
    QWidget* page = m_ui->preferencesTab->findChild<QWidget*>(identifier);
    int i = page ? m_ui->preferencesTab->indexOf(page) : -1;
    if (i < 0) return false;
    m_ui->preferencesTab->setCurrentIndex(i);
    return true;
}

// The position of an item carries meaning: emulatorKindFromIndex and builtInDownloadTemplates are
// given a pop-up's current index, so reordering a list means changing its lookup too.
void PreferencesWindowController::fillPopUps() {
    Ui::PreferencesWindow& u = *m_ui;
    fillPopUp(u.launchusingPop, launchUsingItems());
    fillPopUp(u.screenfolderPop, {tr("Snapshots"), tr("Title screens"), tr("Flyers")});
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
    const QList<QAbstractButton*> rec = {u.recordWav, u.recordMng, u.recordAvi};
    // Stops at the shorter of the two lists. With two titles for three buttons, recordAvi would
    // keep the text from the form.
    for (int i = 0; i < rec.size() && i < recordTitles.size(); ++i) rec[i]->setText(recordTitles[i]);
    const QStringList replayTitles = replayMatrixItems();
    const QList<QAbstractButton*> rep = {u.replayRecord, u.replayPlayback};
    for (int i = 0; i < rep.size() && i < replayTitles.size(); ++i) rep[i]->setText(replayTitles[i]);
}

// Expects filled pop-ups and numbered button groups. A new control needs a row in the table for
// its type; the loop after each table makes the connections.
void PreferencesWindowController::bindControls() {
    Ui::PreferencesWindow& u = *m_ui;
    SettingsStore& s = m_settings;

    const QList<QPair<QComboBox*, SettingsKey>> pops = {
        {u.launchusingPop, Key::launchgamesusing},
        {u.screenfolderPop, Key::screenfolder},
        {u.devicevideoPop, Key::videodriver},
        {u.displaymodePop, Key::displaymode},
        {u.scalingPop, Key::scaling},
        {u.displayframePop, Key::displayframeskip},
        {u.displayrotation, Key::displayrotation},
        {u.displayflipPop, Key::displayflip},
        {u.scalemodeArgPop, Key::scalemodeArgPop},
        {u.scalemodePop, Key::scalemodePop},
        {u.soundsampleratePop, Key::soundsmplerate},
        {u.errorlogPop, Key::debugoptions},
        {u.biosPop, Key::biostype},
        {u.recordfilePop, Key::recordfilepop},
        {u.commandPop, Key::commandoption},
        {u.exportPop, Key::commandexport},
        {u.infositePop, Key::rominfosite},
        {u.snapdownsitePop, Key::snapdownsite},
    };
    for (const auto& [pop, key] : pops) bindComboBox(pop, s, key);

    const QList<QPair<QCheckBox*, SettingsKey>> boxes = {
        {u.checkboxRompath, Key::romsPathCheckButton},
        {u.checkboxSuppress, Key::suppressPS},
        {u.checkboxAspect, Key::keepaspect},
        {u.checkboxStretch, Key::unevenstretch},
        {u.checkboxResolution, Key::resolutionswitc},
        {u.checkboxWaitvsync, Key::waitvsync},
        {u.checkboxMultithread, Key::multithreading},
        {u.checkboxBilinear, Key::bilinear},
        {u.checkboxEffect, Key::effect},
        {u.checkboxArtwork, Key::artwork},
        {u.checkboxBackdrops, Key::backdrops},
        {u.checkboxOverlays, Key::overlays},
        {u.checkboxBezels, Key::bezels},
        {u.checkboxAntialias, Key::antialiased},
        {u.checkboxSoundoutput, Key::soundoutput},
        {u.checkboxSoundsamples, Key::soundsmples},
        {u.checkMovierecord, Key::movierecord},
        {u.checkboxMouse, Key::mousecontrolle},
        {u.checkboxJoystick, Key::joystickcontrolle},
        {u.checkboxLightgun, Key::lightguncontrolle},
        {u.checkboxOffscreen, Key::offscreenreload},
        {u.checkboxSteadykey, Key::registersimultaneous},
        {u.checkBoxReplay, Key::replaymove},
        {u.checkboxCheat, Key::cheatsystem},
        {u.checkboxGameinfo, Key::gameinfo},
        {u.checkboxAutosave, Key::automaticsavestate},
        {u.checkboxDarkMainWindow, Key::darkMainWindow},
    };
    for (const auto& [box, key] : boxes) bindCheckBox(box, s, key);
    // Kept out of the table above because of its third state, which a plain on/off binding has no
    // place for.
    bindMaximizeCheckBox(u.checkboxMaximize, s);

    const QList<QPair<QLineEdit*, SettingsKey>> texts = {
        {u.exeTextField, Key::executionPath},
        {u.osxTextField, Key::mameosxPath},
        {u.mameosxIdentifierTextField, Key::mameosxIdentifier},
        {u.appTextField, Key::applicationPath},
        {u.romsTextField, Key::romsPath},
        {u.snapTextField, Key::snapPath},
        {u.titlesnapTextField, Key::titlesnapPath},
        {u.flyerTextField, Key::gameflyersPath},
        {u.historyTextField, Key::historyPath},
        {u.mameinfoTextField, Key::mameinfoPath},
        {u.effectTextField, Key::effectname},
        {u.soundlatencytextField, Key::audiolatency},
        {u.wavnameTextField, Key::wavfilename},
        {u.mngnameTextField, Key::mngfilename},
        {u.avinameTextField, Key::avifilename},
        {u.textfildPlayback, Key::playbackfilename},
        {u.urlTextField, Key::visitedURLPath},
        {u.rominfoTextField, Key::visitedRomPath},
        {u.snapdownTextField, Key::snapdownloadPath},
        {u.titlesdownTextField, Key::titlessdownloadPath},
        {u.flyersdownTextField, Key::flyersdownloadPath},
        {u.categoryTextField, Key::categoryFolder},
    };
    for (const auto& [edit, key] : texts) bindLineEdit(edit, s, key);
    const QList<QPair<QLineEdit*, SettingsKey>> reals = {
        {u.beemTextField, Key::displaybeam},
        {u.flickerTextField, Key::displayflicker},
        {u.soundvolumetextField, Key::soundvolume},
        {u.fontSizeTextField, Key::fontSize},
    };
    for (const auto& [edit, key] : reals) bindLineEdit(edit, s, key, true);

    bindButtonGroup(u.recordMatrix, s, Key::moviematrix);
    bindButtonGroup(u.replayMatrix, s, Key::replaymatrix);

    // windowColorWell and backgroundColorWell share Key::windowColor, so they are two views of one
    // setting on different parts of the form.
    const QList<QPair<ColorWell*, SettingsKey>> wells = {
        {u.windowColorWell, Key::windowColor},
        {u.textColorWell, Key::textColor},
        {u.tabletextColorWell, Key::tableViewTextColor},
        {u.tabletextColorWell2, Key::tableViewTextColor2},
        {u.tabletextColorWell3, Key::tableViewTextColor3},
        {u.logtextColorWell, Key::logTextColor},
        {u.logwindowColorWell, Key::logWindowColor},
        {u.backgroundColorWell, Key::windowColor},
    };
    for (const auto& [well, key] : wells) bindColorWell(well, s, key);

    // The face of the game table, named in its own face.
    auto showFace = [label = u.fontStyleSample, &s] {
        const QString stored = s.stringOrInitial(Key::tablefontName);
        // Starts from the parent's font rather than the label's own. The label's font is replaced
        // on each run, and traits of the previous face would otherwise carry over.
        QFont face = label->parentWidget() ? label->parentWidget()->font() : QFont();
        // A comma marks the full form written by QFont::toString; a bare name such as "Courier"
        // changes the family alone. An empty value leaves the parent's font as it is and is
        // labelled as the system font.
        if (stored.contains(QLatin1Char(','))) face.fromString(stored);
        else if (!stored.isEmpty()) face.setFamily(stored);
        // Named as the face it resolves to: a generic family ("Sans Serif",
        // the initial bold face) names no face of its own.
        const QFontInfo resolved(face);
        // The space is added only with a style: "Courier" and "Bold" give "Courier Bold", and
        // without a style no trailing blank is left.
        const QString style = resolved.styleName().isEmpty() ? QString() : QLatin1Char(' ') + resolved.styleName();
        label->setText(stored.isEmpty() ? tr("System font") : resolved.family() + style);
        QFont shown = face;
        // The stored string may hold a size of its own, say 24 points. The sample takes the
        // parent's size instead, so it fits the text around it.
        shown.setPointSizeF(label->parentWidget() ? label->parentWidget()->font().pointSizeF() : face.pointSizeF());
        label->setFont(shown);
    };
    showFace();
    QObject::connect(&s, &SettingsStore::valueChanged, u.fontStyleSample, [showFace](const QString& key) {
        if (key == Key::tablefontName) showFace();
    });
    // A revert can affect any key, so the face is read again without a check. As above, the label
    // is the context, and the connection ends with it.
    QObject::connect(&s, &SettingsStore::reverted, u.fontStyleSample, showFace);
}

}  // namespace vorlane
