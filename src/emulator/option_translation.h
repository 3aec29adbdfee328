#pragma once
// Speaking the installed emulator's language. The SDLMAME option list was
// made for an older SDLMAME; a newer program has dropped some options and
// renamed or retyped others. OptionTranslator learns what a program accepts
// (its -showconfig, -showusage and -help output), once per program path and
// modification time, keeps that in a cache file in the settings folder, and
// translates a process argument vector for that program:
//  - an option the program accepts goes through unchanged;
//  - an option a rule of kOptionRules covers is replaced as the rule says,
//    when the program accepts the replacement;
//  - any other option is left out together with its value, with one log
//    line per option.
// A program that knows every option gets the list unchanged; a program that
// cannot be asked (not startable, prints nothing, or names none of the
// options the builders emit) gets it unchanged too.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlane {

// A renamed option. `from` (with its value when `fromTakesValue`) becomes
// `to`, where "%1" stands for that value.
struct OptionRule {
    const char* from;
    bool fromTakesValue;
    QStringList to;
};
// The table of renamed options, in one place.
const std::vector<OptionRule>& optionRules();

// The log line for an option left out.
QString optionLeftOutLine(const QString& option);
// Whether `option` is one of the information commands or list exports
// ("-listxml", "-verifyroms", ...). These are never left out.
bool isCommandOption(const QString& option);
// The log line for an information command the program does not know.
QString commandRefusedLine(const QString& option);

// What one program accepts.
struct ProgramOptions {
    QString program;      // as probed (absolute path)
    qint64 modified = 0;  // modification time, ms since the epoch
    qint64 size = 0;
    QString version;  // first line of -help ("MAME v0.251 (unknown)")
    // option name (without "-") -> its current value from -showconfig, or a
    // null string when only -showusage named it (type unknown).
    QHash<QString, QString> options;
    // Options whose left-out line has been shown for this program version.
    QStringList reported;

    bool knows(const QString& name) const { return options.contains(name); }
    // "-name" / "-noname" as a switch of its own.
    bool acceptsSwitch(const QString& option) const;
    // "-name value".
    bool acceptsValueOption(const QString& option) const;
};

// Parses program output into `into.options` (both may be given).
void parseShowConfig(const QString& text, ProgramOptions& into);
void parseShowUsage(const QString& text, ProgramOptions& into);

struct TranslatedArguments {
    QStringList arguments;
    QStringList leftOut;   // the options left out, in order
    QStringList logLines;  // one line per option left out (each ends in "\n")
    // An information command the program does not know: it stays in
    // `arguments`, and the run must be refused (logLines then ends with
    // commandRefusedLine()).
    QString refusedCommand;
};

// Translates a process argument vector (no shell quoting; the set name or
// other non-option words pass as they are) for `known`.
TranslatedArguments translateArguments(const ProgramOptions& known, const QStringList& args);

class OptionTranslator {
public:
    // `cacheFile` "" = defaultCacheFile().
    explicit OptionTranslator(const QString& cacheFile = QString());
    // "emulator-options.json" in the folder of the settings file.
    static QString defaultCacheFile();

    QString cacheFile() const { return m_cacheFile; }

    // What `program` accepts: from memory or the cache file when its path,
    // modification time and size match, else probed (and the cache file
    // rewritten). None when the program cannot be asked; `error` says why.
    std::optional<ProgramOptions> programOptions(const QString& program, QString* error = nullptr);

    // translateArguments() for `program`; unchanged when it cannot be asked.
    TranslatedArguments translate(const QString& program, const QStringList& args);

    // The left-out lines of `leftOut` not yet shown for this version of
    // `program`; they count as shown from now on (kept in the cache file,
    // forgotten when the program changes and is probed again).
    QStringList unreportedLines(const QString& program, const QStringList& leftOut);

    // How many times a program was started to learn its options.
    int probeCount() const { return m_probes; }
    // Forgets the in-memory copy (the cache file stays).
    void clearMemory() { m_memory.clear(); }
    // Milliseconds one probe run may take before it is killed.
    void setProbeTimeout(int ms) { m_timeoutMs = ms; }

private:
    std::optional<ProgramOptions> probe(const QString& program, qint64 modified, qint64 size, QString* error);
    std::optional<ProgramOptions> loadCached(const QString& program, qint64 modified, qint64 size);
    void storeCached(const ProgramOptions& options);

    QString m_cacheFile;
    QHash<QString, ProgramOptions> m_memory;
    int m_probes = 0;
    int m_timeoutMs = 10000;
};

}  // namespace vorlane
