/*
 * Runs the emulator's check of one software list as a child process, sorts the items it reports
 * into available and bad, and stores such results as JSON. In a run, start() resets the state,
 * readOutput() hands the arriving lines to takeLine(), and processEnded() chooses between
 * finished() and failed(). A non-null m_process marks a running check, and the handlers do nothing
 * without it. The class does not call the load and save functions itself; that is left to whoever
 * receives the result.
 */
#include "software/software_audit.h"

#include "emulator/process_output.h"
#include "platform/files.h"
#include "platform/kept_results.h"
#include "software/software_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorlane {

std::optional<SoftwareVerdict> parseSoftwareVerdict(QStringView line) {
    line = line.trimmed();
    if (!line.startsWith(u"romset ")) return std::nullopt;
    // For "romset nes:smb is good" the rest is "nes:smb is good", with the gap at 7 and the colon
    // at 3, which gives list "nes" and software "smb".
    const QStringView rest = line.mid(7);
    const qsizetype gap = rest.indexOf(u' ');
    if (gap <= 0) return std::nullopt;
    const QStringView name = rest.left(gap);
    const qsizetype colon = name.indexOf(u':');
    // Both names need at least one character, so ":smb" and "nes:" are refused.
    if (colon <= 0 || colon + 1 >= name.size()) return std::nullopt;
    SoftwareVerdict v;
    v.list = name.left(colon).toString();
    v.software = name.mid(colon + 1).toString();
    // The verdict keeps its leading space and must match to the end of the line; a line with any
    // further text gives none.
    const QStringView verdict = rest.mid(gap);
    if (verdict == u" is good" || verdict == u" is best available") v.available = true;
    else if (verdict != u" is bad") return std::nullopt;
    return v;
}

QString availabilityText(const SoftwareList& list, const ListAudit& audit) {
    qsizetype n = 0;
    // Counts over the list's items, not over the audit's set, so a name the list does not hold
    // cannot push the count above the total.
    for (const SoftwareItem& item : list.items)
        if (audit.available.contains(item.name)) ++n;
    return QCoreApplication::translate("vorlane::SoftwareAudit", "%1 of %2 available").arg(n).arg(list.items.size());
}

QString softwareAuditFile(const QString& dataFolder, const QString& emulatorVersion, const QString& romFolder) {
    return keptResultFile(dataFolder, QLatin1String("software-audit"), emulatorVersion, romFolder);
}

std::optional<SoftwareAudits> loadSoftwareAudits(const QString& dataFolder, const QString& emulatorVersion,
                                                 const QString& romFolder, QString* error) {
    SoftwareAudits audits;
    audits.emulatorVersion = emulatorVersion;
    audits.romFolder = romFolder;
    const QString path = softwareAuditFile(dataFolder, emulatorVersion, romFolder);
    if (!QFileInfo::exists(path)) return audits;
    QString why;
    const std::optional<QByteArray> bytes = readWholeFile(path, InputLimit::smallFile, &why);
    if (!bytes) {
        if (error)
            *error = QCoreApplication::translate("vorlane::SoftwareAudit", "%1 could not be read: %2").arg(path, why);
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    const QJsonObject o = doc.object();
    // Bytes that are not valid JSON give a null document, which fails isObject(). A mismatch is
    // reported as an error, so the caller can tell it from the case without a file, which returns
    // empty results.
    if (!doc.isObject() || o.value(QStringLiteral("version")).toString() != emulatorVersion ||
        o.value(QStringLiteral("romFolder")).toString() != romFolder) {
        if (error)
            *error = QCoreApplication::translate("vorlane::SoftwareAudit",
                                                 "%1 is not a software audit of this emulator and folder.")
                         .arg(path);
        return std::nullopt;
    }
    const QJsonObject lists = o.value(QStringLiteral("lists")).toObject();
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        const QJsonObject l = it.value().toObject();
        ListAudit a;
        // A missing or malformed date does not drop the entry; `checked` is then an invalid
        // QDateTime.
        a.checked = QDateTime::fromString(l.value(QStringLiteral("checked")).toString(), Qt::ISODate);
        a.available = stringSetFromJson(l.value(QStringLiteral("available")));
        a.bad = stringSetFromJson(l.value(QStringLiteral("bad")));
        audits.lists.insert(it.key(), a);
    }
    return audits;
}

bool saveSoftwareAudits(const QString& dataFolder, const SoftwareAudits& audits, QString* error) {
    const QString path = softwareAuditFile(dataFolder, audits.emulatorVersion, audits.romFolder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QJsonObject lists;
    for (auto it = audits.lists.cbegin(); it != audits.lists.cend(); ++it) {
        QJsonObject l;
        l.insert(QStringLiteral("checked"), it->checked.toString(Qt::ISODate));
        l.insert(QStringLiteral("available"), sortedJsonArray(it->available));
        l.insert(QStringLiteral("bad"), sortedJsonArray(it->bad));
        lists.insert(it.key(), l);
    }
    QJsonObject o;
    o.insert(QStringLiteral("format"), 1);
    // Both are stored exactly as held, because loadSoftwareAudits() compares them for equality and
    // refuses the file otherwise.
    o.insert(QStringLiteral("version"), audits.emulatorVersion);
    o.insert(QStringLiteral("romFolder"), audits.romFolder);
    o.insert(QStringLiteral("lists"), lists);
    return writeFileAtomically(path, QJsonDocument(o).toJson(QJsonDocument::Compact), error);
}

// --- the run ------------------------------------------------------------------

SoftwareAudit::SoftwareAudit(QObject* parent) : QObject(parent) {}

SoftwareAudit::~SoftwareAudit() {
    if (m_process) {
        // Disconnected first, since waitForFinished() can emit signals and none may reach an
        // object that is being destroyed. The wait of at most 2 seconds gives the killed process
        // time to end before its QProcess goes.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

bool SoftwareAudit::start(const QString& program, const QString& list, const QString& romFolder, int expected) {
    // Turned down before anything is changed and without failed(), so the running check keeps its
    // list and its results.
    if (m_process) return false;
    m_list = list;
    const QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable()) {
        emit failed(list, tr("The software check could not start the emulator: %1 is not a program.").arg(program));
        return false;
    }
    m_result = ListAudit();
    m_partial.clear();
    m_lastLines.clear();
    m_expected = std::max(0, expected);
    m_sawSummary = false;

    QStringList args{QStringLiteral("-verifysoftlist"), list};
    if (!romFolder.isEmpty()) args << QStringLiteral("-rompath") << romFolder;
    m_process = std::make_unique<QProcess>();
    // Error output arrives through readOutput() too, so it can appear in the message that
    // processEnded() builds.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // A program that reads its input gets end of file at once instead of waiting.
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setWorkingDirectory(fi.absolutePath());
    connect(m_process.get(), &QProcess::readyReadStandardOutput, this, &SoftwareAudit::readOutput);
    connect(m_process.get(), &QProcess::finished, this, &SoftwareAudit::processEnded);
    connect(m_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // Only a failed start is handled here, because QProcess emits no finished() for it; a
        // crash does reach processEnded().
        if (e != QProcess::FailedToStart || !m_process) return;
        const QString why = m_process->errorString();
        // The process is the sender of this signal, so it must not be deleted inside the handler.
        // Releasing it first also makes isRunning() false by the time failed() goes out.
        m_process.release()->deleteLater();
        emit failed(m_list, tr("The software check could not start the emulator: %1").arg(why));
    });
    m_process->start(program, args);
    // The handler above may already have run inside start(); failed() has then been emitted and
    // m_process is null.
    if (!m_process) return false;
    emit progressChanged(0, m_expected);
    return true;
}

void SoftwareAudit::cancel() {
    if (!m_process) return;
    stopProcess(m_process, this);
    // The verdicts collected so far are not handed out: m_result leaves the class only with
    // finished(), and the next start() clears it.
    emit cancelled(m_list);
}

void SoftwareAudit::readOutput() {
    if (!m_process) return;
    takeWholeLines(m_partial, m_process->readAllStandardOutput(), [this](QStringView line) { takeLine(line); });
    const int done = int(m_result.available.size() + m_result.bad.size());
    // `expected` is an estimate, so the total grows with the count: 5 done with 3 expected is
    // shown as 5 of 5.
    emit progressChanged(done, std::max(done, m_expected));
}

void SoftwareAudit::takeLine(QStringView line) {
    if (line.trimmed().isEmpty()) return;
    m_lastLines += line.toString() + QLatin1Char('\n');
    // Cutting to 2048 characters only after 4096 are passed avoids a cut at every line. The oldest
    // line kept may lack its beginning.
    if (m_lastLines.size() > 4096) m_lastLines.remove(0, m_lastLines.size() - 2048);
    // "5 romsets found in 1 software lists, 4 were OK." or
    // "no romsets found for software list "nes"!"
    if (line.contains(u"romsets found")) m_sawSummary = true;
    const auto verdict = parseSoftwareVerdict(line);
    // Verdicts on other lists are dropped. The comparison is case-sensitive, so the name given to
    // start() must be spelled as the emulator prints it.
    if (!verdict || verdict->list != m_list) return;
    if (verdict->available) m_result.available.insert(verdict->software);
    else m_result.bad.insert(verdict->software);
}

void SoftwareAudit::processEnded(int exitCode, QProcess::ExitStatus status) {
    if (!m_process) return;
    // Output may still be waiting when the process ends, and readOutput() needs m_process, so this
    // comes before the move below. What is left in m_partial is a last line without a line break.
    readOutput();
    if (!m_partial.isEmpty()) takeLine(QString::fromUtf8(m_partial));
    m_partial.clear();
    // m_process is empty before any result is emitted, so isRunning() is already false in the
    // slots. The object itself is deleted later because it is the sender of the current signal.
    std::unique_ptr<QProcess> p = std::move(m_process);
    p->disconnect(this);
    p.release()->deleteLater();
    // The emulator answers 0 when everything found is fine and 2 when some
    // item is bad or nothing was found, with its summary either way.
    if (status != QProcess::NormalExit || !m_sawSummary) {
        QStringList last = m_lastLines.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Keeps the last three lines at most: of 5 lines it starts at index 2, of 2 lines at index
        // 0.
        const QString why = last.mid(std::max<qsizetype>(0, last.size() - 3)).join(QStringLiteral(" / "));
        emit failed(m_list, status != QProcess::NormalExit
                                ? tr("The software check of %1 was stopped by a signal.").arg(m_list)
                                : tr("The software check of %1 ended without its summary (exit status %2)%3")
                                      .arg(m_list)
                                      .arg(exitCode)
                                      .arg(why.isEmpty() ? tr(": it printed nothing.") : QStringLiteral(": ") + why));
        return;
    }
    m_result.checked = QDateTime::currentDateTimeUtc();
    const int done = int(m_result.available.size() + m_result.bad.size());
    // Ends the progress at its full value even when fewer items were reported than expected: 8
    // reported of 10 expected ends as 8 of 8.
    emit progressChanged(done, done);
    emit finished(m_list, m_result);
}

}  // namespace vorlane
