/*
 * Runs a verification of the catalogue's sets, saves the outcome in the data folder and hands the
 * playable sets to the store. setEmulator() has to come before restore() and start(), which use
 * the values it keeps. A run reports back through the signals connected in the constructor.
 */
#include "utility/playable_check.h"

#include "catalogue/catalogue_store.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace vorlane {

PlayableCheck::PlayableCheck(CatalogueStore& store, Platform& platform, const QString& dataFolder, QObject* parent)
    : QObject(parent), m_store(store), m_platform(platform),
      m_dataFolder(dataFolder.isEmpty() ? CatalogueStore::applicationSupportFolder() : dataFolder) {
    connect(&m_run, &RomVerification::progressChanged, this,
            [this](int done, int total) { emit progressChanged(progressText(done, total), done, total); });
    // A failed save is only logged, so the result still counts for this session. The store is
    // updated before finished() goes out, because the emitted count is read from it.
    connect(&m_run, &RomVerification::finished, this, [this](const PlayableSets& result) {
        QString error;
        if (!savePlayableSets(m_dataFolder, result, &error)) m_platform.systemLog(error);
        m_store.setPlayableSets(result.playable);
        emit finished(m_store.playableCount());
    });
    connect(&m_run, &RomVerification::failed, this, &PlayableCheck::failed);
    connect(&m_run, &RomVerification::cancelled, this, &PlayableCheck::cancelled);
}

void PlayableCheck::setEmulator(const QString& program, const QString& version, const QString& romFolder) {
    m_program = program;
    m_version = version;
    m_romFolder = romFolder;
}

bool PlayableCheck::restore() {
    QString error;
    const auto kept = loadPlayableSets(m_dataFolder, m_version, m_romFolder, &error);
    if (!error.isEmpty()) m_platform.systemLog(error);
    // Without a kept result the store is cleared, so marks set earlier do not stay.
    if (!kept) {
        m_store.clearPlayableSets();
        return false;
    }
    m_store.setPlayableSets(kept->playable);
    return true;
}

bool PlayableCheck::start() {
    // A second start is refused before the running check's names are touched.
    if (m_run.isRunning()) return false;
    QStringList names;
    names.reserve(qsizetype(m_store.records().size()));
    for (const GameRecord& r : m_store.records()) names << r.romid;
    m_run.setSetNames(names);
    return m_run.start(m_program, m_romFolder, m_version);
}

void PlayableCheck::cancel() { m_run.cancel(); }

QString PlayableCheck::progressText(int done, int total) {
    const QLocale english(QLocale::English);
    // Without a known total the text carries no numbers; otherwise they are grouped the English
    // way, such as 1,234.
    if (total <= 0) return QCoreApplication::translate("vorlane::UtilityText", "Checking ROMs\u2026");
    return QCoreApplication::translate("vorlane::UtilityText", "Checking ROMs\u2026 %1 of %2 sets")
        .arg(english.toString(done), english.toString(total));
}

}  // namespace vorlane
