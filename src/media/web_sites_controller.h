#pragma once
// The delegate's web-site commands on the preference controls: the free
// address (urlTextField), the information-site pop-up (infositePop) with its
// own-template field (rominfoTextField), and the download-site pop-up
// (snapdownsitePop) with the three download template fields.

#include "media/history_lookup.h"

#include <QObject>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vorlane {

class SettingsStore;

class WebSitesController : public QObject {
    Q_OBJECT
public:
    explicit WebSitesController(SettingsStore& settings, QObject* parent = nullptr);

    // Finds the controls among the children of `prefsWindow` by object
    // name, fills the two pop-ups with their items (keeping the stored
    // choice), connects their actions and runs both actions once.
    void attach(QWidget* prefsWindow);

    QComboBox* infositePop() const;
    QComboBox* snapdownsitePop() const;

    // openURL: opens the free address; a beep when it is empty or cannot
    // be opened.
    void openURL();
    // openROMinfo: the game of the window in front on the chosen site.
    void openROMinfo(HistoryFront front, const HistorySources& sources);
    // The pop-ups' actions.
    void infositeAction();
    void snapdownsiteAction();

private:
    SettingsStore& m_settings;
    QPointer<QLineEdit> m_urlTextField;
    QPointer<QComboBox> m_infositePop;
    QPointer<QLineEdit> m_rominfoTextField;
    QPointer<QComboBox> m_snapdownsitePop;
    QPointer<QLineEdit> m_snapdownTextField;
    QPointer<QLineEdit> m_titlesdownTextField;
    QPointer<QLineEdit> m_flyersdownTextField;
};

}  // namespace vorlane
