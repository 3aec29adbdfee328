/*
 * Does the file, process and disk work that tests lean on: it builds and clears temporary trees,
 * runs the tool program and makes writes run out of space. runToolProgram starts the process and
 * hands it to finishToolRun, which also takes processes a test started itself. C callbacks that
 * carry no context, for the tree walk and for the replaced write functions, get their state from
 * file-level variables. Those helpers therefore must not be nested or used from two threads at
 * once.
 */
#include "test_support.h"

#include <ftw.h>
#include <sys/mount.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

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

// An empty result stands for an empty file as well as for one that could not be opened.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// fopen hands the bytes to the system unchanged, where a QString path would be decoded and encoded
// again.
void writeRawName(const QByteArray& path) {
    if (FILE* f = std::fopen(path.constData(), "wb")) std::fclose(f);
}

namespace {
const char* g_removeRoot = nullptr;

// nftw stops at the first nonzero result, so this returns 0 even when an entry could not be
// removed, and the walk goes on to the rest.
int removeEntry(const char* path, const struct stat*, int type, struct FTW*) {
    if (std::strcmp(path, g_removeRoot) == 0) return 0;
    // FTW_DP marks a folder whose contents were already visited, so rmdir finds it empty. A
    // symbolic link goes to unlink, which leaves its target alone.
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
    // Runs before the base destructor, which then has only an emptied folder to remove. With
    // autoRemove off the contents are kept.
    if (isValid() && autoRemove()) removeContents(QFile::encodeName(path()));
}

InitialFonts applicationFonts() {
    InitialFonts fonts;
    // The font can be asked for only when a QGuiApplication exists; otherwise both names stay as
    // InitialFonts sets them up.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont f = QGuiApplication::font();
        fonts.plain = f.toString();
        f.setBold(true);
        fonts.table = f.toString();
    }
    return fonts;
}

TempSettings::TempSettings(const InitialFonts& fonts)
    : store(std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.conf")), platform)) {
    installInitialValues(*store, fonts);
}

ToolRun runToolProgram(const QStringList& args, const QString& configHome, int timeoutMs) {
    QProcess p;
    if (!configHome.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        p.setProcessEnvironment(env);
    }
    p.start(toolPath(), args);
    return finishToolRun(p, timeoutMs);
}

ToolRun finishToolRun(QProcess& p, int timeoutMs) {
    ToolRun r;
    // Also false when the program could not be started. The result then keeps status -1 and empty
    // output.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

namespace {
qint64 g_budget = 0;
bool g_failSync = false;

// Follows write(2): a short count, or -1 with errno set. With a budget of 10, two writes of 8
// bytes return 8 and 2, and a third fails with ENOSPC.
long budgetWrite(int fd, const void* data, unsigned long size) {
    if (g_budget <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const unsigned long n = std::min<unsigned long>(size, static_cast<unsigned long>(g_budget));
    const long written = long(::write(fd, data, n));
    if (written > 0) g_budget -= written;
    return written;
}

int budgetSync(int fd) {
    if (g_failSync) {
        errno = ENOSPC;
        return -1;
    }
    return ::fsync(fd);
}
}  // namespace

FullDiskSeam::FullDiskSeam(qint64 budget, bool failSync) {
    g_budget = budget;
    g_failSync = failSync;
    setFileWriteFunctions(budgetWrite, budgetSync);
}

FullDiskSeam::~FullDiskSeam() { setFileWriteFunctions(nullptr, nullptr); }

FullFileSystem::FullFileSystem(qint64 freeBytes) : m_free(freeBytes) {
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("a full file system needs a tmpfs mount, which needs root");
        return;
    }
    const QByteArray dir = QFile::encodeName(m_dir.path());
    if (::mount("tmpfs", dir.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0) {
        m_reason = QStringLiteral("tmpfs could not be mounted: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

FullFileSystem::~FullFileSystem() {
    // The unmount comes before m_dir is destroyed, so that the temporary folder is a plain one
    // again when it is removed.
    if (!m_mounted) return;
    const QByteArray dir = QFile::encodeName(m_dir.path());
    if (::umount2(dir.constData(), MNT_DETACH) != 0)
        std::fprintf(stderr, "could not unmount %s: %s\n", dir.constData(), std::strerror(errno));
}

void FullFileSystem::putFile(const QString& name, const QByteArray& data) { writeFile(filePath(name), data); }

void FullFileSystem::fill() {
    // Without the mount, the loop below would fill the disk that holds the temporary folder.
    if (!m_mounted) return;
    // One filler file takes everything; then as much of it is given back as
    // should stay free.
    const QByteArray filler = QFile::encodeName(filePath(QStringLiteral(".filler")));
    FILE* f = std::fopen(filler.constData(), "wb");
    if (!f) return;
    const QByteArray block(4096, 'f');
    while (std::fwrite(block.constData(), 1, size_t(block.size()), f) == size_t(block.size())) {}
    std::fclose(f);
    // A filler of 1048576 bytes with 8192 to stay free is cut to 1040384.
    if (m_free > 0) {
        const qint64 size = QFileInfo(QFile::decodeName(filler)).size();
        ::truncate(filler.constData(), std::max<qint64>(0, size - m_free));
    }
}

// Characters other than letters and digits are dropped and capitalise the next one kept: "4 GB,
// sparse" gives "4GBSparse". Descriptions that differ only in punctuation collide, and GoogleTest
// needs unique names.
std::string caseName(const char* description) {
    std::string name;
    bool upper = true;
    for (const char* c = description; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

QString installedMame() {
    QString p = QStandardPaths::findExecutable(QStringLiteral("mame"));
    if (!p.isEmpty()) return p;
    // Tried second, for a PATH without /usr/games. An empty string means neither was found.
    QFileInfo fi(QStringLiteral("/usr/games/mame"));
    return fi.isExecutable() ? fi.absoluteFilePath() : QString();
}

}  // namespace vorlane::test
