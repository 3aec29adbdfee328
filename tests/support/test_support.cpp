#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <ftw.h>
#include <unistd.h>

namespace vorlane::test {

QString sourceDir() { return QStringLiteral(VORLANE_SOURCE_DIR); }
QString binaryDir() { return QStringLiteral(VORLANE_BINARY_DIR); }
QString fixturePath(const QString& relative) { return sourceDir() + QStringLiteral("/tests/") + relative; }
QString toolPath() { return binaryDir() + QStringLiteral("/src/app/vorlane-tool"); }

QString writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(data);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeRawName(const QByteArray& path) {
    if (FILE* f = std::fopen(path.constData(), "wb")) std::fclose(f);
}

namespace {
const char* g_removeRoot = nullptr;

int removeEntry(const char* path, const struct stat*, int type, struct FTW*) {
    if (std::strcmp(path, g_removeRoot) == 0) return 0;
    if (type == FTW_DP) ::rmdir(path);
    else ::unlink(path);
    return 0;
}
}  // namespace

void removeContents(const QByteArray& folder) {
    if (folder.isEmpty()) return;
    g_removeRoot = folder.constData();
    ::nftw(folder.constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    g_removeRoot = nullptr;
}

TempDir::~TempDir() {
    if (isValid() && autoRemove()) removeContents(QFile::encodeName(path()));
}

TempSettings::TempSettings()
    : store(std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.conf")))) {
    installInitialValues(*store);
}

QString installedMame() {
    QString p = QStandardPaths::findExecutable(QStringLiteral("mame"));
    if (!p.isEmpty()) return p;
    QFileInfo fi(QStringLiteral("/usr/games/mame"));
    return fi.isExecutable() ? fi.absoluteFilePath() : QString();
}

}  // namespace vorlane::test
