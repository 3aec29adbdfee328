/*
 * Builds the text and the file name of a script that starts one game, writes it to disk, and
 * offers the same work as a command-line verb. A caller sets the menu positions, set name and
 * titles first; fillScriptEmulatorInputs then adds the paths and options, and makeScriptText and
 * makeScriptFileName turn the result into strings for writeScriptFile. The menu positions are
 * plain integers shared by the title lists, the switches and the verb's range checks, so a change
 * to a menu has to be made in all of them.
 */
#include "utility/script_maker.h"

#include "platform/tool_verbs.h"

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "emulator/command_line.h"
#include "emulator/emulator_paths.h"
#include "emulator/launch_plan.h"
#include "platform/bundle.h"
#include "platform/files.h"
#include "settings/settings_store.h"
#include "utility/utility_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace vorlane {

// The position in this list is the emulator number shellCommand switches on. The titles are not
// translated, so the file names built from them are the same in every language.
QStringList scriptEmulatorTitles() {
    return {QStringLiteral("SDLMAME"), QStringLiteral("MAME OS X"), QStringLiteral("MacMAME")};
}

QStringList scriptFormatTitles() {
    return {QCoreApplication::translate("vorlane::UtilityText", "Command file (.tool)"),
            QCoreApplication::translate("vorlane::UtilityText", "Shell script (.sh)"),
            QCoreApplication::translate("vorlane::UtilityText", "AppleScript (.scpt)")};
}

// The position is the case number in makeScriptFileName. The verb also relies on it: it accepts 0
// to 6 and looks for a title at 1, 2, 5 and 6.
QStringList scriptFilenameTitles() {
    return {QCoreApplication::translate("vorlane::UtilityText", "Set name"),
            QCoreApplication::translate("vorlane::UtilityText", "English title"),
            QCoreApplication::translate("vorlane::UtilityText", "Japanese title"),
            QCoreApplication::translate("vorlane::UtilityText", "None"),
            QCoreApplication::translate("vorlane::UtilityText", "Emulator_Set name"),
            QCoreApplication::translate("vorlane::UtilityText", "Emulator_English title"),
            QCoreApplication::translate("vorlane::UtilityText", "Emulator_Japanese title")};
}

QStringList scriptOptionTitles() {
    return {QCoreApplication::translate("vorlane::UtilityText", "With emulator options"),
            QCoreApplication::translate("vorlane::UtilityText", "Without options")};
}

QString scriptExtension(int format) {
    switch (format) {
    case ScriptCommandFile: return QStringLiteral(".tool");
    case ScriptShellScript: return QStringLiteral(".sh");
    case ScriptAppleScript: return QStringLiteral(".scpt");
    default: return {};
    }
}

QString scriptImageName(int format) {
    switch (format) {
    case ScriptCommandFile: return QStringLiteral("script_com");
    case ScriptShellScript: return QStringLiteral("script_sh");
    case ScriptAppleScript: return QStringLiteral("script_apple");
    default: return {};
    }
}

namespace {

// Only ASCII letters and digits and the listed marks count as plain, so an accented or Japanese
// letter makes the whole word quoted. A tilde is left out because the shell would expand it at the
// start of a bare word.
bool isPlainShellChar(QChar c) {
    ushort u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return true;
    switch (u) {
    case '_':
    case '@':
    case '%':
    case '+':
    case '=':
    case ':':
    case ',':
    case '.':
    case '/':
    case '-': return true;
    default: return false;
    }
}

bool isPlainWord(const QString& text) {
    // An empty word written bare would vanish from the command and shift the arguments after it;
    // as not plain, it is written as '' instead.
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!isPlainShellChar(c)) return false;
    return true;
}

// A slot the templates enclose in quotes (the MAME OS X program, MacMAME's
// application and archive) is always a single-quoted word.
QString quotedSlot(const QString& text) {
    QString out = QStringLiteral("'");
    for (QChar c : text) {
        // Nothing can be escaped inside single quotes, so the quote is closed, an escaped ' is
        // added and the quote is opened again: it's becomes 'it'\''s', still one shell word.
        if (c == QLatin1Char('\'')) out += QStringLiteral("'\\''");
        else out += c;
    }
    out += QLatin1Char('\'');
    return out;
}

// /opt/bin/mame gives /opt/bin, /mame gives / and a bare mame gives a dot, so the cd in
// shellCommand has a folder in all three cases.
QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

// Without a slash lastIndexOf gives -1, so mid starts at 0 and returns the whole text.
QString lastComponent(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The shell command itself; `separator` joins the cd and the program call.
// A cd that fails ends the script: the program is never looked for in the
// caller's folder.
QString shellCommand(const ScriptInputs& in, const QString& separator) {
    const QString r = in.setName;
    QString cmd;
    switch (in.emulator) {
    case 0: {
        // For /opt/my games/mame and the set pacman this gives cd '/opt/my games' || exit 1, the
        // separator, then ./mame pacman. The ./ stands outside any quotes, but ./'my mame' is
        // still one word to the shell.
        cmd = QStringLiteral("cd ") + shellWord(folderOf(in.programPath)) + QStringLiteral(" || exit 1") + separator +
              QStringLiteral("./") + shellWord(lastComponent(in.programPath)) + QLatin1Char(' ') + shellWord(r);
        break;
    }
    case 1: {
        QString x = bundleExecutable(in.osxApplication);
        if (x.isEmpty()) x = in.osxApplication;  // not a bundle: the path as given
        cmd = quotedSlot(x) + QStringLiteral(" -Game ") + shellWord(r);
        break;
    }
    case 2: {
        const QString archive = QStringLiteral("%1/Documents/MacMAME User Data/ROMs/%2.zip").arg(in.homeFolder, r);
        // Returns directly instead of breaking, so the option loop below is skipped even if the
        // caller filled in.options.
        return QStringLiteral("open -a ") + quotedSlot(in.macMameApplication) + QLatin1Char(' ') + quotedSlot(archive);
    }
    default: return {};
    }
    if (in.withOptions)
        for (const QString& o : in.options) cmd += QLatin1Char(' ') + shellWord(o);
    return cmd;
}

}  // namespace

QString shellWord(const QString& text) { return isPlainWord(text) ? text : quotedSlot(text); }

QString appleScriptEscaped(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        // Each character of the input is looked at once, so the added backslashes are not escaped
        // again. The shell's '\'' becomes '\\'' here, and AppleScript turns it back before the
        // shell reads it.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString makeScriptText(const ScriptInputs& in) {
    // Checked before the format: shellCommand returns an empty text for an unknown emulator, and
    // the shell script and AppleScript cases would wrap that into a script that is not empty.
    if (in.emulator < 0 || in.emulator > 2) return {};
    switch (in.format) {
    case ScriptCommandFile: return shellCommand(in, QStringLiteral("\n"));
    case ScriptShellScript: return QStringLiteral("#!/bin/sh\n\n") + shellCommand(in, QStringLiteral("\n"));
    case ScriptAppleScript:
        // The semicolon keeps the command on one line inside the AppleScript string, and the shell
        // still reads it as the end of the cd and its exit.
        return QStringLiteral("do shell script \"") + appleScriptEscaped(shellCommand(in, QStringLiteral(";"))) +
               QLatin1Char('"');
    default: return {};
    }
}

QString makeScriptFileName(const ScriptInputs& in) {
    const QStringList titles = scriptEmulatorTitles();
    // An emulator outside the menu gives an empty title, so names 4 to 6 would then begin with the
    // underscore.
    const QString emu = (in.emulator >= 0 && in.emulator < titles.size()) ? titles[in.emulator] : QString();
    QString part;
    switch (in.filename) {
    case 0: part = in.setName; break;
    case 1: part = in.titleE; break;
    case 2: part = in.titleJ; break;
    // Only the extension remains, for example .tool for a command file.
    case 3: break;
    // With emulator 0, set pacman and format 1 the name becomes SDLMAME_pacman.sh.
    case 4: part = emu + QLatin1Char('_') + in.setName; break;
    case 5: part = emu + QLatin1Char('_') + in.titleE; break;
    case 6: part = emu + QLatin1Char('_') + in.titleJ; break;
    default: break;
    }
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    // fill keeps the length, so a dot becomes one underscore and two dots become two.
    if (part == QLatin1String(".") || part == QLatin1String("..")) part.fill(QLatin1Char('_'));
    return part + scriptExtension(in.format);
}

bool writeScriptFile(const QString& path, const QString& text, int format, QString* error) {
    if (!writeFileAtomically(path, text.toUtf8(), error)) return false;
    if (format == ScriptCommandFile) {
        // Qt has separate flags for the file's owner and the current user; on Unix both set the
        // owner bits, so together these make 755. The other two formats keep the mode the atomic
        // write gave them.
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                          QFileDevice::ExeOther;
        if (!QFile::setPermissions(path, mode)) {
            if (error)
                *error =
                    QCoreApplication::translate("vorlane::UtilityText", "The file's permissions could not be set.");
            // The text is already at `path` by now, so false does not always mean that no file was
            // written.
            return false;
        }
    }
    return true;
}

void fillScriptEmulatorInputs(ScriptInputs& in, const SettingsStore& settings, OptionTranslator& translator) {
    OptionSnapshot snap = OptionSnapshot::fromSettings(settings);
    // These go into the snapshot before the options are worked out, because an option value can
    // depend on the game. The caller must therefore have set them in `in` beforehand.
    snap.setName = in.setName;
    snap.titleE = in.titleE;
    snap.titleJ = in.titleJ;
    in.programPath = sdlmameProgram(settings);
    // Replaces the stored path with the program that was found, so the options are worked out for
    // the same program the script will start.
    snap.executionPath = in.programPath;
    in.osxApplication = snap.mameosxPath;
    in.macMameApplication = snap.applicationPath;
    in.homeFolder = QDir::homePath();
    // Cleared before the early return, so inputs used again for MacMAME do not keep another
    // emulator's options.
    in.options.clear();
    if (in.emulator != 0 && in.emulator != 1) return;  // MacMAME takes no options

    // What a launch would run now: the game (for MAME OS X "-Game" and the
    // game) and then the rest of the launcher's arguments.
    const EmulatorKind kind = in.emulator == 0 ? EmulatorKind::Sdlmame : EmulatorKind::Mameosx;
    const int gameArguments = in.emulator == 0 ? 1 : 2;
    LaunchEnvironment env(translator);
    env.homeFolder = in.homeFolder;
    const LaunchPlan plan = planLaunch(kind, in.setName, snap, env);
    if (plan.ok() && plan.arguments.size() >= gameArguments) {
        // shellCommand writes the game itself, so it is cut off here. For MAME OS X the first two
        // arguments are -Game and the set, and mid(2) keeps what follows; without the cut the
        // script would name the game twice.
        in.options = plan.arguments.mid(gameArguments);
    } else {
        // No program to ask: the options as the preferences give them.
        in.options = toProcessArguments(in.emulator == 0 ? sdlmameOptionList(snap) : mameosxOptionList(snap));
    }
}

// Returns 0 after printing the path, 2 when the arguments cannot be parsed, and 1 when the game,
// folder, title or write fails. The path goes to `out` and messages go to `err`, so a caller can
// read the path alone.
int runMakeScriptVerb(const QStringList& args, QTextStream& out, QTextStream& err, const SettingsStore& settings,
                      OptionTranslator& translator) {
    static const VerbSyntax syntax{"make-script",
                                   kMakeScriptUsage,
                                   1,
                                   1,
                                   true,
                                   "needs SETNAME, --format, --emulator, --filename and -o DIR",
                                   {"--format", "--emulator", "--filename"},
                                   {"--no-options"}};
    const auto p = parseToolArgs(syntax, args, err);
    if (!p) return 2;
    // Each of the three menus' positions: needed, and within the menu.
    int chosen[3] = {-1, -1, -1};
    const char* menus[3] = {"--format", "--emulator", "--filename"};
    for (int m = 0; m < 3; ++m) {
        const QString option = QString::fromLatin1(menus[m]);
        if (!p->has(option)) return toolUsageError(err, syntax, QString::fromLatin1(syntax.needs));
        const QString v = p->value(option);
        bool ok = false;
        const int n = v.toInt(&ok);
        // m is 2 for --filename, whose menu has seven entries; the other two have three each. So 6
        // is accepted for --filename, while 3 is refused for --format.
        const int last = m == 2 ? 6 : 2;
        if (!ok || n < 0 || n > last)
            return toolUsageError(
                err, syntax, QStringLiteral("%1 takes a number from 0 to %2, not '%3'").arg(option).arg(last).arg(v));
        chosen[m] = n;
    }
    const int format = chosen[0], emulator = chosen[1], filename = chosen[2];
    const bool withOptions = !p->has(QStringLiteral("--no-options"));
    const QStringList& positional = p->positional;
    const QString& dir = p->output;
    // The argument can be present and still be empty, for example when a calling script passes "".
    if (positional[0].isEmpty()) {
        err << "Game is not selected.\n";
        return 1;
    }
    if (!QFileInfo(dir).isDir()) {
        err << "vorlane-tool make-script: " << dir << " is not a folder\n";
        return 1;
    }

    ScriptInputs in;
    in.format = format;
    in.emulator = emulator;
    in.filename = filename;
    in.withOptions = withOptions;
    in.setName = positional[0];
    // The titles of the set, as the game table would give them.
    const CatalogueReadResult catalogue = readCatalogueFile(CatalogueStore::defaultCatalogueFile());
    bool listed = false;
    for (const GameRecord& g : catalogue.records) {
        if (g.romid == in.setName) {
            in.titleE = g.title;
            in.titleJ = g.titlejp;
            listed = true;
            break;
        }
    }
    // Names 0, 3 and 4 use no title, so with them a script can be made for a set the catalogue
    // does not hold.
    const bool needsTitle = filename == 1 || filename == 2 || filename == 5 || filename == 6;
    if (needsTitle && !listed) {
        err << "vorlane-tool make-script: " << in.setName << " is not in the catalogue "
            << CatalogueStore::defaultCatalogueFile() << ", so it has no title for the file name\n";
        return 1;
    }
    // Has to follow the catalogue search, because it copies the titles into the snapshot the
    // options come from.
    fillScriptEmulatorInputs(in, settings, translator);
    // filePath would return a name starting with a slash unchanged, ignoring `dir`;
    // makeScriptFileName has already turned slashes into underscores.
    const QString path = QDir(dir).filePath(makeScriptFileName(in));
    QString error;
    if (!writeScriptFile(path, makeScriptText(in), format, &error)) {
        err << UtilityText::writeError(path, error) << '\n';
        return 1;
    }
    out << path << '\n';
    return 0;
}

}  // namespace vorlane
