#pragma once
// Helpers for tests: a temporary folder, an isolated settings store with the
// application's initial values, and small file writers.

#include "platform/fake_platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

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

// The two initial font names from the running application's font, as the
// program installs them (screenInitialFonts(), which is on the gui side).
InitialFonts applicationFonts();

// A settings store over a fresh file in its own temporary folder, with the
// initial values installed (with `fonts` for the two font names); it tells
// its system-log lines to `platform`.
class TempSettings {
public:
    explicit TempSettings(const InitialFonts& fonts = applicationFonts());
    SettingsStore& operator*() { return *store; }
    SettingsStore* operator->() { return store.get(); }
    QTemporaryDir dir;
    FakePlatform platform;
    std::unique_ptr<SettingsStore> store;
};

// vorlane-tool run to its end with XDG_CONFIG_HOME at `configHome` (or the
// test's own environment when empty).
struct ToolRun {
    int status = -1;  // -1: did not finish or crashed
    QString out, err;
};
ToolRun runToolProgram(const QStringList& args, const QString& configHome = {}, int timeoutMs = 60000);
// Waits for a started tool process (killed after `timeoutMs`) and collects
// its exit code and output.
ToolRun finishToolRun(QProcess& p, int timeoutMs);

// While alive, every write of the atomic writers fails with ENOSPC once
// `budget` bytes have been written (a short write first, as on a real disk);
// with `failSync`, fsync fails with ENOSPC too.
class FullDiskSeam {
public:
    explicit FullDiskSeam(qint64 budget = 0, bool failSync = false);
    ~FullDiskSeam();
    FullDiskSeam(const FullDiskSeam&) = delete;
    FullDiskSeam& operator=(const FullDiskSeam&) = delete;
};

// A small tmpfs mounted on a temporary folder (root only), filled so that
// about `freeBytes` stay free. available() is false (with the reason in
// skipReason()) where it cannot be mounted; the destructor unmounts it.
class FullFileSystem {
public:
    explicit FullFileSystem(qint64 freeBytes = 0);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;
    bool available() const { return m_mounted; }
    QString skipReason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes a file while there is still room for it (before the filling).
    void putFile(const QString& name, const QByteArray& data);
    // Fills the file system, leaving about `freeBytes` free.
    void fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
    qint64 m_free;
};

// A parameterised case's name from its description: "program is a folder"
// becomes "ProgramIsAFolder" (letters and digits only, as GoogleTest wants).
std::string caseName(const char* description);

// The real emulator, when installed: /usr/games/mame or `mame` on PATH.
QString installedMame();

}  // namespace vorlane::test
