#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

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
