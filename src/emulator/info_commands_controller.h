#pragma once
// The information commands and list exports of SDLMAME: the command chosen
// in the preferences ("Commandoption") run for the selected game, the
// Commands menu, and an export ("Commandexport") into a chosen file. They
// run to their end with the output in the log, on the process the launches
// use (none starts while another runs).

#include "emulator/info_commands.h"

#include <QObject>
#include <memory>

class QMenu;

namespace vorlane {

class CurrentSelection;
class EmulatorLog;
class EmulatorRunner;
class OptionTranslator;
class Platform;
class SettingsStore;

class InfoCommandsController : public QObject {
    Q_OBJECT
public:
    // `translator` fits a command's options to the program.
    InfoCommandsController(SettingsStore& settings, const CurrentSelection& selection, EmulatorLog& log,
                           EmulatorRunner& runner, OptionTranslator& translator, Platform& platform,
                           QObject* parent = nullptr);
    ~InfoCommandsController() override;

    // Run Command, Export List… and the commands by name.
    QMenu* commandsMenu() const { return m_commandsMenu.get(); }

    // Runs the stored command; a beep when it needs a game and none is selected.
    void runCommand();
    // Asks for the file and exports the stored list into it.
    void exportList();
    // Chooses `command` (stored) and runs it.
    void runInfoCommand(InfoCommand command);

signals:
    // A command or an export started (true) or ended (false).
    void busyChanged(bool busy);
    // From the export's start (before its save panel) to its end.
    void exportRunningChanged(bool running);

private:
    // The SDLMAME program when it is usable; else the alert, and "".
    QString usableProgram();

    SettingsStore& m_settings;
    Platform& m_platform;
    OptionTranslator& m_translator;
    const CurrentSelection& m_selection;
    EmulatorLog& m_log;
    EmulatorRunner& m_runner;
    std::unique_ptr<QMenu> m_commandsMenu;
};

}  // namespace vorlane
