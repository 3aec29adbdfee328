/*
 * Opens web addresses for two menu actions, reading the settings afresh at each run. "Open Web
 * Page" is handled here from start to end. "Open Information Site" only emits a signal, because
 * the game in front has to be passed in through openInformationSite(). Both routes end in
 * urlFromText() and openUrlOrSayWhy().
 */
#include "media/web_sites_controller.h"

#include "media/web_sites.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QAction>

namespace vorlane {

WebSitesController::WebSitesController(SettingsStore& settings, Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform) {
    // Both actions are children of this object and are deleted with it.
    m_informationSite = new QAction(tr("Open Information Site"), this);
    m_informationSite->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    connect(m_informationSite, &QAction::triggered, this, &WebSitesController::informationSiteRequested);
    m_webPage = new QAction(tr("Open Web Page"), this);
    connect(m_webPage, &QAction::triggered, this, &WebSitesController::openWebPage);
}

void WebSitesController::openWebPage() {
    const QUrl url = urlFromText(m_settings.stringOrInitial(Key::visitedURLPath));
    openUrlOrSayWhy(m_platform, url);
}

void WebSitesController::openInformationSite(const GameSource* front) {
    // No window and a window without a game both give an empty name and end in the same beep,
    // before any setting is read.
    const QString setName = front ? front->gameSetName() : QString();
    if (setName.isEmpty()) {
        m_platform.beep();
        return;
    }
    const QString own = m_settings.stringOrInitial(Key::visitedRomPath);
    const QString site = informationSiteTemplate(m_settings.indexOrInitial(Key::rominfosite), own);
    // A position without a template gives "", which urlFromText() turns into an invalid URL.
    const QUrl url = urlFromText(fillUrlTemplate(site, setName));
    openUrlOrSayWhy(m_platform, url);
}

}  // namespace vorlane
