#include "test_environment.h"

#include <QDir>
#include <QFile>

namespace vorlane::test {

void isolateUserFolders(const QTemporaryDir& home) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // HOME too: the emulator the launch tests start writes its ~/.mame there.
    const QString homeFolder = home.filePath(QStringLiteral("HOME"));
    QDir().mkpath(homeFolder);
    qputenv("HOME", QFile::encodeName(homeFolder));
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, QFile::encodeName(home.path() + QLatin1Char('/') + QLatin1String(var)));
    // The runtime folder too: without one, Qt and the sound library of the
    // emulator the launch tests start make folders of their own in /tmp.
    const QString runtime = home.filePath(QStringLiteral("XDG_RUNTIME_DIR"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

}  // namespace vorlane::test
