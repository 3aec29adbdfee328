#pragma once
// The web-site commands: the free address ("VisitedURLPath") and the game of
// the window in front on the chosen information site ("Rominfosite", with
// the own template "VisitedRomPath" for "Other site"), read from the
// settings when a command runs.

#include "catalogue/game_source.h"
#include "media/history_lookup.h"

#include <QObject>

class QAction;

namespace vorlane {

class Platform;
class SettingsStore;

class WebSitesController : public QObject {
    Q_OBJECT
public:
    WebSitesController(SettingsStore& settings, Platform& platform, QObject* parent = nullptr);

    // Opens the free address; a beep when it is empty or cannot
    // be opened.
    void openWebPage();
    // The game of the window in front (`front`) on the chosen site; a beep
    // when no window with a game is in front or it has none.
    void openInformationSite(const GameSource* front);
    // "Open Information Site" asks for the look-up (informationSiteRequested);
    // "Open Web Page" opens the free address.
    QAction* informationSiteAction() const { return m_informationSite; }
    QAction* webPageAction() const { return m_webPage; }

signals:
    void informationSiteRequested();

private:
    SettingsStore& m_settings;
    Platform& m_platform;
    QAction* m_informationSite = nullptr;
    QAction* m_webPage = nullptr;
};

}  // namespace vorlane
