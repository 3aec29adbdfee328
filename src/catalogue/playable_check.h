#pragma once
// Which games of the catalogue can really run: the emulator's ROM check
// (RomVerification) put to the catalogue. A kept result for the emulator's
// version and ROM folder is shown at once; a new check runs in the
// background on request and after an import, reports progress as a short
// text, can be cancelled, and is kept in the data folder when it ends.

#include "emulator/rom_verification.h"

#include <QObject>
#include <QString>

namespace vorlane {

class CatalogueStore;
class Platform;

class PlayableCheck : public QObject {
    Q_OBJECT
public:
    // `dataFolder` "" = CatalogueStore::applicationSupportFolder(); a kept
    // result that cannot be read or written is told to `platform`'s system log.
    PlayableCheck(CatalogueStore& store, Platform& platform, const QString& dataFolder = QString(),
                  QObject* parent = nullptr);

    // The emulator to ask and the ROM folder it looks in ("" = its own
    // rompath); `version` names the program's version (its -help line).
    void setEmulator(const QString& program, const QString& version, const QString& romFolder);
    QString emulatorVersion() const { return m_version; }

    // Shows the kept result for the current emulator and folder, if any;
    // else the catalogue knows nothing. True when one was found.
    bool restore();
    // Starts a check (false when one runs or the program is missing; the
    // reason comes through failed()).
    bool start();
    void cancel();
    bool isRunning() const { return m_run.isRunning(); }

    // "Checking ROMs… 12,345 of 39,446 sets"
    static QString progressText(int done, int total);

signals:
    void progressChanged(const QString& text, int done, int total);
    // The check ended and the catalogue shows its result; `playable` sets
    // of the catalogue can run.
    void finished(int playable);
    void failed(const QString& message);
    void cancelled();

private:
    CatalogueStore& m_store;
    Platform& m_platform;
    QString m_dataFolder;
    QString m_program;
    QString m_version;
    QString m_romFolder;
    RomVerification m_run;
};

}  // namespace vorlane
