#pragma once
// The launch script maker: a small file that starts one game with one of the
// three emulators without the application — a command file (".tool", made
// executable), a shell script (".sh") or an AppleScript source (".scpt").
//
// Everything that goes into a shell command (folder, program, set name,
// archive path, every option value) becomes exactly one shell word: in a bare
// place (cd's folder, ./program, the set, the options) a word of plain
// characters stays as it is, anything else is enclosed in single quotes with
// each ' written as '\''; the places the script puts in quotes (the MAME OS X
// program, MacMAME's application and archive) are always single-quoted.
// Inside the AppleScript string the shell text is
// escaped once more (backslash and quotation mark), so a hostile set name or
// path can never change what the script runs.

#include <QString>
#include <QStringList>

class QTextStream;

namespace vorlane {

class OptionTranslator;
class SettingsStore;

enum ScriptFormat { ScriptCommandFile = 0, ScriptShellScript = 1, ScriptAppleScript = 2 };

struct ScriptInputs {
    int format = 0;              // formatPop position
    int emulator = 0;            // emulatorPop position (EmulatorKind)
    int filename = 0;            // filenamePop position
    bool withOptions = true;     // preoptionPop at position 0
    QString setName;             // the selected game's set name
    QString titleE;              // its English title
    QString titleJ;              // its Japanese title
    QString programPath;         // SDLMAME program file (exeTextField)
    QString osxApplication;      // MAME OS X application bundle (osxTextField)
    QString macMameApplication;  // MacMAME application (appTextField)
    QString homeFolder;          // the user's home folder (MacMAME's ROM folder)
    // The arguments the launcher passes after the game for this emulator
    // (empty for MacMAME, which takes none).
    QStringList options;
};

// Titles of the emulator menu items; they appear in file names 4 to 6.
QStringList scriptEmulatorTitles();
QStringList scriptFormatTitles();
QStringList scriptFilenameTitles();
QStringList scriptOptionTitles();

// ".tool", ".sh", ".scpt"; "" outside 0..2.
QString scriptExtension(int format);
// The picture of a format: "script_com", "script_sh", "script_apple"; "" outside.
QString scriptImageName(int format);

// One shell word for `text`.
QString shellWord(const QString& text);
// `text` as the inside of an AppleScript string literal.
QString appleScriptEscaped(const QString& text);

// The script S (no line feed at its end). Empty when the emulator or the
// format is outside the menus.
QString makeScriptText(const ScriptInputs& in);
// The default file name F: the name part of the file-name menu, then the
// extension. A "/" in a title cannot name a file and becomes "_".
QString makeScriptFileName(const ScriptInputs& in);

// Writes the script atomically as UTF-8; a command file gets the permissions
// 755. false with `error` set on failure.
bool writeScriptFile(const QString& path, const QString& text, int format, QString* error = nullptr);

// The emulator paths and the option list from the stored settings, as a
// launch would use them now: the SDLMAME program as the launcher finds it
// (the stored path, else the `mame` the first start finds), MAME OS X's and
// MacMAME's stored paths, the home folder, and the arguments the launcher
// would pass after the game (translated for the installed program) for
// `in.emulator`. `in.setName` and the titles must be set (the recording file
// name can depend on them). `translator` asks the program for its options.
void fillScriptEmulatorInputs(ScriptInputs& in, const SettingsStore& settings, OptionTranslator& translator);

// vorlane-tool make-script SETNAME --format N --emulator N --filename N
// [--no-options] -o DIR: writes the script into DIR under its default file
// name and prints the path. Titles come from the application's catalogue.
int runMakeScriptVerb(const QStringList& args, QTextStream& out, QTextStream& err, const SettingsStore& settings,
                      OptionTranslator& translator);
inline constexpr const char* kMakeScriptUsage =
    "make-script SETNAME --format N --emulator N --filename N [--no-options] -o DIR";

}  // namespace vorlane
