#include "platform/qt_platform.h"
#include "platform/plist_reader.h"

#include <sys/statvfs.h>
#include <syslog.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace vorlane {

namespace {
constexpr const char* kRecentKey = "RecentDocuments";
constexpr int kRecentMax = 10;
}  // namespace

QtPlatform::QtPlatform(QObject* parent) : QObject(parent) { openlog("vorlane", LOG_PID, LOG_USER); }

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
    box.setIcon(r.style == AlertStyle::Critical        ? QMessageBox::Critical
                : r.style == AlertStyle::Informational ? QMessageBox::Information
                                                       : QMessageBox::Warning);
    box.setText(r.message);
    box.setInformativeText(r.informative);
    const QStringList buttons = r.buttons.isEmpty() ? QStringList{okButtonTitle()} : r.buttons;
    QList<QAbstractButton*> made;
    for (int i = 0; i < buttons.size(); ++i) {
        auto role = i == 0 ? QMessageBox::AcceptRole
                           : (buttons[i] == cancelButtonTitle() ? QMessageBox::RejectRole : QMessageBox::ActionRole);
        QPushButton* b = box.addButton(buttons[i], role);
        if (i == 0) box.setDefaultButton(b);
        made << b;
    }
    if (r.cancelButton >= 0 && r.cancelButton < made.size()) box.setEscapeButton(made[r.cancelButton]);
    box.exec();
    int idx = int(made.indexOf(box.clickedButton()));
    if (idx < 0) idx = int(buttons.size()) - 1;  // closed with Escape: the last (cancel) button
    return idx;
}

bool QtPlatform::presentError(const QString& message, const QString& informative) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    dialogParent());
    box.setInformativeText(informative);
    box.exec();
    return false;
}

namespace {

bool isBundleFolder(const QString& path) {
    const QFileInfo fi(path);
    return fi.isDir() && fi.suffix().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0;
}

// An open panel that takes an application bundle ("X.app" folder) as one
// item: Open on it, a double-click and Return choose it instead of going
// into it.
class PackageFileDialog : public QFileDialog {
public:
    PackageFileDialog(QWidget* parent, const QString& title, const QString& folder, bool packagesAsItems)
        : QFileDialog(parent, title, folder), m_packagesAsItems(packagesAsItems) {}
    QStringList chosen() const { return m_chosen.isEmpty() ? selectedFiles() : m_chosen; }

protected:
    void showEvent(QShowEvent* event) override {
        // The file views exist once the dialog's own widgets are made.
        if (m_packagesAsItems && !m_watching)
            for (const char* name : {"listView", "treeView"})
                if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name))) {
                    view->installEventFilter(this);
                    view->viewport()->installEventFilter(this);
                    m_watching = true;
                }
        QFileDialog::showEvent(event);
    }

    // A double-click or Return on a bundle would open it as a folder (the
    // views' activation): it is chosen instead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (fileMode() == QFileDialog::Directory) return QFileDialog::eventFilter(watched, event);
        QModelIndex index;
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (auto* view = qobject_cast<QAbstractItemView*>(watched->parent()))
                if (view->viewport() == watched)
                    index = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (auto* view = qobject_cast<QAbstractItemView*>(watched);
                view && (key == Qt::Key_Return || key == Qt::Key_Enter))
                index = view->currentIndex();
        }
        const QString path = index.data(QFileSystemModel::FilePathRole).toString();
        if (!path.isEmpty() && isBundleFolder(path)) {
            m_chosen = {path};
            QDialog::accept();  // NOLINT(bugprone-parent-virtual-call): a bundle is chosen, not entered
            return true;
        }
        return QFileDialog::eventFilter(watched, event);
    }

public:
    void accept() override {
        if (m_packagesAsItems && fileMode() != QFileDialog::Directory) {
            const QStringList files = pickedEntries();
            if (!files.isEmpty() && std::all_of(files.begin(), files.end(), isBundleFolder)) {
                m_chosen = files;
                QDialog::accept();  // NOLINT(bugprone-parent-virtual-call): a bundle is chosen, not entered
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    // What the user picked: the dialog's own answer, else the entries
    // selected in its list (it does not count folders as files), else the
    // typed name.
    QStringList pickedEntries() const {
        QStringList files = selectedFiles();
        files.removeAll(QString());
        if (!files.isEmpty() && !(files.size() == 1 && QFileInfo(files[0]) == QFileInfo(directory().path())))
            return files;
        files.clear();
        for (const char* name : {"listView", "treeView"}) {
            const auto* view = findChild<QAbstractItemView*>(QLatin1String(name));
            if (!view || !view->isVisible() || !view->selectionModel()) continue;
            for (const QModelIndex& i : view->selectionModel()->selectedRows()) {
                const QString path = i.data(QFileSystemModel::FilePathRole).toString();
                if (!path.isEmpty() && !files.contains(path)) files << path;
            }
        }
        if (!files.isEmpty()) return files;
        if (const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            const QString text = edit->text().trimmed();
            if (!text.isEmpty()) files << directory().absoluteFilePath(text);
        }
        return files;
    }

    bool m_packagesAsItems;
    bool m_watching = false;
    QStringList m_chosen;
};

}  // namespace

namespace {

// Whether the desktop names a default program for a MIME type (xdg-mime).
bool hasMimeHandler(const QString& mimeType) {
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
           !p.readAllStandardOutput().trimmed().isEmpty();
}

// Whether the desktop names a program that opens folders (a file manager).
bool hasFolderHandler() { return hasMimeHandler(QStringLiteral("inode/directory")); }

// Whether xdg-open finds a program for web addresses: the desktop's handler
// for the scheme, $BROWSER, or one of the browsers it tries itself.
bool hasWebBrowser(const QString& scheme) {
    if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
    for (const char* browser : {"x-www-browser", "firefox", "firefox-esr", "chromium", "chromium-browser",
                                "google-chrome", "epiphany", "konqueror", "seamonkey"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(browser)).isEmpty()) return true;
    return hasMimeHandler(QStringLiteral("x-scheme-handler/") + scheme);
}

}  // namespace

QStringList QtPlatform::runOpenPanel(const OpenPanelRequest& r) {
    PackageFileDialog dlg(dialogParent(), r.title, r.startFolder, r.treatsPackagesAsItems && r.canChooseFiles);
    // The bundle rule needs Qt's own dialog; a desktop's native one would
    // go into the folder.
    if (r.treatsPackagesAsItems && r.canChooseFiles) dlg.setOption(QFileDialog::DontUseNativeDialog, true);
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
    return dlg.chosen();
}

QString QtPlatform::runSavePanel(const SavePanelRequest& r) {
    QString start = r.startFolder.isEmpty() ? QDir::homePath() : r.startFolder;
    if (!r.defaultFileName.isEmpty()) start = QDir(start).filePath(r.defaultFileName);
    return QFileDialog::getSaveFileName(dialogParent(), r.title, start);
}

bool QtPlatform::openUrl(const QUrl& url) {
    // xdg-open starts whatever happens and fails where nobody sees it when
    // no browser is there to take a web address.
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (web && !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() && !hasWebBrowser(url.scheme()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool QtPlatform::openFile(const QString& path) {
    // A folder needs a file manager; without one xdg-open starts and fails
    // where nobody sees it.
    if (QFileInfo(path).isDir() && !hasFolderHandler()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtPlatform::openFileWithApplication(const QString& path, const QString& application) {
    const QString exe = bundleExecutable(application);
    if (exe.isEmpty()) return false;
    return QProcess::startDetached(exe, {path});
}

bool QtPlatform::showInFileManager(const QString& path) {
    // Ask the desktop's file manager to select the item, and wait for its
    // answer: without one on the session bus the request fails. Else open
    // the folder that holds it with the program the desktop names for
    // folders; with none, nothing can show it.
    QProcess ask;
    ask.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--reply-timeout=3000"),
               QStringLiteral("--dest=org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
               QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
               QStringLiteral("array:string:") + QUrl::fromLocalFile(path).toString(), QStringLiteral("string:")});
    if (ask.waitForFinished(4000)) {
        if (ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0) return true;
    } else {
        ask.kill();
        ask.waitForFinished(1000);
    }
    if (!hasFolderHandler()) return false;
    const QFileInfo fi(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath()));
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
           qint64(fs.f_bavail) * qint64(fs.f_frsize) >= 2 * info.size() + qint64(16) * 1024;
}
}  // namespace

void QtPlatform::noteRecentDocument(const QString& path) {
    QSettings s;
    if (!m_recentInMemory && !settingsFileWritable(s)) m_recentInMemory = QStringList();
    QStringList l = recentDocuments();
    l.removeAll(path);
    l.prepend(path);
    while (l.size() > kRecentMax) l.removeLast();
    if (m_recentInMemory) {
        *m_recentInMemory = l;
    } else {
        s.setValue(kRecentKey, l);
    }
    emit recentDocumentsChanged();
}

QStringList QtPlatform::recentDocuments() const {
    return m_recentInMemory ? *m_recentInMemory : QSettings().value(kRecentKey).toStringList();
}

void QtPlatform::clearRecentDocuments() {
    QSettings s;
    if (!m_recentInMemory && !settingsFileWritable(s)) m_recentInMemory = QStringList();
    if (m_recentInMemory) {
        m_recentInMemory->clear();
    } else {
        s.remove(kRecentKey);
    }
    emit recentDocumentsChanged();
}

void QtPlatform::systemLog(const QString& line) {
    const QByteArray l = line.toLocal8Bit();
    std::fprintf(stderr, "%s\n", l.constData());
    syslog(LOG_NOTICE, "%s", l.constData());
}

}  // namespace vorlane
