// The desktop platform's open panel: an application bundle is chosen as one
// item.

#include "platform/qt_platform.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace vorlane;

namespace {

// Runs the panel; once `name` shows in its list, selects it there as a click
// does and presses Open (and gives up after three seconds, so a panel that
// stays open fails the test).
QStringList chooseInPanel(const OpenPanelRequest& r, const QString& name) {
    QtPlatform platform;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        auto* view = dlg->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        if (!view || !view->model()) return;
        const QModelIndexList found = view->model()->match(
            view->rootIndex().isValid() ? view->model()->index(0, 0, view->rootIndex()) : view->model()->index(0, 0),
            Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (found.isEmpty()) return;
        poll.stop();
        view->setCurrentIndex(found.first());
        view->selectionModel()->select(found.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QMetaObject::invokeMethod(dlg, "accept");
    });
    poll.start();
    QTimer::singleShot(3000, [] {
        if (auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dlg->reject();
    });
    return platform.runOpenPanel(r);
}

}  // namespace

TEST(OpenPanel, ChoosesAnApplicationBundleAsOneItem) {
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("MAME OS X.app"));
    ASSERT_TRUE(QDir().mkpath(app + QStringLiteral("/Contents/MacOS")));
    OpenPanelRequest r;
    r.startFolder = dir.path();
    r.canChooseFiles = true;
    r.treatsPackagesAsItems = true;
    EXPECT_EQ(chooseInPanel(r, QStringLiteral("MAME OS X.app")), QStringList{app});

    // An ordinary folder is still gone into, not chosen.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("plain"))));
    EXPECT_TRUE(chooseInPanel(r, QStringLiteral("plain")).isEmpty());
}

TEST(FileManager, WithoutOneShowingAFileIsReportedAsNotDone) {
    // A session bus without a file manager (dbus-send answers an error), and
    // no program for folders (no xdg-mime) on this PATH.
    QTemporaryDir empty;
    QFile fake(empty.filePath(QStringLiteral("dbus-send")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\necho 'Error org.freedesktop.DBus.Error.ServiceUnknown' >&2\nexit 1\n");
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    QtPlatform platform;
    EXPECT_FALSE(platform.showInFileManager(empty.path()));
    EXPECT_FALSE(platform.openFile(empty.path()));
    qputenv("PATH", path);
}
