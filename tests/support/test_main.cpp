// Runs the tests of the window libraries inside a QApplication on the
// offscreen platform, with the user's folders in a temporary folder.

#include "test_environment.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    QTemporaryDir home;
    vorlane::test::isolateUserFolders(home);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorlane"));
    QApplication::setApplicationName(QStringLiteral("Vorlane"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
