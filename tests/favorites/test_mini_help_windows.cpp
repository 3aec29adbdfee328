// The mini window (a small launcher) and the help window.

#include "favorites/help_window_controller.h"
#include "favorites/mini_window_controller.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace vorlane;

// Drives each window's controller through its widgets and signals, then reads the outcome from
// signal spies, widget state and the FakePlatform, which records beeps, alerts and opened
// addresses. Each test builds its own fake and hands it to the controller, so the exact counts
// expected cover only the steps of that test.
TEST(MiniWindow, LaunchesTheTypedSetAndNamesTheEmulator) {
    FakePlatform fake;
    MiniWindowController mini(fake);
    EXPECT_EQ(mini.window()->objectName(), QStringLiteral("window2"));
    mini.setEmulatorTitle(QStringLiteral("SDLMAME"));
    EXPECT_EQ(mini.window()->windowTitle(), QStringLiteral("SDLMAME :"));
    EXPECT_EQ(mini.emulatorLabel()->text(), QStringLiteral("SDLMAME :"));

    QSignalSpy launches(&mini, &MiniWindowController::launchRequested);
    // The spy must be connected before this call, or an unwanted launch would go unrecorded.
    mini.runTypedSet();  // empty field
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(launches.isEmpty());

    // The blanks around the name must be trimmed, so both launches carry "pong". The first launch
    // must also leave the field filled, because the button reads it again.
    mini.setNameField()->setText(QStringLiteral("  pong "));
    emit mini.setNameField()->returnPressed();
    mini.window()->findChild<QPushButton*>(QStringLiteral("runButton"))->click();
    // Stops the test here if a launch is missing, since the next lines index both entries.
    ASSERT_EQ(launches.size(), 2);
    EXPECT_EQ(launches[0][0].toString(), QStringLiteral("pong"));
    EXPECT_EQ(launches[1][0].toString(), QStringLiteral("pong"));

    QSignalSpy back(&mini, &MiniWindowController::mainWindowRequested);
    mini.window()->findChild<QToolButton*>(QStringLiteral("mainButton"))->click();
    EXPECT_EQ(back.size(), 1);

    mini.setSetName(QStringLiteral("dkong"));
    EXPECT_EQ(mini.setName(), QStringLiteral("dkong"));
}

TEST(HelpWindow, IsWhiteAndCoversWhatANewUserNeeds) {
    FakePlatform fake;
    HelpWindowController help(fake);
    QWidget* w = help.window();
    EXPECT_EQ(w->objectName(), QStringLiteral("helpWindow"));
    // The window's background and the text page use different palette roles, Window and Base, so
    // each needs its own check.
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(help.helpTextView()->palette().color(QPalette::Base), QColor(Qt::white));
    // The text lies on opaque white: the window as a whole is not faded.
    EXPECT_EQ(w->windowOpacity(), 1.0);
    EXPECT_TRUE(help.helpTextView()->viewport()->autoFillBackground());

    const QString text = help.helpTextView()->toPlainText();
    for (const char* topic : {"Getting started", "Choosing the emulator", "Importing the game list", "Launching a game",
                              "Pictures", "History and mameinfo files", "Favorites and the mini window",
                              "The utility tools", "Keyboard shortcuts", "org.vorlane.Vorlane_Favorites.xml"})
        EXPECT_TRUE(text.contains(QLatin1String(topic))) << topic;
}

TEST(HelpWindow, FollowsItsOwnLinksAndHandsWebLinksToTheDesktop) {
    FakePlatform fake;
    HelpWindowController help(fake);
    QWidget* w = help.window();
    // Kept small so that the text is taller than the view; if it all fitted, the jump to a section
    // could not move the scroll bar off 0.
    w->resize(400, 300);
    help.toggleWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTextBrowser* browser = help.helpTextView();
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

    emit browser->anchorClicked(QUrl(QStringLiteral("#keys")));
    // The fragment is dropped before comparing, so only the page itself has to be unchanged.
    EXPECT_EQ(browser->source().adjusted(QUrl::RemoveFragment), HelpWindowController::contentsUrl());
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(fake.openedUrls.isEmpty());

    emit browser->anchorClicked(QUrl(QStringLiteral("https://docs.mamedev.org/")));
    ASSERT_EQ(fake.openedUrls.size(), 1);
    EXPECT_EQ(fake.openedUrls[0], QUrl(QStringLiteral("https://docs.mamedev.org/")));
    // From here the fake reports that opening failed. The single beep expected below also shows
    // that the successful opening before it was silent.
    fake.workspaceSucceeds = false;
    emit browser->anchorClicked(QUrl(QStringLiteral("https://www.mamedev.org/")));
    EXPECT_EQ(fake.beeps, 1);
    ASSERT_EQ(fake.alerts.size(), 1);  // saying why, with the address
    EXPECT_EQ(fake.alerts[0].message, QStringLiteral("The page cannot be opened."));
    EXPECT_TRUE(fake.alerts[0].informative.contains(QLatin1String("https://www.mamedev.org/")));

    help.toggleWindow();
    EXPECT_FALSE(w->isVisible());
}
