/*
 * Builds the utility window and ties its five tool controllers to one form and one shared frame.
 * The window is hidden, not rebuilt, between uses: closing it passes through the event filter,
 * which clears what the tools show. Import signals of the catalogue builder are passed on, and the
 * first-start offer ends in that same builder. Construction order matters, since the controllers
 * work on the form and the frame.
 */
#include "utility/utility_window_controller.h"
#include "settings/settings_keys.h"

#include "catalogue/catalogue_store.h"
#include "emulator/emulator_paths.h"
#include "platform/platform.h"
#include "settings/settings_store.h"
#include "utility/catalogue_builder_controller.h"
#include "utility/existence_report_controller.h"
#include "utility/rom_separation_controller.h"
#include "utility/script_maker_controller.h"
#include "utility/utility_tool_frame.h"
#include "utility/verifyroms_converter_controller.h"

#include "ui_UtilityWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>

namespace vorlane {

UtilityWindowController::UtilityWindowController(SettingsStore& settings, const CatalogueStore& catalogue,
                                                 const CurrentSelection& selection, OptionTranslator& translator,
                                                 Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_window(std::make_unique<QWidget>(nullptr, Qt::Window)),
      m_ui(std::make_unique<Ui::UtilityWindow>()) {
    Ui::UtilityWindow& u = *m_ui;
    u.setupUi(m_window.get());
    m_window->installEventFilter(this);
    // Comes after setupUi, which creates the progress bar, and before the controllers, which take
    // the frame by reference.
    m_frame = std::make_unique<UtilityToolFrame>(m_settings, platform, u.progressInd);

    m_builder = new CatalogueBuilderController(u, *m_frame, catalogue, this);
    m_existence = new ExistenceReportController(u, *m_frame, this);
    m_separation = new RomSeparationController(u, *m_frame, this);
    m_verifyroms = new VerifyromsConverterController(u, *m_frame, this);
    m_scripts = new ScriptMakerController(u, *m_frame, selection, translator, this);
    connect(m_builder, &CatalogueBuilderController::importFinished, this, &UtilityWindowController::importFinished);
    connect(m_builder, &CatalogueBuilderController::catalogueInstalled, this,
            &UtilityWindowController::catalogueInstalled);

    for (QTableView* t : {u.reportTable, u.separatorTable}) {
        // The first column takes the width that is left over, while the second fits its contents.
        t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        t->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    }
    // No focus frame on the tab view and the input controls; the status
    // lines, the progress indicator and the picture keep theirs.
    QList<QWidget*> quiet{u.utilityTabView, u.formatPop, u.emulatorPop, u.filenamePop, u.preoptionPop};
    // The three text fields skipped here keep their focus frame as well.
    for (QLineEdit* e : m_window->findChildren<QLineEdit*>())
        if (e != u.exeTextField && e != u.osxTextField && e != u.appTextField) quiet << e;
    for (QPushButton* b : m_window->findChildren<QPushButton*>()) quiet << b;
    for (QCheckBox* b : m_window->findChildren<QCheckBox*>()) quiet << b;
    for (QWidget* w : quiet) w->setAttribute(Qt::WA_MacShowFocusRect, false);

    // Each page scrolls when the window is smaller than it needs (the layout
    // reset gives the window 488 x 388 points of content).
    for (QLabel* note : {u.builderNote, u.scriptNote}) note->setWordWrap(true);
    QTabWidget* tabs = u.utilityTabView;
    // Taking tabs out and putting them back moves the current index, so it is saved here and
    // restored after the loop.
    const int current = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        const QString title = tabs->tabText(i);
        auto* scroll = new QScrollArea;
        scroll->setObjectName(page->objectName() + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // removeTab does not delete the page. The scroll area then takes ownership of it and goes
        // in at the same index, so the loop visits each tab once and the order stays.
        tabs->removeTab(i);
        scroll->setWidget(page);
        tabs->insertTab(i, scroll, title);
    }
    tabs->setCurrentIndex(current);

    m_showAction = new QAction(tr("Utility"), this);
    connect(m_showAction, &QAction::triggered, this, &UtilityWindowController::showWindow);
}

// The controllers are children of this object, but QObject would delete them only after the
// members, form and window included, are gone. Hence the explicit deletes, which also take them
// off the child list. The filter goes first so that a close event cannot reach a deleted
// controller.
UtilityWindowController::~UtilityWindowController() {
    m_window->removeEventFilter(this);
    // The tool controllers go before the form they work on.
    delete m_scripts;
    delete m_verifyroms;
    delete m_separation;
    delete m_existence;
    delete m_builder;
}

QWidget* UtilityWindowController::window() const { return m_window.get(); }

void UtilityWindowController::showWindow() {
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool UtilityWindowController::eventFilter(QObject* watched, QEvent* event) {
    // Only clears; the event goes on to the base class, so the window still closes.
    if (watched == m_window.get() && event->type() == QEvent::Close) clearResults();
    return QObject::eventFilter(watched, event);
}

void UtilityWindowController::clearResults() {
    m_builder->clearStatus();
    m_existence->clear();
    m_separation->clear();
    m_verifyroms->clearStatus();
    m_scripts->clearStatus();
}

bool UtilityWindowController::isImporting() const { return m_builder->isImporting(); }

void UtilityWindowController::importFromEmulator() { m_builder->startImport(true); }

// Each test that fails returns false without storing anything, so the offer can still come at a
// later start, for example once an emulator is installed.
bool UtilityWindowController::offerFirstImport() {
    if (m_settings.storedBool(Key::importOffered)) return false;
    if (QFileInfo::exists(CatalogueStore::defaultCatalogueFile())) return false;
    const QFileInfo program(sdlmameProgram(m_settings));
    if (!program.isFile() || !program.isExecutable()) return false;
    // Stored and flushed before the question appears, so the offer is made once whatever the
    // answer is.
    m_settings.setBool(Key::importOffered, true);
    m_settings.synchronize();
    AlertRequest ask;
    ask.style = AlertStyle::Informational;
    ask.message = tr("There is no game catalogue yet.");
    ask.informative = tr("Vorlane can build it from the games the installed emulator knows (%1). "
                         "This takes a minute. You can do it later in the Utility window.")
                          .arg(program.absoluteFilePath());
    ask.buttons = {tr("Import"), tr("Not Now")};
    ask.cancelButton = 1;  // Escape: not now
    // The result is a button index: 0 is Import, and anything else counts as a refusal.
    if (m_frame->platform().runAlert(ask) != 0) return false;
    // Brings up the first tab before the import starts, so the window is in view while it runs.
    m_ui->utilityTabView->setCurrentIndex(0);
    showWindow();
    m_builder->startImport(false);
    return true;
}

}  // namespace vorlane
