#pragma once
// Which sets can really run: mame's `-verifyroms` over a ROM folder, run in
// the background. Sets whose verdict is "is good" or "is best available"
// are playable (sets that need no ROM files, such as pong, among them);
// "is bad" sets and sets it does not mention are not.
//
// The run reports progress (mame checks sets in alphabetical order, so the
// last set named tells how far it is among the sorted set names it was
// given), can be cancelled, and never waits on the main thread. A result is
// kept per emulator version and ROM folder in a file of its own in the data
// folder, so a later start finds it without running mame again.

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vorlane {

class OptionTranslator;
class SettingsStore;

struct PlayableSets {
    QString emulatorVersion;  // "MAME v0.251 (unknown)"
    QString romFolder;        // "" = the emulator's own rompath
    QDateTime checked;
    QSet<QString> playable;
    QSet<QString> bad;
    bool isPlayable(const QString& set) const { return playable.contains(set); }
};

// One line of -verifyroms output: "romset pong is best available",
// "romset 1392apvs [1292apvs] is good", "romset foo is bad". The set name
// and whether it is playable; none for any other line.
struct VerifyromsVerdict {
    QString set;
    bool playable = false;
};
std::optional<VerifyromsVerdict> parseVerifyromsVerdict(QStringView line);

// The file keeping the result for `emulatorVersion` and `romFolder` in
// `dataFolder` ("playable/<hash>.json").
QString playableSetsFile(const QString& dataFolder, const QString& emulatorVersion, const QString& romFolder);
// The kept result; none when there is none or it cannot be read (`error`
// then says why, and the file is left alone).
std::optional<PlayableSets> loadPlayableSets(const QString& dataFolder, const QString& emulatorVersion,
                                             const QString& romFolder, QString* error = nullptr);
bool savePlayableSets(const QString& dataFolder, const PlayableSets& sets, QString* error = nullptr);

// What the ROM check runs for under the stored settings, and so which kept
// result applies: the launch program (sdlmameProgram()), its version line
// as `translator` knows it ("" when it cannot be asked) and the ROM folder a
// launch passes to it ("" = the emulator's own rompath).
struct RomCheckTarget {
    QString program;
    QString version;
    QString romFolder;
};
RomCheckTarget romCheckTarget(const SettingsStore& settings, OptionTranslator& translator);
// The playable sets of the kept result for romCheckTarget(); none when no
// check has kept one for that program version and folder (or it cannot be
// read: `error` then says why).
std::optional<QSet<QString>> keptPlayableSets(const SettingsStore& settings, OptionTranslator& translator,
                                              const QString& dataFolder, QString* error = nullptr);

class RomVerification : public QObject {
    Q_OBJECT
public:
    explicit RomVerification(QObject* parent = nullptr);
    ~RomVerification() override;

    // The catalogue's set names, for progress (any order; "" entries ignored).
    void setSetNames(const QStringList& names);

    // Runs `program -verifyroms` (with "-rompath romFolder" unless "") in
    // `workingDirectory`. False when one is running or it cannot start
    // (failed() is emitted then too).
    bool start(const QString& program, const QString& romFolder, const QString& emulatorVersion,
               const QString& workingDirectory = QString());
    // Stops a running check; cancelled() follows, no result.
    void cancel();
    bool isRunning() const { return m_process != nullptr; }

signals:
    // `done` of `total` sets checked so far (total 0 = not known).
    void progressChanged(int done, int total);
    void finished(const vorlane::PlayableSets& result);
    void failed(const QString& message);
    void cancelled();

private:
    void readOutput();
    void processEnded(int exitCode, QProcess::ExitStatus status);
    void takeLine(QStringView line);

    std::unique_ptr<QProcess> m_process;
    QStringList m_sortedNames;
    QByteArray m_partial;
    PlayableSets m_result;
    QString m_lastLines;  // the end of the output, for an error message
    int m_done = 0;
    bool m_sawSummary = false;
};

}  // namespace vorlane
