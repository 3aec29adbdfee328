#pragma once
// The web-site commands on the preference controls: the free
// address (urlTextField), the information-site pop-up (infositePop) with its
// own-template field (rominfoTextField), and the download-site pop-up
// (snapdownsitePop) with the three download template fields.

#include "catalogue/game_source.h"
#include "media/history_lookup.h"

#include <QObject>
#include <QPointer>

class QAction;
class QComboBox;
class QLineEdit;
class QWidget;

namespace vorlane {

class Platform;
class SettingsStore;

// The preference controls the web-site commands work on; any may be null.
struct WebSiteControls {
    QLineEdit* url = nullptr;              // the free address
    QComboBox* informationSite = nullptr;  // information-site pop-up
    QLineEdit* informationTemplate = nullptr;
    QComboBox* downloadSite = nullptr;  // download-site pop-up
    QLineEdit* snapshotsTemplate = nullptr;
    QLineEdit* titleScreensTemplate = nullptr;
    QLineEdit* flyersTemplate = nullptr;
};

class WebSitesController : public QObject {
    Q_OBJECT
public:
    WebSitesController(SettingsStore& settings, Platform& platform, QObject* parent = nullptr);

    // Takes the controls, fills the two pop-ups with their items (keeping
    // the stored choice), connects their actions and runs both actions once.
    void attach(const WebSiteControls& controls);

    QComboBox* informationSitePopUp() const;
    QComboBox* downloadSitePopUp() const;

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

    // The pop-ups' actions.
    void applyInformationSite();
    void applyDownloadSite();

signals:
    void informationSiteRequested();

private:
    SettingsStore& m_settings;
    Platform& m_platform;
    QAction* m_informationSite = nullptr;
    QAction* m_webPage = nullptr;
    QPointer<QLineEdit> m_urlTextField;
    QPointer<QComboBox> m_infositePop;
    QPointer<QLineEdit> m_rominfoTextField;
    QPointer<QComboBox> m_snapdownsitePop;
    QPointer<QLineEdit> m_snapdownTextField;
    QPointer<QLineEdit> m_titlesdownTextField;
    QPointer<QLineEdit> m_flyersdownTextField;
};

}  // namespace vorlane
