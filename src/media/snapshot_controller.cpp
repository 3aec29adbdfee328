/*
 * Decides which picture shows for the selected set, in which ratio, and where a download is
 * stored. The settings store is the hub: choices are written to it, and its valueChanged signal
 * leads back to a library reload or a refresh. A refresh ends in showPicture(), which works out
 * the present kinds, the shown kind and the path that the pop-up and openPicture() use afterwards.
 * m_pictureFolder is set by applyPictureFolder() or chooseKind(), so downloading and opening
 * depend on one of them having run. The widgets are optional and are tested before use.
 */
#include "media/snapshot_controller.h"

#include "catalogue/current_selection.h"
#include "media/art_folders.h"
#include "media/aspect_box.h"
#include "media/aspect_view.h"
#include "media/picture_rule.h"
#include "media/web_sites.h"
#include "platform/log_sink.h"
#include "platform/platform.h"
#include "settings/settings_binding.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QProgressBar>
#include <QQueue>
#include <QSignalBlocker>

namespace vorlane {

namespace {

// The first item titled `title`, searching the menu and then its submenus
// breadth-first.
QAction* findMenuItem(const QString& title, QMenu* menu) {
    // Lets markMenuItem() run when no aspect menu has been attached.
    if (!menu) return nullptr;
    QQueue<QMenu*> queue;
    queue.enqueue(menu);
    while (!queue.isEmpty()) {
        QMenu* m = queue.dequeue();
        const QList<QAction*> actions = m->actions();
        for (QAction* a : actions)
            if (!a->isSeparator() && a->text() == title) return a;
        for (QAction* a : actions)
            if (a->menu()) queue.enqueue(a->menu());
    }
    return nullptr;
}
}  // namespace

// An entry's index, separators included, is the stored ratio value: "4 : 3" is 3 and "6 : 4" is 6.
// Inserting, removing or moving an entry changes what existing settings mean.
QStringList aspectItemTitles() {
    return {QCoreApplication::translate("vorlane::SnapshotController", "Original"),
            QString(),
            QStringLiteral("1 : 1"),
            QStringLiteral("4 : 3"),
            QStringLiteral("16 : 9"),
            QString(),
            QStringLiteral("6 : 4"),
            QStringLiteral("8 : 3"),
            QStringLiteral("12 : 3")};
}

SnapshotController::SnapshotController(SettingsStore& settings, LogSink& log, const CurrentSelection& selection,
                                       PictureLoader& pictures, ZipShelf& archives, Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_log(log), m_platform(platform), m_selection(selection),
      m_pictures(pictures), m_download(log, platform), m_library(archives) {
    reloadLibrary();
    connect(&m_download, &SnapDownload::pictureStored, this, [this] { refreshSelection(); });
    struct Command {
        const char* title;
        QKeySequence shortcut;
        void (SnapshotController::*run)();
    };
    const Command commands[] = {
        {QT_TR_NOOP("Next Picture Folder"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         &SnapshotController::showNextPictureFolder},
        {QT_TR_NOOP("Download Picture"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
         &SnapshotController::downloadPicture},
        {QT_TR_NOOP("Open Picture"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &SnapshotController::openPicture},
    };
    for (const Command& c : commands) {
        auto* action = new QAction(tr(c.title), this);
        action->setShortcut(c.shortcut);
        // The member pointer is copied into the lambda, because the command table is gone by the
        // time the action fires.
        connect(action, &QAction::triggered, this, [this, run = c.run] { (this->*run)(); });
        m_pictureActions << action;
        if (c.run == &SnapshotController::downloadPicture) m_downloadPicture = action;
    }
    connect(&m_download, &SnapDownload::redrawRequested, this, [this] {
        if (m_imageView && m_imageView->window()) m_imageView->window()->update();
    });
    connect(&m_download, &SnapDownload::progressBusy, this, [this] {
        if (!m_progress) return;
        // A range of 0 to 0 puts a QProgressBar into its busy display; the two handlers below
        // restore 0 to 100.
        m_progress->setRange(0, 0);
        m_progress->setVisible(true);
    });
    connect(&m_download, &SnapDownload::progressDeterminate, this, [this] {
        if (!m_progress) return;
        m_progress->setRange(0, 100);
        m_progress->setValue(0);
    });
    connect(&m_download, &SnapDownload::progressValue, this, [this](double percent) {
        if (m_progress) m_progress->setValue(int(percent));
    });
    connect(&m_download, &SnapDownload::progressStopped, this, [this] {
        if (!m_progress) return;
        m_progress->setRange(0, 100);
        m_progress->setValue(0);
        m_progress->setVisible(false);
    });

    // The folder pickers store a new path; the folder switch follows it so
    // the picture changes at once. A change of the parent-picture switch or
    // of the ratio from elsewhere (a reset) is shown at once too.
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        // Any of the three paths reloads the library, but the folder is applied only when the
        // changed path belongs to the current position. At position 0 a new titlesnapPath does not
        // refresh the picture here.
        if (key == Key::snapPath || key == Key::titlesnapPath || key == Key::gameflyersPath) {
            reloadLibrary();
            if (const auto shown = pictureFolderKey(screenFolderPosition()); shown && *shown == key)
                applyPictureFolder();
        } else if (key == Key::screenfolder) {
            // chooseKind() and showNextPictureFolder() write the switch themselves and refresh
            // once afterwards; without this test the picture would be looked up twice.
            if (!m_cycling) applyPictureFolder();
        } else if (key == Key::pictureKindFolders) {
            reloadLibrary();
            refreshSelection();
        } else if (key == Key::pictureKind || key == Key::suppressPS) {
            // Neither key changes where pictures are searched, so the library is not reloaded.
            refreshSelection();
        } else if (key == Key::aspectRatio) {
            followAspectSetting();
        }
    });
}

SnapshotController::~SnapshotController() = default;

void SnapshotController::attach(QWidget* container, QComboBox* aspectPop, QMenu* aspectMenu) {
    if (container) {
        m_imageView = new AspectView(container);
        m_imageView->setObjectName(QStringLiteral("imageView"));
        m_imageView->setSettings(&m_settings);
        m_imageView->setLoader(&m_pictures);
        if (!container->layout()) new QVBoxLayout(container);
        // Only a box layout takes a stretch factor; another kind of layout gets the view without
        // one.
        if (auto* box = qobject_cast<QBoxLayout*>(container->layout()))
            box->addWidget(m_imageView, 1);  // the picture takes the room
        else container->layout()->addWidget(m_imageView);
    }
    const QStringList titles = aspectItemTitles();
    if (aspectPop) {
        m_aspectPop = aspectPop;
        aspectPop->clear();
        for (const QString& t : titles) {
            // A separator counts as an item of the combo box, which keeps its indexes equal to the
            // positions in the title list.
            if (t.isEmpty()) aspectPop->insertSeparator(aspectPop->count());
            else aspectPop->addItem(t);
        }
        // Bound after the items are in, since filling an empty combo box moves its current index
        // and that move is not a choice of the user.
        bindComboBox(aspectPop, m_settings, Key::aspectRatio);  // stores the choice first
        connect(aspectPop, &QComboBox::activated, this, [this] { applyAspectChoice(); });
    }
    if (aspectMenu) {
        m_aspectMenu = aspectMenu;
        if (aspectMenu->objectName().isEmpty()) aspectMenu->setObjectName(QStringLiteral("Menu_aspect"));
        for (const QString& t : titles) {
            if (t.isEmpty()) {
                aspectMenu->addSeparator();
                continue;
            }
            QAction* item = aspectMenu->addAction(t);
            // The items are in no exclusive group, so markMenuItem() and chooseAspectItem()
            // uncheck the previous one themselves.
            item->setCheckable(true);
            connect(item, &QAction::triggered, this, [this, item] { chooseAspectItem(item); });
        }
    }
}

void SnapshotController::setFolderLabel(QLabel* label) { m_folderLabel = label; }
void SnapshotController::setScreenFolderPopUp(QComboBox* pop) { m_screenFolderPopUp = pop; }
AspectView* SnapshotController::imageView() const { return m_imageView; }
QMenu* SnapshotController::aspectMenu() const { return m_aspectMenu; }
QComboBox* SnapshotController::aspectPop() const { return m_aspectPop; }
QAction* SnapshotController::checkedAspectItem() const { return m_checkedAspectItem; }

void SnapshotController::setProgressBar(QProgressBar* bar) {
    m_progress = bar;
    if (bar) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setVisible(false);
    }
}

void SnapshotController::addPictureView(AspectView* view) {
    if (view) m_otherViews << view;
}

// The pop-up takes precedence because it can be ahead of the store, as it is between the two
// writes in chooseKind(). The result can be -1 when the pop-up has no current item.
int SnapshotController::screenFolderPosition() const {
    return m_screenFolderPopUp ? m_screenFolderPopUp->currentIndex() : m_settings.indexOrInitial(Key::screenfolder);
}

void SnapshotController::setKindPopUp(QComboBox* pop) {
    m_kindPop = pop;
    if (!pop) return;
    pop->setToolTip(tr("The kinds of picture this game has"));
    pop->setAccessibleName(tr("Picture kind"));
    // activated() is emitted for the user's choices only, so fillKindPopUp() can change the index
    // without storing a kind.
    connect(pop, &QComboBox::activated, this, [this](int index) {
        if (m_kindPop) chooseKind(m_kindPop->itemData(index).toString());
    });
    fillKindPopUp();
}

// Does not refresh the picture; a caller that needs the new folders shown at once has to do so
// afterwards.
void SnapshotController::reloadLibrary() {
    loadPictureLibrary(m_library, m_settings);
    m_library.openArchivesInBackground();
}

void SnapshotController::showPicture(const QString& setName) {
    // The parent comes from the current selection and not from the argument, so `setName` has to
    // be the selected set, as refreshSelection() passes it.
    const QString parent = m_selection.selectedParentSetName();
    const bool suppress = m_settings.boolOrInitial(Key::suppressPS);
    const PictureSubject subject = PictureSubject::machine(setName, parent);
    // The present kinds are needed first: a stored kind applies only when this game has it, and
    // otherwise the folder at the switch position decides.
    m_presentKinds = m_library.kindsPresent(subject, suppress);
    m_shownKind = shownPictureKind(m_settings.storedString(Key::pictureKind), screenFolderPosition(), m_presentKinds);
    const QString found = m_library.find(m_shownKind, subject, suppress);
    m_picturePath = found.isEmpty() ? placeholderPath() : found;
    if (m_imageView) m_imageView->setPicturePath(m_picturePath);
    if (m_folderLabel) {
        // The three folders keep their own names; the other kinds show theirs.
        int folder = -1;
        // Maps the kind back to a folder position. -1 marks a kind outside the three folders, and
        // a kind that is not in the table either leaves the label as it was.
        for (int i = 0; i < 3; ++i)
            if (pictureFolderKind(i) == m_shownKind) folder = i;
        if (folder >= 0) m_folderLabel->setText(pictureFolderLabel(folder));
        else if (const PictureKindInfo* kind = findPictureKind(m_shownKind))
            m_folderLabel->setText(pictureKindLabel(*kind));
    }
    fillKindPopUp();
}

void SnapshotController::fillKindPopUp() {
    if (!m_kindPop) return;
    // Clearing and refilling moves the current index, which listeners should not take for a
    // choice.
    QSignalBlocker block(m_kindPop);
    m_kindPop->clear();
    for (const QString& id : std::as_const(m_presentKinds))
        if (const PictureKindInfo* k = findPictureKind(id)) m_kindPop->addItem(pictureKindLabel(*k), id);
    // findData() gives -1 when the shown kind has no picture; the closed pop-up then displays the
    // placeholder text set below.
    m_kindPop->setCurrentIndex(m_kindPop->findData(m_shownKind));
    m_kindPop->setEnabled(!m_presentKinds.isEmpty());
    // The shown kind (the folder's) may have no picture while others have:
    // the closed pop-up then names what its list holds first (the pop-up is
    // narrow) and the kind missing after it, rather than "No pictures".
    QString idle = tr("No pictures");
    const PictureKindInfo* shown = findPictureKind(m_shownKind);
    if (shown && !m_presentKinds.isEmpty()) {
        // A single present kind is named and several are counted, so three of them read "3 kinds".
        // When the shown kind is itself in the list, the index is valid and this text stays
        // hidden.
        const PictureKindInfo* only = m_presentKinds.size() == 1 ? findPictureKind(m_presentKinds.first()) : nullptr;
        const QString offered = only ? pictureKindLabel(*only) : tr("%n kinds", nullptr, int(m_presentKinds.size()));
        idle = tr("%1 · no %2").arg(offered, pictureKindLabel(*shown));
    }
    m_kindPop->setPlaceholderText(idle);
}

void SnapshotController::chooseKind(const QString& kind) {
    if (!findPictureKind(kind)) return;
    // A kind that is one of the three folders moves the folder switch along, so that downloads go
    // where the shown pictures are. Other kinds match nothing here and leave the switch alone.
    for (int i = 0; i < 3; ++i) {
        if (pictureFolderKind(i) != kind || i == screenFolderPosition()) continue;
        m_cycling = true;  // one refresh, below
        if (m_screenFolderPopUp) m_screenFolderPopUp->setCurrentIndex(i);
        m_settings.setFloat(Key::screenfolder, double(i));
        m_cycling = false;
        // The flag held back applyPictureFolder(), so the folder is updated here; otherwise
        // downloadPicture() would store into the previous one.
        if (const auto key = pictureFolderKey(i)) m_pictureFolder = m_settings.stringOrInitial(*key);
    }
    m_settings.setString(Key::pictureKind, kind);  // shows it (valueChanged)
    m_settings.synchronize();
}

void SnapshotController::findPictureFolders(const QHash<QString, QString>& emulatorOptions,
                                            const QString& workingDirectory) {
    // The qualification is needed: inside the class the plain name finds this member function,
    // which would call itself.
    const FoundPictureFolders found = vorlane::findPictureFolders(emulatorOptions, workingDirectory);
    const QStringList lines = adoptPictureFolders(m_settings, found);
    for (const QString& line : lines) m_log.appendText(line + QLatin1Char('\n'));
    // The adopted folders have to be in the library before the refresh below searches it.
    reloadLibrary();
    applyPictureFolder();
}

void SnapshotController::applyPictureFolder() {
    const int position = screenFolderPosition();
    // A position without a folder keeps the previous folder and label, but the picture is still
    // refreshed.
    if (const auto key = pictureFolderKey(position)) {
        m_pictureFolder = m_settings.stringOrInitial(*key);
        if (m_folderLabel) m_folderLabel->setText(pictureFolderLabel(position));
    }
    // Comes last because showPicture() may replace the label with that of a stored kind.
    refreshSelection();
}

void SnapshotController::showNextPictureFolder() {
    const int current = screenFolderPosition();
    // Runs 0, 1, 2 and back to 0. A position of -1 also leads to 0, since -1 + 1 is 0.
    const int next = current < 2 ? current + 1 : 0;
    m_cycling = true;
    // A stored kind that the game has would win over the folder, and the step would then change
    // nothing on screen.
    m_settings.remove(Key::pictureKind);  // back to the three folders
    if (m_screenFolderPopUp) m_screenFolderPopUp->setCurrentIndex(next);
    m_settings.setFloat(Key::screenfolder, double(next));
    m_cycling = false;
    m_platform.playSound(QStringLiteral("typing"));
    applyPictureFolder();
}

void SnapshotController::refreshSelection() { showPicture(m_selection.selectedSetName()); }

// Repaints without looking the picture up again, which is enough after a change of ratio.
void SnapshotController::redrawPictures() {
    if (m_imageView) m_imageView->update();
    for (const auto& v : std::as_const(m_otherViews))
        if (v) v->update();
}

// A title that is not found, including an empty one, leaves no item checked.
void SnapshotController::markMenuItem(const QString& title) {
    if (m_checkedAspectItem) m_checkedAspectItem->setChecked(false);
    m_checkedAspectItem = findMenuItem(title, m_aspectMenu);
    if (m_checkedAspectItem) m_checkedAspectItem->setChecked(true);
}

void SnapshotController::chooseAspectItem(QAction* item) {
    if (!item) return;
    if (m_checkedAspectItem) m_checkedAspectItem->setChecked(false);
    // The order matters when the item is the one already checked: unchecking it second would leave
    // nothing marked. A click also toggles a checkable item, so the mark is set explicitly.
    item->setChecked(true);
    int position = int(aspectItemTitles().indexOf(item->text()));
    if (m_aspectPop) {
        const int i = m_aspectPop->findText(item->text());
        // Keeps the pop-up's own binding from reacting; the ratio is stored once, below.
        QSignalBlocker block(m_aspectPop);
        m_aspectPop->setCurrentIndex(i);
        position = m_aspectPop->currentIndex();
    }
    // Recorded before the ratio is stored, because that write can lead to followAspectSetting(),
    // and markMenuItem() then unchecks whichever item is recorded here.
    m_checkedAspectItem = item;
    m_settings.setFloat(Key::aspectRatio, double(position));
    redrawPictures();
}

void SnapshotController::applyAspectChoice() {
    markMenuItem(m_aspectPop ? m_aspectPop->currentText() : QString());
    m_settings.synchronize();
    redrawPictures();
}

void SnapshotController::followAspectSetting() {
    if (m_aspectPop) {
        const int i = m_settings.indexOrInitial(Key::aspectRatio);
        QSignalBlocker block(m_aspectPop);
        // A stored value outside the list selects nothing; the current text is then empty and the
        // menu loses its mark as well.
        m_aspectPop->setCurrentIndex(i >= 0 && i < m_aspectPop->count() ? i : -1);
        markMenuItem(m_aspectPop->currentText());
    }
    redrawPictures();
}

QString SnapshotController::downloadTemplate() const {
    const int position = screenFolderPosition();
    DownloadTemplates t;
    const int site = m_settings.indexOrInitial(Key::snapdownsite);
    if (!builtInDownloadTemplates(site, m_settings, &t)) {
        // A site that is neither built in nor the user's own has no templates and gives an empty
        // text.
        if (site != kDownloadsiteOther) return {};
        t = ownDownloadTemplates(m_settings);
    }
    // The positions must match those of pictureFolderKey(), or one kind of picture would be stored
    // in another kind's folder.
    switch (position) {
    case 0: return t.snapshot;
    case 1: return t.titleScreen;
    case 2: return t.flyer;
    default: return {};
    }
}

void SnapshotController::downloadPicture() {
    // The result is not needed, because start() beeps or raises an alert itself when it refuses.
    m_download.start(m_selection.selectedSetName(), m_pictureFolder, downloadTemplate());
}

void SnapshotController::openPicture() {
    const QString rom = m_selection.selectedSetName();
    // The placeholder is an application resource that other programs cannot open, so it is
    // recognised by its file name and refused.
    if (rom.isEmpty() || m_pictureFolder.isEmpty() ||
        QFileInfo(m_picturePath).fileName() == QLatin1String(kPlaceholderName)) {
        m_platform.beep();
        return;
    }
    if (!m_platform.openFile(m_picturePath)) m_platform.beep();
}

}  // namespace vorlane
