/*
 * Learns which options an emulator accepts and rewrites an argument vector to suit it.
 * OptionTranslator::programOptions() finds the answer in memory, then in the JSON cache file, and
 * last by running the program; translateArguments() then keeps, replaces or leaves out each
 * option. Throughout, a null value in ProgramOptions means the option is known by name but not by
 * type, while an empty value means it was listed in the configuration without one. Parsing, the
 * acceptance tests and the cache all depend on that difference.
 */
#include "emulator/option_translation.h"
#include "emulator/command_line.h"
#include "emulator/info_commands.h"
#include "platform/files.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace vorlane {

// translateArguments() takes the first rule that fits. A "%1" word stands for the old option's
// value, so "-beam 1.5" becomes "-beam_width_min 1.5 -beam_width_max 1.5".
const std::vector<OptionRule>& optionRules() {
    // Options of the older SDLMAME that today's MAME names differently. A rule
    // applies only when the program does not accept the old form and does
    // accept every option of the new one; options without a rule that the
    // program does not know (-multithreading, -antialias, -use_backdrops,
    // -use_overlays, -use_bezels and their "-no" forms) are left out.
    static const std::vector<OptionRule> rules = {
        // "-sound" became an output-method choice; "-sound" alone meant on.
        {"-sound", false, {QStringLiteral("-sound"), QStringLiteral("auto")}},
        {"-nosound", false, {QStringLiteral("-sound"), QStringLiteral("none")}},
        // One beam width became a minimum and a maximum.
        {"-beam",
         true,
         {QStringLiteral("-beam_width_min"), QStringLiteral("%1"), QStringLiteral("-beam_width_max"),
          QStringLiteral("%1")}},
        // The YUV scaling mode of SDLMAME 0.12x is today's -scalemode.
        {"-yuvmode", true, {QStringLiteral("-scalemode"), QStringLiteral("%1")}},
    };
    return rules;
}

QString optionLeftOutLine(const QString& option) {
    return QStringLiteral("Option %1 is not known to this emulator; left out.\n").arg(option);
}

// The list is built once from the command and export items; their empty entries are dropped, as
// they name no option.
bool isCommandOption(const QString& option) {
    if (option.size() < 2 || !option.startsWith(QLatin1Char('-'))) return false;
    static const QStringList commands = [] {
        QStringList all = commandItems() + exportItems();
        all.removeAll(QString());
        all.removeDuplicates();
        return all;
    }();
    return commands.contains(option);
}

QString commandRefusedLine(const QString& option) {
    return QStringLiteral("The emulator does not know the command %1; nothing was run.\n").arg(option);
}

namespace {

// A value of "0" or "1" is taken as the mark of a boolean, so a numeric option that currently
// stands at 1 looks like a switch too.
bool isBoolValue(const QString& v) { return v == QLatin1String("0") || v == QLatin1String("1"); }

QString optionName(const QString& option) { return option.startsWith(QLatin1Char('-')) ? option.mid(1) : option; }

// A lone "-" is a plain word. A negative number such as "-1" does count as an option, which is why
// a value has to be consumed together with its option.
bool isOption(const QString& word) { return word.size() > 1 && word.startsWith(QLatin1Char('-')); }

// Option names are words of letters, digits and underscores ("rompath",
// "beam_width_min"); a banner or an error message is none.
bool isOptionName(const QString& name) {
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_]+$"));
    return word.match(name).hasMatch();
}

// Whether the probe learnt anything the builders could use: at least one
// option they emit, or one a rule maps to. A program that names none of them
// is no emulator this translation knows how to speak to.
bool namesABuilderOption(const ProgramOptions& o) {
    // One match is enough. The keys carry no dash while the builders and rules use one, so it is
    // put back before comparing.
    for (auto it = o.options.constBegin(); it != o.options.constEnd(); ++it) {
        const QString option = QStringLiteral("-") + it.key();
        if (optionArity(option) >= 0) return true;
        for (const OptionRule& rule : optionRules())
            if (rule.to.contains(option)) return true;
    }
    return false;
}

}  // namespace

// Tells whether the option can stand without a value. The name is tried as it is before "no" is
// taken off, so an option whose own name begins with "no" is found first. With "sound" at "1",
// "-nosound" is accepted; with "sound" at "auto" it is not, and the rule for it gets its turn.
bool ProgramOptions::acceptsSwitch(const QString& option) const {
    const QString name = optionName(option);
    auto fits = [this](const QString& n) {
        const QString v = options.value(n);
        return v.isNull() || isBoolValue(v);  // type unknown, or a boolean
    };
    if (knows(name)) return fits(name);
    if (name.startsWith(QLatin1String("no")) && knows(name.mid(2))) return fits(name.mid(2));
    return false;
}

// Looks at the name alone: the option's current value plays no part, even if it is "0" or "1".
bool ProgramOptions::acceptsValueOption(const QString& option) const { return knows(optionName(option)); }

// Splits each line at its first white space: "rompath   roms;more" gives the name "rompath" and
// the value "roms;more". A name that appears again replaces the earlier value.
void parseShowConfig(const QString& text, ProgramOptions& into) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('<'))) continue;
        static const QRegularExpression space(QStringLiteral("\\s"));
        const qsizetype gap = line.indexOf(space);
        const QString name = gap < 0 ? line : line.left(gap);
        if (!isOptionName(name)) continue;  // not a configuration line ("Error: ...", "-flag")
        const QString value = gap < 0 ? QStringLiteral("") : line.mid(gap).trimmed();
        // The stored value must not be null, or the option would look like one known from
        // -showusage alone and pass as a switch.
        into.options.insert(name, value.isNull() ? QStringLiteral("") : value);
    }
}

// Adds names with a null value and leaves known ones untouched, so it has to run after
// parseShowConfig() to keep the values found there. Indented lines are skipped, as the dash must
// be the first character.
void parseShowUsage(const QString& text, ProgramOptions& into) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char('-')) || line.size() < 2) continue;
        // The name ends at the first white space, so an alias later on the line is not recorded.
        qsizetype end = 1;
        while (end < line.size() && !line.at(end).isSpace()) ++end;
        // "-name / -alias" lists of older builds
        const QString name = line.mid(1, end - 1);
        if (isOptionName(name) && !into.options.contains(name)) into.options.insert(name, QString());
    }
}

namespace {

// Whether `known` accepts every option of a replacement template.
bool acceptsTemplate(const ProgramOptions& known, const QStringList& to) {
    // Walks the template as option and value pairs. In "-sound auto" the next word is no option,
    // so "-sound" is tested as taking a value and "auto" is stepped over; an option followed by
    // another option, or by nothing, is tested as a switch.
    for (qsizetype i = 0; i < to.size(); ++i) {
        if (!isOption(to.at(i))) continue;
        const bool valued = i + 1 < to.size() && !isOption(to.at(i + 1));
        if (valued) {
            if (!known.acceptsValueOption(to.at(i))) return false;
            ++i;
        } else if (!known.acceptsSwitch(to.at(i))) {
            return false;
        }
    }
    return true;
}

// Replaces words that are exactly "%1"; a "%1" inside a longer word would stay as it is.
QStringList fill(const QStringList& to, const QString& value) {
    QStringList out;
    for (const QString& t : to) out << (t == QLatin1String("%1") ? value : t);
    return out;
}

}  // namespace

// Goes through the words from left to right, each option taking its value along. With "sound" at
// "auto", "-nosound" fails as a switch and comes out as "-sound none" through its rule, while
// "-antialias" on a program that lacks it ends in `leftOut` and `logLines`.
TranslatedArguments translateArguments(const ProgramOptions& known, const QStringList& args) {
    TranslatedArguments r;
    for (qsizetype n = 0; n < args.size(); ++n) {
        const QString& word = args.at(n);
        if (!isOption(word)) {  // set name, ROM path, a value
            r.arguments << word;
            continue;
        }
        const QString name = optionName(word);
        if (isCommandOption(word)) {
            // A command is the run's purpose: without it the program would
            // start the game instead.
            r.arguments << word;
            // An unknown command stays in `arguments`; refusedCommand is what tells the caller not
            // to run them. Only the first such command is recorded and logged.
            if (!known.knows(name) && r.refusedCommand.isEmpty()) {
                r.refusedCommand = word;
                r.logLines << commandRefusedLine(word);
            }
            continue;
        }
        // The builders' own options say whether they take a value; for any
        // other option the program's current value does (a non-boolean
        // value means the option takes one).
        const int arity = optionArity(word);
        bool valued = arity == 1;
        // A null value gives no hint of the type, so an option known by name alone is treated as a
        // switch and the next word is handled by itself.
        if (arity < 0 && known.knows(name)) {
            const QString v = known.options.value(name);
            valued = !v.isNull() && !isBoolValue(v);
        }
        // A value option at the very end has nothing to take; it is then passed on alone.
        const bool hasValue = valued && n + 1 < args.size();
        const QString value = hasValue ? args.at(n + 1) : QString();

        bool accepted = valued ? known.acceptsValueOption(word) : known.acceptsSwitch(word);
        if (accepted) {
            r.arguments << word;
            if (hasValue) r.arguments << value;
            // Steps over the value so that one beginning with "-" is not read as the next option.
            if (hasValue) ++n;
            continue;
        }
        bool replaced = false;
        for (const OptionRule& rule : optionRules()) {
            // The rule must agree on whether a value is taken, or "%1" would have nothing to stand
            // for.
            if (word != QLatin1String(rule.from) || rule.fromTakesValue != valued) continue;
            if (!acceptsTemplate(known, rule.to)) continue;
            r.arguments << fill(rule.to, value);
            replaced = true;
            break;
        }
        // The value goes with its option even when that is left out; otherwise it would remain as
        // a stray word and could be read as a set name.
        if (hasValue) ++n;
        if (replaced) continue;
        r.leftOut << word;
        r.logLines << optionLeftOutLine(word);
    }
    return r;
}

// --- the translator with its cache ---

OptionTranslator::OptionTranslator(const QString& cacheFile)
    : m_cacheFile(cacheFile.isEmpty() ? defaultCacheFile() : cacheFile) {}

// The cache lies in the folder of the settings file.
QString OptionTranslator::defaultCacheFile() {
    return QFileInfo(SettingsStore::applicationFileName()).absolutePath() + QStringLiteral("/emulator-options.json");
}

// The absolute path is the key, and modification time and size must both match, so replacing or
// updating the program makes it be asked again. A failed probe is not stored, so the next call
// tries once more. A probe blocks the caller until the runs end or time out.
std::optional<ProgramOptions> OptionTranslator::programOptions(const QString& program, QString* error) {
    QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable()) {
        if (error)
            *error = QCoreApplication::translate("vorlane::OptionTranslator", "%1 is not an executable program.")
                         .arg(program);
        return std::nullopt;
    }
    const QString path = fi.absoluteFilePath();
    const qint64 modified = fi.lastModified().toMSecsSinceEpoch();
    const qint64 size = fi.size();

    auto it = m_memory.constFind(path);
    if (it != m_memory.constEnd() && it->modified == modified && it->size == size) return *it;

    if (auto cached = loadCached(path, modified, size)) {
        // Keeps the entry in memory so that later calls do not read the file again.
        m_memory.insert(path, *cached);
        return cached;
    }
    auto probed = probe(path, modified, size, error);
    if (!probed) return std::nullopt;
    m_memory.insert(path, *probed);
    storeCached(*probed);
    return probed;
}

// When the program's options cannot be learnt, the arguments pass through as they are, with
// nothing in `leftOut` or `logLines`.
TranslatedArguments OptionTranslator::translate(const QString& program, const QStringList& args) {
    if (auto known = programOptions(program)) return translateArguments(*known, args);
    TranslatedArguments unchanged;
    unchanged.arguments = args;
    return unchanged;
}

// Returns lines for the options not yet reported for this program. The names are kept in its cache
// entry, so they stay reported in later sessions until the program's time or size changes.
QStringList OptionTranslator::unreportedLines(const QString& program, const QStringList& leftOut) {
    if (leftOut.isEmpty()) return {};
    auto known = programOptions(program);
    // With no entry to remember them in, all the options are reported.
    if (!known) {
        QStringList lines;
        for (const QString& o : leftOut) lines << optionLeftOutLine(o);
        return lines;
    }
    QStringList lines;
    // A reference into m_memory, so the names added below are remembered in this session as well
    // as in the file.
    ProgramOptions& entry = m_memory[known->program];
    entry = *known;
    for (const QString& o : leftOut) {
        if (entry.reported.contains(o)) continue;
        entry.reported << o;
        lines << optionLeftOutLine(o);
    }
    if (!lines.isEmpty()) storeCached(entry);
    return lines;
}

// Runs the program up to three times: -showconfig for names and values, -showusage for names the
// first lacks, and -help for the version. It fails if the first run fails without yielding an
// option, or if the names found include none the builders or rules use.
std::optional<ProgramOptions> OptionTranslator::probe(const QString& program, qint64 modified, qint64 size,
                                                      QString* error) {
    auto run = [&](const QString& option, bool* ok) -> QString {
        QProcess p;
        p.setProgram(program);
        p.setArguments({option});
        p.setWorkingDirectory(QFileInfo(program).absolutePath());
        // Empty input keeps a program that reads from standard input from waiting on it.
        p.setStandardInputFile(QProcess::nullDevice());
        // Standard error is kept apart so that warnings do not mix with the lines to be parsed.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start();
        ++m_probes;
        *ok = p.waitForStarted(m_timeoutMs);
        if (!*ok) return {};
        // On a timeout the process is killed and given up to a second to end. What it printed
        // until then is still returned, with `ok` false.
        if (!p.waitForFinished(m_timeoutMs)) {
            p.kill();
            p.waitForFinished(1000);
            *ok = false;
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    };

    ProgramOptions o;
    o.program = program;
    o.modified = modified;
    o.size = size;
    bool ok = false;
    parseShowConfig(run(QStringLiteral("-showconfig"), &ok), o);
    // Options read before a timeout are good enough to go on with, so both conditions must hold to
    // give up here.
    if (!ok && o.options.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("vorlane::OptionTranslator",
                                                 "%1 could not be started to learn its options.")
                         .arg(program);
        return std::nullopt;
    }
    parseShowUsage(run(QStringLiteral("-showusage"), &ok), o);
    if (!namesABuilderOption(o)) {
        if (error)
            *error = QCoreApplication::translate("vorlane::OptionTranslator", "%1 named no options.").arg(program);
        return std::nullopt;
    }
    const QString help = run(QStringLiteral("-help"), &ok);
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        // The first line with any text becomes the version; with no help output it stays empty and
        // the probe still succeeds.
        if (!line.trimmed().isEmpty()) {
            o.version = line.trimmed();
            break;
        }
    }
    return o;
}

namespace {

// An unreadable file, broken JSON or a top level that is no object all give an empty object, which
// callers treat as a cache without entries.
QJsonObject readCache(const QString& file) {
    const std::optional<QByteArray> bytes = readWholeFile(file, InputLimit::smallFile);
    if (!bytes) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    return doc.isObject() ? doc.object() : QJsonObject();
}

}  // namespace

std::optional<ProgramOptions> OptionTranslator::loadCached(const QString& program, qint64 modified, qint64 size) {
    const QJsonObject programs = readCache(m_cacheFile).value(QStringLiteral("programs")).toObject();
    const QJsonObject e = programs.value(program).toObject();
    if (e.isEmpty()) return std::nullopt;
    // A missing field reads as -1, which no file size equals. The numbers are stored as doubles,
    // which hold whole numbers exactly up to 2^53, far above present times in milliseconds.
    if (qint64(e.value(QStringLiteral("modified")).toDouble(-1)) != modified ||
        qint64(e.value(QStringLiteral("size")).toDouble(-1)) != size)
        return std::nullopt;
    ProgramOptions o;
    o.program = program;
    o.modified = modified;
    o.size = size;
    o.version = e.value(QStringLiteral("version")).toString();
    const QJsonArray reported = e.value(QStringLiteral("reported")).toArray();
    for (const auto& v : reported) o.reported << v.toString();
    const QJsonObject config = e.value(QStringLiteral("config")).toObject();
    for (auto it = config.begin(); it != config.end(); ++it) {
        const QString v = it.value().toString();
        o.options.insert(it.key(), v.isNull() ? QStringLiteral("") : v);
    }
    // Names from "usage" get their null value back here; "config" is read first and wins if a name
    // is in both.
    const QJsonArray usage = e.value(QStringLiteral("usage")).toArray();
    for (const auto& v : usage) {
        const QString n = v.toString();
        if (!n.isEmpty() && !o.options.contains(n)) o.options.insert(n, QString());
    }
    // An entry without a usable option is refused under the same test as a probe, so the program
    // is asked again.
    if (!namesABuilderOption(o)) return std::nullopt;
    return o;
}

// Reads the file afresh and replaces this program's entry alone, so the entries of other programs
// are kept.
void OptionTranslator::storeCached(const ProgramOptions& o) {
    // The cache holds only what probes found; a file that does not parse is
    // rebuilt from the entries of this run.
    QJsonObject root = readCache(m_cacheFile);
    QJsonObject programs = root.value(QStringLiteral("programs")).toObject();
    QJsonObject config;
    QJsonArray usage;
    for (auto it = o.options.constBegin(); it != o.options.constEnd(); ++it) {
        // JSON text cannot tell a null string from an empty one, so names without a known value go
        // into a list of their own.
        if (it.value().isNull()) usage.append(it.key());
        else config.insert(it.key(), it.value());
    }
    QJsonObject e;
    e.insert(QStringLiteral("modified"), double(o.modified));
    e.insert(QStringLiteral("size"), double(o.size));
    e.insert(QStringLiteral("version"), o.version);
    e.insert(QStringLiteral("config"), config);
    e.insert(QStringLiteral("usage"), usage);
    e.insert(QStringLiteral("reported"), QJsonArray::fromStringList(o.reported));
    programs.insert(o.program, e);
    root.insert(QStringLiteral("format"), 1);
    root.insert(QStringLiteral("programs"), programs);
    QDir().mkpath(QFileInfo(m_cacheFile).absolutePath());
    // The result is not checked: if writing fails, this session goes on with m_memory and a later
    // one probes again.
    writeFileAtomically(m_cacheFile, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

}  // namespace vorlane
