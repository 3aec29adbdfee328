#pragma once
// Helpers for tests: a temporary folder, an isolated settings store with the
// application's initial values, and small file writers.

#include "platform/fake_platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vorlane::test {

// The source tree and the build tree.
QString sourceDir();
QString binaryDir();
// A file below tests/ (e.g. "catalogue/fixtures/two.xml").
QString fixturePath(const QString& relative);
// The vorlane-tool program of the build tree.
QString toolPath();

// Writes `data` to `path`, creating folders; returns the path.
QString writeFile(const QString& path, const QByteArray& data);
QByteArray readFile(const QString& path);
// Creates an empty file whose name is the given bytes (not necessarily UTF-8).
void writeRawName(const QByteArray& path);

// A temporary folder that is removed with everything in it, also names that
// are not valid in the locale's encoding (such as Latin-1 bytes in a UTF-8
// locale). QTemporaryDir alone leaves those behind: QDir::removeRecursively
// decodes each name and encodes it back into a different one.
class TempDir : public QTemporaryDir {
public:
    TempDir() = default;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
};

// Removes everything inside `folder` by the names' bytes, without following
// links; the folder itself stays.
void removeContents(const QByteArray& folder);

// A settings store over a fresh file in its own temporary folder, with the
// initial values installed.
class TempSettings {
public:
    TempSettings();
    SettingsStore& operator*() { return *store; }
    SettingsStore* operator->() { return store.get(); }
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
};

// The real emulator, when installed: /usr/games/mame or `mame` on PATH.
QString installedMame();

}  // namespace vorlane::test
