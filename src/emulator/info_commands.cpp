/*
 * Maps positions in the command and export menus to mame options, argument lists, log lines and
 * file names. Both item lists come straight from the tables, so a menu position is also a table
 * index, separators included. The two numberings differ: -listxml is 7 among the commands and 0
 * among the exports.
 */
#include "emulator/info_commands.h"

#include "emulator/emulator_paths.h"

#include <QFileInfo>

namespace vorlane {

namespace {

// Position -> option; "" = separator. Positions 7 and above act on the game.
const char* const kCommands[] = {
    "-help",
    "-validate",
    "",
    "-createconfig",
    "-showconfig",
    "-showusage",
    "",
    "-listxml",
    "-listfull",
    "",
    "-listsource",
    "-listclones",
    "-listbrothers",
    "-listcrc",
    "-listroms",
    "-listsamples",
    "",
    "-verifyroms",
    "-verifysamples",
    "",
    "-romident",
};
constexpr int kCommandCount = int(std::size(kCommands));
// Must stay the index of "-romident" in kCommands; a row added or removed above it shifts this
// value and the limit of 6 used below.
constexpr int kRomident = 20;

struct Export {
    const char* option;
    const char* fileName;
};
const Export kExports[] = {
    {"-listxml", "listxml.xml"},
    {"-listfull", "listfull.txt"},
    {"", ""},
    {"-listsource", "listsource.txt"},
    {"-listclones", "listclones.txt"},
    {"-listbrothers", "listbrothers.txt"},
    {"-listcrc", "listcrc.txt"},
    {"-listroms", "listroms.txt"},
    {"-listsamples", "listsamples.txt"},
    {"", ""},
    {"-verifyroms", "verifyroms.txt"},
    {"-verifysamples", "verifysamples.txt"},
};
constexpr int kExportCount = int(std::size(kExports));

}  // namespace

QStringList commandItems() {
    QStringList items;
    for (const char* c : kCommands) items << QString::fromLatin1(c);
    return items;
}

QString commandOption(int index) {
    // An index out of range and a separator both give an empty string, so callers need one test
    // for either.
    return index >= 0 && index < kCommandCount ? QString::fromLatin1(kCommands[index]) : QString();
}

// Position 7 needs a game; 9 is a separator and 21 is past the end, so neither does.
bool commandNeedsGame(int index) { return index > 6 && !commandOption(index).isEmpty(); }

QString romidentArchivePath(const QString& setName, bool romsPathCheck, const QString& romsFolder,
                            const QString& program) {
    // Both values go into one arg() call, so a "%2" inside the folder name is not taken for a
    // placeholder.
    if (romsPathCheck && isRomsFolder(romsFolder)) return QStringLiteral("%1/%2.zip").arg(romsFolder, setName);
    // With the program /usr/games/mame and the set pacman this gives /usr/games/roms/pacman.zip.
    return QStringLiteral("%1/roms/%2.zip").arg(QFileInfo(program).absolutePath(), setName);
}

QStringList commandArguments(int index, const QString& setName, const QString& romidentPath) {
    const QString option = commandOption(index);
    if (option.isEmpty()) return {};
    // Tested before commandNeedsGame, which is also true for this position and would pass the set
    // name instead of the archive path.
    if (index == kRomident) return {romidentPath, option};
    if (commandNeedsGame(index)) return {setName, option};
    return {option};
}

QString commandLogLine(int index, const QString& title, const QString& setName) {
    if (index <= 6) return QStringLiteral("Command:  mame  %1 , is executed...\n\n").arg(title);
    return QStringLiteral("Command:  mame  %1 %2 , is executed...\n\n").arg(setName, title);
}

QStringList exportItems() {
    QStringList items;
    for (const Export& e : kExports) items << QString::fromLatin1(e.option);
    return items;
}

QString exportOption(int index) {
    return index >= 0 && index < kExportCount ? QString::fromLatin1(kExports[index].option) : QString();
}

QString exportPanelTitle(int index) {
    const QString option = exportOption(index);
    // mid(1) drops the dash: "-listxml" becomes "Save listxml file".
    return option.isEmpty() ? QString() : QStringLiteral("Save %1 file").arg(option.mid(1));
}

QString exportFileName(int index) {
    return index >= 0 && index < kExportCount ? QString::fromLatin1(kExports[index].fileName) : QString();
}

QString exportLogLine(const QString& title) {
    return QStringLiteral("Command:  mame  %1 , is executing...\n\n").arg(title);
}

}  // namespace vorlane
