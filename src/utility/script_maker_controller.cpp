/*
 * Ties the script tab's menus and program fields to the settings and, when the button is pressed,
 * saves a script for the selected game. The fields and the format picture are refreshed from
 * settings changes as well as at the start. makeScript gathers menu positions, selection and field
 * texts into one ScriptInputs, has the text and default name built from it, asks where to save and
 * writes the file. From startIndicator on, every way out of makeScript has to reach stopIndicator.
 */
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
                                             const CurrentSelection& selection, OptionTranslator& translator,
                                             QObject* parent)
    : QObject(parent), m_ui(form), m_frame(frame), m_selection(selection), m_translator(translator) {
    SettingsStore& s = m_frame.settings();
    const std::tuple<QComboBox*, QStringList, SettingsKey> pops[] = {
        {m_ui.formatPop, scriptFormatTitles(), Key::scriptFormat},
        {m_ui.emulatorPop, scriptEmulatorTitles(), Key::scriptEmu},
        {m_ui.filenamePop, scriptFilenameTitles(), Key::scriptFilename},
        {m_ui.preoptionPop, scriptOptionTitles(), Key::scriptOption},
    };
    for (const auto& [pop, titles, key] : pops) {
        // The items go in before the binding because an empty QComboBox cannot hold a position.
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
    connect(m_ui.formatPop, &QComboBox::currentIndexChanged, this, &ScriptMakerController::showFormatPicture);
    connect(m_ui.button_make, &QPushButton::clicked, this, &ScriptMakerController::makeScript);
    // The connections above report only later changes, so the picture for the starting position is
    // set here.
    showFormatPicture();
}

void ScriptMakerController::fillEmulatorFields() {
    const SettingsStore& s = m_frame.settings();
    // Shows the program sdlmameProgram finds, which may differ from the stored path. makeScript
    // reads this field back, so what is shown here is what the script starts.
    m_ui.exeTextField->setText(sdlmameProgram(s));
    m_ui.osxTextField->setText(s.stringOrInitial(Key::mameosxPath));
    m_ui.appTextField->setText(s.stringOrInitial(Key::applicationPath));
}

void ScriptMakerController::clearStatus() { m_ui.infoTextField3->setText(QString()); }

void ScriptMakerController::showFormatPicture() {
    const QString name = scriptImageName(m_ui.formatPop->currentIndex());
    // A menu without a selection has index -1, which gives an empty name; the picture then stays
    // as it was.
    if (name.isEmpty()) return;
    m_ui.scriptimageView->setPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(name)));
}

void ScriptMakerController::makeScript() {
    QLabel* status = m_ui.infoTextField3;
    status->setText(tr("Now making..."));
    const QString setName = m_selection.selectedSetName();
    // Tested before startIndicator, so this return has no indicator to stop.
    if (setName.isEmpty()) {
        m_frame.platform().beep();
        status->setText(tr("Game is not selected."));
        return;
    }
    m_frame.startIndicator();
    ScriptInputs in;
    in.format = m_ui.formatPop->currentIndex();
    in.emulator = m_ui.emulatorPop->currentIndex();
    in.filename = m_ui.filenamePop->currentIndex();
    in.withOptions = m_ui.preoptionPop->currentIndex() == 0;
    in.setName = setName;
    in.titleE = m_selection.selectedTitle();
    in.titleJ = m_selection.selectedJapaneseTitle();
    // Needs the emulator, set name and titles set above, since the options depend on them. It also
    // fills the three program paths, so the field texts must be assigned after it or they would be
    // overwritten.
    fillScriptEmulatorInputs(in, m_frame.settings(), m_translator);
    // The paths as the window shows them.
    in.programPath = m_ui.exeTextField->text();
    in.osxApplication = m_ui.osxTextField->text();
    in.macMameApplication = m_ui.appTextField->text();
    // Built before the save panel opens, so the script reflects the menus and fields as they were
    // read above, whatever file is chosen.
    const QString text = makeScriptText(in);

    const QString path =
        m_frame.platform().runSavePanel({.title = tr("Save Script file"), .defaultFileName = makeScriptFileName(in)});
    // An empty path is taken as a cancelled panel; nothing has been written yet.
    if (path.isEmpty()) {
        status->setText(tr("Canceled."));
        m_frame.stopIndicator();
        return;
    }
    QString error;
    // The format from the menu, not the extension of the chosen path, decides whether the file is
    // made executable.
    if (writeScriptFile(path, text, in.format, &error)) status->setText(tr("Saved a Script file."));
    else status->setText(UtilityText::writeError(path, error));
    m_frame.playFinishedSound();
    m_frame.stopIndicator();
}

}  // namespace vorlane
