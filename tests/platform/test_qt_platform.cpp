// The desktop platform: the open panel chooses an application bundle as one
// item, Escape answers an alert's cancel button, and showing a file or a web
// page without a program for it is reported as not done.

#include "platform/qt_platform.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vorlane;

namespace {

// How the user picks an entry of the panel's list.
enum class Pick { ClickAndOpen, DoubleClick, Return };

// Runs the panel; once `name` shows in its list, picks it there (and gives
// up after three seconds, so a panel that stays open fails the test).
QStringList chooseInPanel(const OpenPanelRequest& r, const QString& name, Pick pick = Pick::ClickAndOpen) {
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
        // Shown where a click would find it (the list fills in the background).
        if (found.isEmpty() || view->indexAt(view->visualRect(found.first()).center()) != found.first()) return;
        poll.stop();
        view->setCurrentIndex(found.first());
        view->selectionModel()->select(found.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        switch (pick) {
        case Pick::ClickAndOpen: QMetaObject::invokeMethod(dlg, "accept"); break;
        case Pick::DoubleClick:
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.first()).center());
            break;
        case Pick::Return: QTest::keyClick(view, Qt::Key_Return); break;
        }
    });
    poll.start();
    // Ends with this call: a later panel is not given up on by it.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dlg->reject();
    });
    giveUp.start(3000);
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
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("plain"))));
    // Open, a double-click and Return alike choose the bundle; an ordinary
    // folder is still gone into, not chosen.
    for (const Pick pick : {Pick::ClickAndOpen, Pick::DoubleClick, Pick::Return}) {
        SCOPED_TRACE(int(pick));
        EXPECT_EQ(chooseInPanel(r, QStringLiteral("MAME OS X.app"), pick), QStringList{app});
        EXPECT_TRUE(chooseInPanel(r, QStringLiteral("plain"), pick).isEmpty());
    }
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

TEST(Alert, EscapePressesTheCancelButtonItNames) {
    // {buttons, cancel button, answer to Escape}; with no button to press,
    // Escape leaves the alert open and the test's own click answers 0.
    struct Case {
        QStringList buttons;
        int cancel;
        int escape;
    };
    const Case cases[] = {
        {{"Import", "Not Now"}, 1, 1},
        {{"Remove", "Cancel"}, -1, 1},
        {{"OK", "Log"}, -1, 0},
    };
    for (const Case& c : cases) {
        QtPlatform platform;
        AlertRequest r;
        r.message = QStringLiteral("Question?");
        r.buttons = c.buttons;
        r.cancelButton = c.cancel;
        bool escaped = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (!escaped) {
                escaped = true;
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == c.buttons.first()) b->click();  // still open after Escape
        });
        poll.start();
        EXPECT_EQ(platform.runAlert(r), c.escape) << c.buttons.join(' ').toStdString();
    }
}

TEST(WebBrowser, WithoutOneOpeningAPageIsReportedAsNotDone) {
    // xdg-open is there (and would start and fail unseen), but no browser
    // and no program for the scheme (xdg-mime names none).
    QTemporaryDir bin;
    for (const char* name : {"xdg-open", "xdg-mime"}) {
        QFile fake(bin.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\nexit 0\n");
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
    qputenv("PATH", QFile::encodeName(bin.path()));
    qunsetenv("BROWSER");
    QtPlatform platform;
    EXPECT_FALSE(platform.openUrl(QUrl(QStringLiteral("https://www.mamedev.org/"))));
    qputenv("PATH", path);
    if (!browser.isEmpty()) qputenv("BROWSER", browser);
}
