/*
 * Serves two ways to make a catalogue and drives the same form fields and indicator from both. The
 * build runs to its end inside one call, with the two paths from the form, and then saves where
 * the user chooses. The import returns at once: startImport sets up a new import and starts it,
 * and finishImport, run from its finished signal, asks when needed and writes the default
 * catalogue file. Both log the warnings before they look at the status, and both save the facts
 * along with the catalogue.
 */
#include "utility/catalogue_builder_controller.h"

#include "catalogue/catalogue_store.h"
#include "emulator/emulator_paths.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "utility/catalogue_builder.h"
#include "utility/catalogue_import.h"
#include "utility/utility_tool_frame.h"

#include "ui_UtilityWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vorlane {

// The form, the frame and the catalogue are kept as references, so they must outlive this object.
CatalogueBuilderController::CatalogueBuilderController(Ui::UtilityWindow& form, UtilityToolFrame& frame,
                                                       const CatalogueStore& catalogue, QObject* parent)
    : QObject(parent), m_ui(form), m_frame(frame), m_catalogue(catalogue) {
    // The path fields are bound to their settings: a typed path is stored at once.
    m_frame.bindPathField(this, m_ui.listxmlTextField, m_ui.button_listxml, Key::listxmlPath, true, false);
    m_frame.bindPathField(this, m_ui.mame32jpTextField, m_ui.button_mame32jp, Key::mame32jPath, true, false);
    connect(m_ui.button_convert, &QPushButton::clicked, this, &CatalogueBuilderController::buildCatalogue);
    // The lambda keeps the button's checked flag out of the call. Connected directly,
    // clicked(false) would arrive as askBeforeInstall = false.
    connect(m_ui.button_import, &QPushButton::clicked, this, [this] { startImport(true); });
    connect(m_ui.button_cancelImport, &QPushButton::clicked, this, &CatalogueBuilderController::cancelImport);
    m_ui.button_cancelImport->setEnabled(false);
}

CatalogueBuilderController::~CatalogueBuilderController() {
    // The import is destroyed with the members, after this body. Cutting its connections first
    // keeps a late signal from reaching a partly destroyed controller.
    if (m_import) m_import->disconnect(this);
}

void CatalogueBuilderController::clearStatus() { m_ui.infoTextField->setText(QString()); }

void CatalogueBuilderController::buildCatalogue() {
    QLabel* status = m_ui.infoTextField;
    status->setText(QCoreApplication::translate("vorlane::UtilityText", BuilderText::kConverting));
    m_frame.startIndicator();
    CatalogueBuildResult r = buildCatalogueRequiringJapanese(
        m_frame.platform(), m_ui.listxmlTextField->text(), m_ui.mame32jpTextField->text(), m_frame.paintingProgress());
    // Stopped before the status is tested, so the failure return and a dismissed save panel both
    // leave the indicator off.
    m_frame.stopIndicator();
    for (const QString& w : r.warnings) m_frame.platform().systemLog(w);
    if (!r.ok()) {
        m_frame.reportFailure(status, r.statusText, r.shouldBeep());
        return;
    }
    status->setText(r.statusText);
    const QString path = m_frame.platform().runSavePanel(
        {.title = tr("Save XMLlist file"), .defaultFileName = QStringLiteral("Vorlane.xml")});
    // An empty path means no file was chosen: the built bytes are dropped and the finished text
    // stays on show.
    if (path.isEmpty()) return;
    QString error;
    if (saveCatalogueWithFacts(path, r, &error)) {
        m_frame.playFinishedSound();
    } else {
        m_frame.platform().beep();
        status->setText(error);
    }
}

// m_import stays set after an import has ended, so the pointer alone does not tell whether one is
// running.
bool CatalogueBuilderController::isImporting() const { return m_import && m_import->isRunning(); }

void CatalogueBuilderController::cancelImport() {
    if (isImporting()) m_import->cancel();
}

void CatalogueBuilderController::startImport(bool askBeforeInstall) {
    // Must come before m_import is assigned below, which would destroy the running import.
    if (isImporting()) {
        m_frame.platform().beep();
        return;
    }
    m_askBeforeInstall = askBeforeInstall;
    m_import = std::make_unique<CatalogueImport>(m_frame.platform());
    m_import->setEmulator(sdlmameProgram(m_frame.settings()));
    m_import->setJapaneseList(m_ui.mame32jpTextField->text());
    connect(m_import.get(), &CatalogueImport::progress, this, [this](qint64 bytes, qint64 records) {
        m_ui.infoTextField->setText(ImportText::progress(bytes, records));
    });
    // Queued, so finishImport runs from the event loop and not inside the import's own emit. A
    // receiver of importFinished may then start another import, which destroys this one.
    connect(m_import.get(), &CatalogueImport::finished, this, &CatalogueBuilderController::finishImport,
            Qt::QueuedConnection);
    m_ui.infoTextField->setText(QCoreApplication::translate("vorlane::UtilityText", ImportText::kImporting));
    m_ui.button_import->setEnabled(false);
    m_ui.button_convert->setEnabled(false);
    m_ui.button_cancelImport->setEnabled(true);
    m_frame.startIndicator();
    m_import->start();
}

void CatalogueBuilderController::finishImport() {
    m_frame.stopIndicator();
    m_ui.button_import->setEnabled(true);
    m_ui.button_convert->setEnabled(true);
    m_ui.button_cancelImport->setEnabled(false);
    // r is a separate object, so the steps below do not depend on m_import, which the next
    // startImport replaces.
    const CatalogueBuildResult r = m_import->result();
    for (const QString& w : r.warnings) m_frame.platform().systemLog(w);
    if (!r.ok()) {
        m_frame.reportFailure(m_ui.infoTextField, r.statusText, r.shouldBeep());
        emit importFinished(false);
        return;
    }
    m_ui.infoTextField->setText(r.statusText);
    const QString target = CatalogueStore::defaultCatalogueFile();
    const bool replaces = QFileInfo::exists(target);
    // With askBeforeInstall false, the question is skipped only when no catalogue file exists yet.
    if (m_askBeforeInstall || replaces) {
        AlertRequest ask;
        ask.style = AlertStyle::Informational;
        ask.message = tr("Install the imported catalogue?");
        ask.informative = replaces ? tr("%1 games were read from the emulator. They replace the game catalogue at %2.")
                                         .arg(QString::number(r.games), target)
                                   : tr("%1 games were read from the emulator. They become the game catalogue at %2.")
                                         .arg(QString::number(r.games), target);
        if (m_catalogue.hasChanges()) ask.informative += tr(" Unsaved changes to the game catalogue are lost.");
        ask.buttons = {tr("Install"), tr("Cancel")};
        // Index 0 is Install, the first button. Any other answer leaves the files as they were and
        // reports false.
        if (m_frame.platform().runAlert(ask) != 0) {
            emit importFinished(false);
            return;
        }
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString error;
    if (!saveCatalogueWithFacts(target, r, &error)) {
        m_frame.platform().beep();
        m_ui.infoTextField->setText(error);
        emit importFinished(false);
        return;
    }
    // Sent before importFinished(true), so directly connected receivers can read the new catalogue
    // before they hear that the import ended.
    emit catalogueInstalled();
    m_frame.playFinishedSound();
    emit importFinished(true);
}

}  // namespace vorlane
