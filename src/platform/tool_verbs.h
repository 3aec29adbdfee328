#pragma once
// The verbs of vorlane-tool. Each subsystem registers its own in
// register<Subsystem>Verbs(); the tool's main dispatches on the first
// argument. A verb returns the exit status: 0 on success, 1 on bad input or
// failure (after a one-line message on `err`), 2 on a usage error.

#include <QIODevice>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>
#include <vector>

namespace vorlane {

struct ToolVerb {
    QString name;
    QString usage;  // e.g. "list [CATALOGUE] [--sort KEY]"
    std::function<int(const QStringList& args, QTextStream& out, QTextStream& err)> run;
};
using ToolVerbs = std::vector<ToolVerb>;

// What a verb accepts: positional arguments (between minPositional and
// maxPositional of them), "-o OUT" (needed, or not allowed) and named options
// with a value ("--opt V" or "--opt=V", repeatable) or without (flags).
struct VerbSyntax {
    const char* verb;
    const char* usage;  // e.g. "list [CATALOGUE] [--sort KEY]"
    int minPositional;
    int maxPositional;
    bool output;
    const char* needs;  // the message when positional arguments or -o OUT are off
    // Up to four option names each ("--sort"); plain char arrays, so that a
    // syntax is a constant made before main() without running code.
    struct Names {
        const char* names[4] = {};
        bool contains(QStringView option) const {
            for (const char* n : names)
                if (n && option == QLatin1String(n)) return true;
            return false;
        }
    };
    Names valueOptions = {};
    Names flags = {};
};

struct ParsedArgs {
    QStringList positional;
    QString output;
    QMap<QString, QStringList> options;  // option -> values (flags: one empty value)
    bool has(const QString& option) const { return options.contains(option); }
    QString value(const QString& option) const { return options.value(option).value(0); }
};

// The verb `syntax` describes, run by `run`.
inline ToolVerb toolVerb(const VerbSyntax& syntax,
                         std::function<int(const QStringList&, QTextStream&, QTextStream&)> run) {
    return {QString::fromLatin1(syntax.verb), QString::fromLatin1(syntax.usage), std::move(run)};
}

// A command-line argument as the verbs get it: its text in the locale's
// encoding, or, when its bytes are not valid there (a file name holding a
// Latin-1 byte in a UTF-8 locale), the valid characters with each other byte
// as U+DC80..U+DCFF, which parseToolArgs refuses: such an argument would
// otherwise name another file than the one meant.
QString toolArgument(const char* argument);

// One line on `err`: "vorlane-tool VERB: WHY (usage: ...)"; returns 2.
int toolUsageError(QTextStream& err, const VerbSyntax& syntax, const QString& why);
// The arguments as `syntax` reads them; nothing (after the usage message on
// `err`) when they do not fit it, or when one of them cannot name a file
// exactly (see toolArgument).
std::optional<ParsedArgs> parseToolArgs(const VerbSyntax& syntax, const QStringList& args, QTextStream& err);

// The tool's standard output: every write goes straight to descriptor 1
// (the QTextStream over it does the buffering) and is checked; after the
// first failure (a full disk, /dev/full, a closed descriptor) nothing more
// is written and the failure is kept for finish().
class StandardOutput final : public QIODevice {
public:
    StandardOutput();
    // The last step of every run of the tool: flushes `stream` (the stream
    // over this device), then closes descriptor 1, so that output that did
    // not reach its file is never taken for success. Returns false after one
    // line on `err`: "vorlane-tool: write error: REASON".
    bool finish(QTextStream& stream, QTextStream& err);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_error = 0;  // errno of the first failed write
};

// Each subsystem's verbs, given the services they use, which the tool's
// main makes once (the store over the application's settings file, a
// platform without a desktop). The services outlive the verbs.
class OptionTranslator;
class Platform;
class SettingsStore;
// The sets the ROM check found playable, as the main window shows them (the
// kept result for the stored emulator and ROM folder); nothing while no
// check has kept one, with the reason in `error` when one could not be read.
using PlayableSetsSource = std::function<std::optional<QSet<QString>>(QString* error)>;
void registerCatalogueVerbs(ToolVerbs& verbs, const SettingsStore& settings, PlayableSetsSource playableSets);
void registerEmulatorVerbs(ToolVerbs& verbs, const SettingsStore& settings, OptionTranslator& translator);
void registerMediaVerbs(ToolVerbs& verbs, const SettingsStore& settings);
void registerFavoritesVerbs(ToolVerbs& verbs, const SettingsStore& settings, Platform& platform);
void registerUtilityVerbs(ToolVerbs& verbs, const SettingsStore& settings, Platform& platform,
                          OptionTranslator& translator);
void registerPlayHistoryVerbs(ToolVerbs& verbs);
void registerAppearanceVerbs(ToolVerbs& verbs);

}  // namespace vorlane
