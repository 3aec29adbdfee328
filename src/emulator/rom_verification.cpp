/*
 * Runs the emulator over a ROM folder, sorts the sets it names into playable and bad, and keeps
 * such results as JSON files. During a run, start() wires the process's signals to readOutput()
 * and processEnded(); both pass lines to takeLine(), which fills m_result and moves the progress
 * on. A run ends in finished(), failed() or cancelled(), with m_process emptied before the signal
 * goes out, since a non-null m_process is what marks a check as running. Saving a result is left
 * to the receiver of finished(). The load and save functions work apart from the run and meet
 * through a path derived from emulator version and ROM folder.
 */
#include "emulator/rom_verification.h"

#include "emulator/emulator_paths.h"
#include "emulator/option_translation.h"
#include "emulator/process_output.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include "platform/files.h"
#include "platform/kept_results.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace vorlane {

// The set name is the first word after "romset ", so "romset 1392apvs [1292apvs] is good" gives
// "1392apvs" and the name in brackets is dropped. The verdict is read from the end of the line,
// whatever stands between.
std::optional<VerifyromsVerdict> parseVerifyromsVerdict(QStringView line) {
    line = line.trimmed();
    if (!line.startsWith(u"romset ")) return std::nullopt;
    QStringView rest = line.mid(7);
    const qsizetype gap = rest.indexOf(u' ');
    // Besides a line without a second space (-1), this turns away an empty name (0).
    if (gap <= 0) return std::nullopt;
    VerifyromsVerdict v;
    v.set = rest.left(gap).toString();
    if (line.endsWith(u" is good") || line.endsWith(u" is best available")) v.playable = true;
    else if (!line.endsWith(u" is bad")) return std::nullopt;
    return v;
}

QString playableSetsFile(const QString& dataFolder, const QString& emulatorVersion, const QString& romFolder) {
    return keptResultFile(dataFolder, QLatin1String("playable"), emulatorVersion, romFolder);
}

// A missing file is the ordinary case of no check made yet and leaves `error` untouched; an
// unreadable or mismatched file sets it.
std::optional<PlayableSets> loadPlayableSets(const QString& dataFolder, const QString& emulatorVersion,
                                             const QString& romFolder, QString* error) {
    const QString path = playableSetsFile(dataFolder, emulatorVersion, romFolder);
    if (!QFileInfo::exists(path)) return std::nullopt;
    QString why;
    const std::optional<QByteArray> bytes = readWholeFile(path, InputLimit::smallFile, &why);
    if (!bytes) {
        if (error)
            *error = QCoreApplication::translate("vorlane::RomVerification", "%1 could not be read: %2").arg(path, why);
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &parseError);
    // Broken JSON gives an empty object here, so it ends in the same error as a file for another
    // key.
    const QJsonObject o = doc.object();
    // The same hash for another key is not this result.
    if (!doc.isObject() || o.value(QStringLiteral("version")).toString() != emulatorVersion ||
        o.value(QStringLiteral("romFolder")).toString() != romFolder) {
        if (error)
            *error = QCoreApplication::translate("vorlane::RomVerification",
                                                 "%1 is not a playable-sets file of this emulator and folder.")
                         .arg(path);
        return std::nullopt;
    }
    PlayableSets s;
    s.emulatorVersion = emulatorVersion;
    s.romFolder = romFolder;
    s.checked = QDateTime::fromString(o.value(QStringLiteral("checked")).toString(), Qt::ISODate);
    s.playable = stringSetFromJson(o.value(QStringLiteral("playable")));
    s.bad = stringSetFromJson(o.value(QStringLiteral("bad")));
    return s;
}

// Version and folder are stored beside the sets because loadPlayableSets() compares both with what
// it was asked for; a file lacking them would be refused for a non-empty key.
bool savePlayableSets(const QString& dataFolder, const PlayableSets& sets, QString* error) {
    const QString path = playableSetsFile(dataFolder, sets.emulatorVersion, sets.romFolder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QJsonObject o;
    o.insert(QStringLiteral("format"), 1);
    o.insert(QStringLiteral("version"), sets.emulatorVersion);
    o.insert(QStringLiteral("romFolder"), sets.romFolder);
    // ISODate has whole seconds, so a reloaded time lacks the milliseconds of the one saved.
    o.insert(QStringLiteral("checked"), sets.checked.toString(Qt::ISODate));
    o.insert(QStringLiteral("playable"), sortedJsonArray(sets.playable));
    o.insert(QStringLiteral("bad"), sortedJsonArray(sets.bad));
    return writeFileAtomically(path, QJsonDocument(o).toJson(QJsonDocument::Compact), error);
}

RomCheckTarget romCheckTarget(const SettingsStore& settings, OptionTranslator& translator) {
    RomCheckTarget t;
    t.program = sdlmameProgram(settings);
    if (auto known = translator.programOptions(t.program)) t.version = known->version;
    // The folder a launch passes to the emulator, else its own rompath.
    const QString roms = settings.storedString(Key::romsPath);
    // Both conditions must hold; otherwise romFolder stays empty, which makes start() leave out
    // -rompath and is itself part of the kept result's key.
    if (settings.storedBool(Key::romsPathCheckButton) && isRomsFolder(roms)) t.romFolder = roms;
    return t;
}

std::optional<QSet<QString>> keptPlayableSets(const SettingsStore& settings, OptionTranslator& translator,
                                              const QString& dataFolder, QString* error) {
    const RomCheckTarget t = romCheckTarget(settings, translator);
    auto kept = loadPlayableSets(dataFolder, t.version, t.romFolder, error);
    if (!kept) return std::nullopt;
    // An empty set is a real answer (a check found nothing playable) and differs from nullopt,
    // which means no usable result.
    return std::move(kept->playable);
}

// --- the run ------------------------------------------------------------------

RomVerification::RomVerification(QObject* parent) : QObject(parent) {}

// The process is disconnected before the kill so that no slot runs on a half-destroyed object. The
// unique_ptr then deletes it directly, without needing the event loop.
RomVerification::~RomVerification() {
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

void RomVerification::setSetNames(const QStringList& names) {
    m_sortedNames = names;
    m_sortedNames.removeAll(QString());
    // takeLine() searches this list with std::lower_bound, which needs it sorted by the same
    // QString comparison.
    std::sort(m_sortedNames.begin(), m_sortedNames.end());
}

bool RomVerification::start(const QString& program, const QString& romFolder, const QString& emulatorVersion,
                            const QString& workingDirectory) {
    // The one refusal without a failed() signal: the running check goes on undisturbed.
    if (m_process) return false;
    const QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable()) {
        emit failed(QCoreApplication::translate("vorlane::RomVerification",
                                                "The ROM check could not start the emulator: %1 is not a program.")
                        .arg(program));
        return false;
    }
    // Everything gathered by an earlier run is reset, as a cancelled or failed one leaves its
    // half-filled result and last lines behind.
    m_result = PlayableSets();
    m_result.emulatorVersion = emulatorVersion;
    m_result.romFolder = romFolder;
    m_partial.clear();
    m_lastLines.clear();
    m_done = 0;
    m_sawSummary = false;

    QStringList args{QStringLiteral("-verifyroms")};
    if (!romFolder.isEmpty()) args << QStringLiteral("-rompath") << romFolder;
    m_process = std::make_unique<QProcess>();
    // Error output is merged in so that readAllStandardOutput() delivers it too, and failure
    // messages can quote it.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setWorkingDirectory(workingDirectory.isEmpty() ? QFileInfo(program).absolutePath() : workingDirectory);
    connect(m_process.get(), &QProcess::readyReadStandardOutput, this, &RomVerification::readOutput);
    connect(m_process.get(), &QProcess::finished, this, &RomVerification::processEnded);
    connect(m_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // Other errors are left to processEnded(): a crash, for instance, is followed by
        // finished() with CrashExit.
        if (e != QProcess::FailedToStart || !m_process) return;
        const QString why = m_process->errorString();
        // deleteLater() is needed because this runs inside a signal of the process itself.
        m_process.release()->deleteLater();
        emit failed(
            QCoreApplication::translate("vorlane::RomVerification", "The ROM check could not start the emulator: %1")
                .arg(why));
    });
    m_process->start(program, args);
    // This catches a failure signalled from within QProcess::start(), where the handler has
    // already emptied m_process. One signalled later comes after `true` was returned, through
    // failed() alone.
    if (!m_process) return false;  // failed to start (reported)
    emit progressChanged(0, int(m_sortedNames.size()));
    return true;
}

void RomVerification::cancel() {
    if (!m_process) return;
    // Can block for up to two seconds while the killed process ends.
    stopProcess(m_process, this);
    emit cancelled();
}

void RomVerification::readOutput() {
    if (!m_process) return;
    takeWholeLines(m_partial, m_process->readAllStandardOutput(), [this](QStringView line) { takeLine(line); });
    int done = m_done;
    emit progressChanged(done, int(m_sortedNames.size()));
}

void RomVerification::takeLine(QStringView line) {
    if (line.trimmed().isEmpty()) return;
    m_lastLines += line.toString() + QLatin1Char('\n');
    // Cutting down to 2048 characters once 4096 is passed spares a removal at each further line.
    // The cut may fall inside a line.
    if (m_lastLines.size() > 4096) m_lastLines.remove(0, m_lastLines.size() - 2048);
    if (line.contains(u"romsets found") || line.contains(u"No romsets found")) m_sawSummary = true;
    const auto verdict = parseVerifyromsVerdict(line);
    if (!verdict) return;
    if (verdict->playable) m_result.playable.insert(verdict->set);
    else m_result.bad.insert(verdict->set);
    // Sets come in alphabetical order: how far the last one is.
    if (!m_sortedNames.isEmpty()) {
        // With pacman, pong and puckman as names, "pong" is at index 1 and gives 2 done. A name
        // not in the list counts up to where it would stand; one past the end gives 4, which the
        // min below brings back to 3. The max keeps progress from going backwards when a set comes
        // out of order.
        const auto it = std::lower_bound(m_sortedNames.cbegin(), m_sortedNames.cend(), verdict->set);
        m_done = std::max(m_done, int(it - m_sortedNames.cbegin()) + 1);
        m_done = std::min(m_done, int(m_sortedNames.size()));
    }
}

void RomVerification::processEnded(int exitCode, QProcess::ExitStatus status) {
    if (!m_process) return;
    // Output may still be waiting when the process ends, and a last line without LF stays in
    // m_partial, so both are taken before the result is judged.
    readOutput();
    if (!m_partial.isEmpty()) takeLine(QString::fromUtf8(m_partial));
    m_partial.clear();
    // Ownership leaves m_process before any closing signal is emitted, so a slot sees isRunning()
    // as false and may start another check.
    std::unique_ptr<QProcess> p = std::move(m_process);
    p->disconnect(this);
    p.release()->deleteLater();
    // mame answers 0 when every set found is fine, 2 when some are bad and
    // exits with its summary either way; anything else is a failure.
    if (status != QProcess::NormalExit || (!m_sawSummary && exitCode != 0)) {
        QStringList last = m_lastLines.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Keeps the last three lines: from a, b, c, d the message gets "b / c / d".
        const QString why = last.mid(std::max<qsizetype>(0, last.size() - 3)).join(QStringLiteral(" / "));
        emit failed(
            status != QProcess::NormalExit
                ? QCoreApplication::translate("vorlane::RomVerification", "The ROM check was stopped by a signal.")
                : QCoreApplication::translate("vorlane::RomVerification", "The ROM check failed (exit status %1)%2")
                      .arg(exitCode)
                      .arg(why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why));
        return;
    }
    m_result.checked = QDateTime::currentDateTimeUtc();
    // The last set named need not be the last of the list, so progress is brought to the total
    // here.
    emit progressChanged(int(m_sortedNames.size()), int(m_sortedNames.size()));
    emit finished(m_result);
}

}  // namespace vorlane
