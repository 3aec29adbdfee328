// Vorlane as the program runs it, with a favorite added and a catalogue edit
// still being typed, for the tests that end it by a signal. Prints "ready"
// once the event loop is about to start.

#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/run_vorlane.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/edit_window_controller.h"

#include <QLineEdit>
#include <cstdio>

int main(int argc, char** argv) {
    return vorlane::runVorlane(argc, argv, [](vorlane::Application& app) {
        app.catalogue().setSelectedRows({0});
        app.addFavorite();
        QLineEdit* title = app.mainWindow().editWindowController()->field(QStringLiteral("title"));
        title->setText(QStringLiteral("Edited while quitting"));
        title->setModified(true);
        std::puts("ready");
        std::fflush(stdout);
    });
}
