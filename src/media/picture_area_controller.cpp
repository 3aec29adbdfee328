/*
 * Assembles the picture area from three owned workers, for snapshots, videos and row icons, and
 * passes the selection and setting changes on to them. The constructor creates the workers and
 * finds the icon folders, build() makes the widgets and hands them over, and followSelection()
 * drives picture and video together. The settings, log, selection and archive shelf are held by
 * reference, so they must outlive this object.
 */
#include "media/picture_area_controller.h"

#include "catalogue/current_selection.h"
#include "media/aspect_view.h"
#include "media/game_icons.h"
#include "media/picture_kinds.h"
#include "media/snapshot_controller.h"
#include "media/video_snap_controller.h"
#include "platform/log_sink.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlane {

// Members are destroyed in reverse order of declaration: the videos go before the snapshot
// controller whose view they were given, and the aspect menu goes after both.
PictureAreaController::PictureAreaController(SettingsStore& settings, LogSink& log, const CurrentSelection& selection,
                                             PictureLoader& pictures, ZipShelf& archives, const QString& home,
                                             Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_log(log), m_selection(selection), m_archives(archives), m_home(home),
      m_aspectMenu(std::make_unique<QMenu>(tr("Aspect Ratio"))),
      m_snapshot(std::make_unique<SnapshotController>(settings, log, selection, pictures, archives, platform)),
      m_videos(std::make_unique<VideoSnapController>(settings, selection, home)),
      m_icons(std::make_unique<GameIcons>(archives)) {
    m_aspectMenu->setObjectName(QStringLiteral("Menu_aspect"));
    connect(m_videos.get(), &VideoSnapController::videoFailed, this,
            [this](const QString& message) { m_log.appendText(message + QLatin1Char('\n')); });
    findIcons();
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        // The icons kind's own roots come from pictureKindFolders, and snapPath feeds the fallback
        // in findIcons(), so a change of either means a new search.
        if (key == Key::snapPath || key == Key::pictureKindFolders) findIcons();
    });
}

// Defined here because the header only forward-declares the owned classes, and unique_ptr cannot
// delete an incomplete type.
PictureAreaController::~PictureAreaController() = default;

void PictureAreaController::findIcons() {
    // The icons kind's folders and archives, else "icons" beside the
    // snapshots or in ~/.mame.
    PictureLibrary library(m_archives);
    loadPictureLibrary(library, m_settings);
    QStringList roots = library.roots(QStringLiteral("icons"));
    if (roots.isEmpty()) roots << findIconsFolder(m_settings.storedString(Key::snapPath), m_home);
    // An empty path from findIconsFolder is dropped, so the icons get an empty list of roots
    // rather than a blank one.
    roots.removeAll(QString());
    m_icons->setRoots(roots);
}

void PictureAreaController::build(QWidget* container, QComboBox* aspectPop) {
    if (!container->layout()) new QVBoxLayout(container);
    // The folder's name, and the button that steps to the next folder.
    auto* folderRow = new QWidget(container);
    auto* row = new QHBoxLayout(folderRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(container);
    label->setObjectName(QStringLiteral("shotTextField"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Adding a widget to the row makes it a child of folderRow, whatever parent it was created
    // with.
    row->addWidget(label);
    auto* next = new QToolButton(container);
    next->setObjectName(QStringLiteral("buttonShot"));
    next->setText(tr("Next"));
    next->setToolTip(tr("Show the next picture folder: snapshots, title screens, flyers"));
    connect(next, &QToolButton::clicked, m_snapshot.get(), &SnapshotController::showNextPictureFolder);
    row->addWidget(next);
    // The picture kinds the selected game has.
    auto* kinds = new QComboBox(container);
    kinds->setObjectName(QStringLiteral("PopUpButton_pictureKind"));
    row->addWidget(kinds, 1);
    m_snapshot->setKindPopUp(kinds);
    row->addWidget(m_videos->soundButton(folderRow));
    container->layout()->addWidget(folderRow);
    m_snapshot->setFolderLabel(label);
    m_snapshot->attach(container, aspectPop, m_aspectMenu.get());
    auto* bar = new QProgressBar(container);
    bar->setObjectName(QStringLiteral("progressInd2"));
    bar->setTextVisible(false);
    bar->setMaximumHeight(8);
    container->layout()->addWidget(bar);
    m_snapshot->setProgressBar(bar);
    m_videos->setView(m_snapshot->imageView());
    // Both choices are applied last, once the label, the kinds pop-up, the view and the progress
    // bar have been handed over.
    m_snapshot->applyPictureFolder();
    m_snapshot->applyAspectChoice();
}

void PictureAreaController::addPictureView(AspectView* view) { m_snapshot->addPictureView(view); }

void PictureAreaController::followSelection() {
    m_snapshot->showPicture(m_selection.selectedSetName());
    m_videos->followSelection();
}

}  // namespace vorlane
