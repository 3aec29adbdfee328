// Ties the picture controller to the application delegate and the main window.

#include "app/app_delegate.h"
#include "media/aspect_view.h"
#include "media/snapshot_controller.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vorlane {

// Builds the controller, gives it callbacks into the delegate, adds its menu commands and widgets,
// and returns it wired to selection changes. The controller is a child of the delegate, which owns
// it; the callbacks hold the delegate by reference and ask it afresh on each call.
SnapshotController* installSnapshotController(Vorlane_AppDelegate& d) {
    auto* c = new SnapshotController(d.settings(), d.logPane(), &d);
    c->selectionROM = [&d] { return d.tableViewSelectionROM(); };
    c->selectionParentROM = [&d] { return d.tableViewSelectionParentROM(); };
    c->selectionDidChange = [&d] { d.tableViewSelectionDidChange(); };
    c->logPane = [&d]() -> LogSink& { return d.logPane(); };
    c->downloadTemplate = [&d](int position) -> QString {
        static const char* const names[] = {"snapdownTextField", "titlesdownTextField", "flyersdownTextField"};
        // Position 1 reads titlesdownTextField, for example; a position outside 0 to 2 gives an
        // empty string before the array is indexed.
        if (position < 0 || position > 2) return {};
        // The text comes from the window at each call, so an edit counts at once. A missing window
        // or field gives the same empty string as a blank field.
        QWidget* prefs = d.windowNamed(QStringLiteral("prefsWindow"));
        QLineEdit* field = prefs ? prefs->findChild<QLineEdit*>(QLatin1String(names[position])) : nullptr;
        return field ? field->text() : QString();
    };

    QWidget* container = d.snapContainer();
    // Stays null when there is no Picture menu, which attach() accepts.
    QMenu* aspectMenu = nullptr;
    if (QMenu* menu = d.menuNamed(QStringLiteral("Picture"))) {
        menu->addAction(QStringLiteral("Next Picture Folder"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), c,
                        [c] { c->ChangesnapPop(); });
        menu->addAction(QStringLiteral("Download Picture"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), c,
                        [c] { c->snapdownload(); });
        menu->addAction(QStringLiteral("Open Picture"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), c,
                        [c] { c->snappreview(); });
        menu->addSeparator();
        aspectMenu = menu->addMenu(QStringLiteral("Aspect Ratio"));
        aspectMenu->setObjectName(QStringLiteral("Menu_aspect"));
    }
    if (container) {
        // attach() needs a container with a layout, so this comes first. A QVBoxLayout stacks
        // widgets in the order added, hence the label before attach() and the progress bar after
        // it.
        if (!container->layout()) new QVBoxLayout(container);
        auto* label = new QLabel(container);
        label->setObjectName(QStringLiteral("shotTextField"));
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        container->layout()->addWidget(label);
        c->setShotLabel(label);
    }
    c->attach(container, d.aspectPopUp(), aspectMenu);
    if (container) {
        auto* bar = new QProgressBar(container);
        bar->setObjectName(QStringLiteral("progressInd2"));
        bar->setTextVisible(false);
        bar->setMaximumHeight(8);
        container->layout()->addWidget(bar);
        c->setProgressBar(bar);
    }

    // The controller is the context object, so Qt drops this connection when it is destroyed.
    QObject::connect(&d, &Vorlane_AppDelegate::selectionDidChange, c,
                     [c, &d] { c->Setsnapshot(d.tableViewSelectionROM()); });
    // As the window loads: the picture folder, then the aspect check mark.
    c->Setsnapfolder();
    c->snapviewAction();
    return c;
}

}  // namespace vorlane
