#include "platform/qt_platform.h"
#include "platform/plist_reader.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>
#include <sys/statvfs.h>
#include <syslog.h>

namespace vorlane {

namespace {
const char* kRecentKey = "RecentDocuments";
constexpr int kRecentMax = 10;
}

QtPlatform::QtPlatform(QObject* parent) : QObject(parent) {
    openlog("vorlane", LOG_PID, LOG_USER);
}

QtPlatform::~QtPlatform() { closelog(); }

QWidget* QtPlatform::dialogParent() const { return QApplication::activeWindow(); }

void QtPlatform::beep() { QApplication::beep(); }

void QtPlatform::playSound(const QString& name) {
    QSoundEffect*& effect = m_sounds[name];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
        effect->setVolume(0.6f);
    }
    effect->play();
}

AlertAnswer QtPlatform::runAlert(const AlertRequest& r) {
    QMessageBox box(dialogParent());
    box.setIcon(r.style == AlertStyle::Critical ? QMessageBox::Critical
                : r.style == AlertStyle::Informational ? QMessageBox::Information
                                                        : QMessageBox::Warning);
    box.setText(r.message);
    box.setInformativeText(r.informative);
    const QStringList buttons = r.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : r.buttons;
    QList<QAbstractButton*> made;
    for (int i = 0; i < buttons.size(); ++i) {
        auto role = i == 0 ? QMessageBox::AcceptRole
                    : (buttons[i] == QLatin1String("Cancel") ? QMessageBox::RejectRole : QMessageBox::ActionRole);
        QPushButton* b = box.addButton(buttons[i], role);
        if (i == 0) box.setDefaultButton(b);
        made << b;
    }
    box.exec();
    int idx = int(made.indexOf(box.clickedButton()));
    if (idx < 0) idx = int(buttons.size()) - 1;  // closed with Escape: the last (cancel) button
    return idx;
}

bool QtPlatform::presentError(const QString& message, const QString& informative) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, dialogParent());
    box.setInformativeText(informative);
    box.exec();
    return false;
}

QStringList QtPlatform::runOpenPanel(const OpenPanelRequest& r) {
    QFileDialog dlg(dialogParent(), r.title, r.startFolder);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (r.canChooseDirectories && !r.canChooseFiles) {
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dlg.setFileMode(r.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!r.fileTypes.isEmpty()) {
        QStringList pats;
        for (const QString& t : r.fileTypes) pats << QStringLiteral("*.") + t;
        dlg.setNameFilter(pats.join(QLatin1Char(' ')));
    }
    if (dlg.exec() != QDialog::Accepted) return {};
    return dlg.selectedFiles();
}

QString QtPlatform::runSavePanel(const SavePanelRequest& r) {
    QString start = r.startFolder.isEmpty() ? QDir::homePath() : r.startFolder;
    if (!r.defaultFileName.isEmpty()) start = QDir(start).filePath(r.defaultFileName);
    return QFileDialog::getSaveFileName(dialogParent(), r.title, start);
}

bool QtPlatform::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool QtPlatform::openFile(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtPlatform::openFileWithApplication(const QString& path, const QString& application) {
    const QString exe = bundleExecutable(application);
    if (exe.isEmpty()) return false;
    return QProcess::startDetached(exe, {path});
}

bool QtPlatform::showInFileManager(const QString& path) {
    // Ask the desktop's file manager to select the item; fall back to opening
    // the folder that holds it.
    if (QProcess::startDetached(QStringLiteral("dbus-send"),
            {QStringLiteral("--session"), QStringLiteral("--type=method_call"),
             QStringLiteral("--dest=org.freedesktop.FileManager1"),
             QStringLiteral("/org/freedesktop/FileManager1"),
             QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
             QStringLiteral("array:string:") + QUrl::fromLocalFile(path).toString(),
             QStringLiteral("string:")}))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

namespace {
// A settings file that exists but cannot be read is never written over, nor
// one on a file system without room for a second copy (QSettings' writing
// does not notice a full disk and would leave the file cut short).
bool settingsFileWritable(const QSettings& s) {
    const QFileInfo info(s.fileName());
    if (info.exists() && !(info.isFile() && info.isReadable())) return false;
    struct statvfs fs {};
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    return ::statvfs(folder.constData(), &fs) != 0 ||
           qint64(fs.f_bavail) * qint64(fs.f_frsize) >= 2 * info.size() + 16 * 1024;
}
}  // namespace

void QtPlatform::noteRecentDocument(const QString& path) {
    QSettings s;
    if (!m_recentInMemory && !settingsFileWritable(s)) m_recentInMemory = QStringList();
    QStringList l = recentDocuments();
    l.removeAll(path);
    l.prepend(path);
    while (l.size() > kRecentMax) l.removeLast();
    if (m_recentInMemory) *m_recentInMemory = l;
    else s.setValue(kRecentKey, l);
    emit recentDocumentsChanged();
}

QStringList QtPlatform::recentDocuments() const {
    return m_recentInMemory ? *m_recentInMemory : QSettings().value(kRecentKey).toStringList();
}

void QtPlatform::clearRecentDocuments() {
    QSettings s;
    if (!m_recentInMemory && !settingsFileWritable(s)) m_recentInMemory = QStringList();
    if (m_recentInMemory) m_recentInMemory->clear();
    else s.remove(kRecentKey);
    emit recentDocumentsChanged();
}

void QtPlatform::systemLog(const QString& line) {
    const QByteArray l = line.toLocal8Bit();
    std::fprintf(stderr, "%s\n", l.constData());
    syslog(LOG_NOTICE, "%s", l.constData());
}

}  // namespace vorlane
