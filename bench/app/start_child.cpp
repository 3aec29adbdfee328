// The program as its main runs it, for the whole-process start bench
// (process_start.sh): prints "shown" once the main window is on the screen
// and painted, then quits as File > Quit does.

#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/run_vorlane.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    return vorlane::runVorlane(argc, argv, [](vorlane::Application& app) {
        QMainWindow* window = app.mainWindow().window();
        if (!QTest::qWaitForWindowExposed(window)) std::fputs("the main window was not exposed\n", stderr);
        QCoreApplication::processEvents();  // the pending paint
        std::puts("shown");
        std::fflush(stdout);
        QTimer::singleShot(0, &app, [&app] { app.requestQuit(); });
    });
}
