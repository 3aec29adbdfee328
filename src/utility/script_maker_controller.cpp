#include "utility/script_maker_controller.h"

#include "catalogue/current_selection.h"
#include "emulator/emulator_paths.h"
#include "platform/platform.h"
#include "settings/settings_binding.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "utility/script_maker.h"
#include "utility/utility_text.h"
#include "utility/utility_tool_frame.h"

#include "ui_UtilityWindow.h"

#include <QPixmap>

namespace vorlane {

ScriptMakerController::ScriptMakerController(Ui::UtilityWindow& form, UtilityToolFrame& frame,
                                             const CurrentSelection& selection, QObject* parent)
    : QObject(parent), m_form(form), m_frame(frame), m_selection(selection) {
    SettingsStore& s = m_frame.settings();
    const std::tuple<QComboBox*, QStringList, SettingsKey> pops[] = {
        {m_form.formatPop, scriptFormatTitles(), Key::scriptFormat},
        {m_form.emulatorPop, scriptEmulatorTitles(), Key::scriptEmu},
        {m_form.filenamePop, scriptFilenameTitles(), Key::scriptFilename},
        {m_form.preoptionPop, scriptOptionTitles(), Key::scriptOption},
    };
    for (const auto& [pop, titles, key] : pops) {
        pop->addItems(titles);
        bindComboBox(pop, s, key);
    }
    fillEmulatorFields();
    // The program fields and the picture follow their settings, also when
    // they change elsewhere.
    connect(&s, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::scriptFormat) showFormatPicture();
        if (key == Key::executionPath || key == Key::mameosxPath || key == Key::applicationPath) fillEmulatorFields();
    });
    connect(m_form.formatPop, &QComboBox::currentIndexChanged, this, &ScriptMakerController::showFormatPicture);
    connect(m_form.button_make, &QPushButton::clicked, this, &ScriptMakerController::makeScript);
    showFormatPicture();
}

void ScriptMakerController::fillEmulatorFields() {
    const SettingsStore& s = m_frame.settings();
    m_form.exeTextField->setText(sdlmameProgram(s));
    m_form.osxTextField->setText(s.stringOrInitial(Key::mameosxPath));
    m_form.appTextField->setText(s.stringOrInitial(Key::applicationPath));
}

void ScriptMakerController::clearStatus() { m_form.infoTextField3->setText(QString()); }

void ScriptMakerController::showFormatPicture() {
    const QString name = scriptImageName(m_form.formatPop->currentIndex());
    if (name.isEmpty()) return;
    m_form.scriptimageView->setPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(name)));
}

void ScriptMakerController::makeScript() {
    QLabel* status = m_form.infoTextField3;
    status->setText(tr("Now making..."));
    const QString setName = m_selection.selectedSetName();
    if (setName.isEmpty()) {
        m_frame.platform().beep();
        status->setText(tr("Game is not selected."));
        return;
    }
    m_frame.startIndicator();
    ScriptInputs in;
    in.format = m_form.formatPop->currentIndex();
    in.emulator = m_form.emulatorPop->currentIndex();
    in.filename = m_form.filenamePop->currentIndex();
    in.withOptions = m_form.preoptionPop->currentIndex() == 0;
    in.setName = setName;
    in.titleE = m_selection.selectedTitle();
    in.titleJ = m_selection.selectedJapaneseTitle();
    fillScriptEmulatorInputs(in, m_frame.settings());
    // The paths as the window shows them.
    in.programPath = m_form.exeTextField->text();
    in.osxApplication = m_form.osxTextField->text();
    in.macMameApplication = m_form.appTextField->text();
    const QString text = makeScriptText(in);

    const QString path =
        m_frame.platform().runSavePanel({.title = tr("Save Script file"), .defaultFileName = makeScriptFileName(in)});
    if (path.isEmpty()) {
        status->setText(tr("Canceled."));
        m_frame.stopIndicator();
        return;
    }
    QString error;
    if (writeScriptFile(path, text, in.format, &error)) status->setText(tr("Saved a Script file."));
    else status->setText(UtilityText::writeError(path, error));
    m_frame.playFinishedSound();
    m_frame.stopIndicator();
}

}  // namespace vorlane
