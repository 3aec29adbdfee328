#pragma once
// SDLMAME's information commands (the command pop-up, commandPop) and list
// exports (the export pop-up, exportPop): their items, arguments, log lines
// and save panels. No widgets.

#include <QString>
#include <QStringList>

namespace vorlane {

// commandPop, by item position; "" marks a separator.
QStringList commandItems();
// The commands of the Commands menu, by their position in commandPop; None
// stands for a menu item without a command.
enum class InfoCommand {
    None = 0,
    ShowUsage = 5,
    ListClones = 11,
    ListRoms = 14,
    ListSamples = 15,
    VerifyRoms = 17,
    VerifySamples = 18,
};
// Whether command `index` runs for the selected game.
bool commandNeedsGame(int index);
// The option of command `index` ("" for a separator or out of range).
QString commandOption(int index);
// The ROM archive "-romident" looks at: romsFolder/set.zip when the ROM-path
// check box is on and that folder exists, else <program folder>/roms/set.zip.
QString romidentArchivePath(const QString& setName, bool romsPathCheck, const QString& romsFolder,
                            const QString& program);
// The arguments of command `index` (empty for a separator or out of range).
QStringList commandArguments(int index, const QString& setName, const QString& romidentPath);
// The LogPane line: "Command:  mame  TITLE , is executed...\n\n" for
// positions up to 6, "Command:  mame  SET TITLE , is executed...\n\n" above.
QString commandLogLine(int index, const QString& title, const QString& setName);

// exportPop, by item position; "" marks a separator.
QStringList exportItems();
QString exportOption(int index);
QString exportPanelTitle(int index);          // "Save listxml file"
QString exportFileName(int index);            // "listxml.xml"
QString exportLogLine(const QString& title);  // "Command:  mame  TITLE , is executing...\n\n"
inline constexpr const char* kExportCompleted = "File save was completed.\n";

}  // namespace vorlane
