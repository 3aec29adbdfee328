// Runs the tests of the core libraries inside a QGuiApplication (the core
// uses Qt GUI's images, colours and undo stack, never a widget) on the
// offscreen platform, with the user's folders in a temporary folder.

#include "test_environment.h"

#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
    QTemporaryDir home;
    vorlane::test::isolateUserFolders(home);
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Vorlane"));
    QGuiApplication::setApplicationName(QStringLiteral("Vorlane"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
