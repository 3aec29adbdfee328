#pragma once
// The real audit of software: the emulator's `-verifysoftlist LIST` over
// the ROM folder, run in the background per list, with progress and
// Cancel. Its verdicts ("romset nes:smb is good", "... is best available",
// "... is bad") say which items are available: good and best available
// ones (an item whose only files have no good dump known is best
// available). A list with nothing in the ROM folder ("no romsets found",
// exit status 2) has nothing available; that is no error. A run that is
// killed, or ends without its summary, keeps nothing.
//
// The results are kept per emulator version and ROM folder, one entry per
// list, in a file of the data folder ("software-audit/<hash>.json"), so a
// later start shows them without running the emulator again.

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

namespace vorlane {

struct SoftwareVerdict {
    QString list;
    QString software;
    bool available = false;
};
// One line of -verifysoftlist output; none for any other line.
std::optional<SoftwareVerdict> parseSoftwareVerdict(QStringView line);

struct ListAudit {
    QDateTime checked;
    QSet<QString> available;
    QSet<QString> bad;
};

struct SoftwareAudits {
    QString emulatorVersion;  // "MAME v0.251 (unknown)"
    QString romFolder;        // "" = the emulator's own rompath
    QHash<QString, ListAudit> lists;
};

struct SoftwareList;
// "n of m available" for a list and its audit.
QString availabilityText(const SoftwareList& list, const ListAudit& audit);

QString softwareAuditFile(const QString& dataFolder, const QString& emulatorVersion, const QString& romFolder);
// The kept results (empty lists when there are none yet); none with `error`
// set when the file exists but cannot be read (it is left alone).
std::optional<SoftwareAudits> loadSoftwareAudits(const QString& dataFolder, const QString& emulatorVersion,
                                                 const QString& romFolder, QString* error = nullptr);
bool saveSoftwareAudits(const QString& dataFolder, const SoftwareAudits& audits, QString* error = nullptr);

class SoftwareAudit : public QObject {
    Q_OBJECT
public:
    explicit SoftwareAudit(QObject* parent = nullptr);
    ~SoftwareAudit() override;

    // Runs `program -verifysoftlist list` (with "-rompath romFolder" unless
    // ""). `expected`: how many items are likely to be reported (those with
    // files), for progress. False when one runs or it cannot start (failed()
    // is emitted then too).
    bool start(const QString& program, const QString& list, const QString& romFolder, int expected = 0);
    void cancel();
    bool isRunning() const { return m_process != nullptr; }
    QString list() const { return m_list; }

signals:
    void progressChanged(int done, int total);
    void finished(const QString& list, const vorlane::ListAudit& result);
    void failed(const QString& list, const QString& message);
    void cancelled(const QString& list);

private:
    void readOutput();
    void processEnded(int exitCode, QProcess::ExitStatus status);
    void takeLine(QStringView line);

    std::unique_ptr<QProcess> m_process;
    QString m_list;
    QByteArray m_partial;
    ListAudit m_result;
    QString m_lastLines;
    int m_expected = 0;
    bool m_sawSummary = false;
};

}  // namespace vorlane
