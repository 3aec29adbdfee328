// Ties the history window and the web-site commands to the application
// delegate, its menus and the preferences window.

#include "app/app_delegate.h"
#include "media/history_object.h"
#include "media/web_sites_controller.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace vorlane {

namespace {

// The windows that can be the main window for the game commands, in the
// order in which the commands look at them; panels (preferences, log,
// utility) never are, so a command run from a panel acts on the window
// that was in front before it.
struct Candidate { const char* outlet; HistoryFront front; };
const Candidate kCandidates[] = {
    {"window", HistoryFront::Main},
    {"historyWindow", HistoryFront::History},
    {"favoritesWindow", HistoryFront::Favorites},
    {"window2", HistoryFront::Mini},
    {"editWindow", HistoryFront::Edit},
};

class MainWindowTracker : public QObject {
public:
    MainWindowTracker(Vorlane_AppDelegate& d, QObject* parent) : QObject(parent), m_delegate(d) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) { note(w); });
    }

    HistoryFront front() const {
        for (const Candidate& c : kCandidates) {
            if (m_last != QLatin1String(c.outlet)) continue;
            QWidget* w = m_delegate.windowNamed(m_last);
            return w && w->isVisible() ? c.front : HistoryFront::None;
        }
        return HistoryFront::None;
    }

private:
    void note(QWindow* focus) {
        if (!focus) return;
        for (const Candidate& c : kCandidates) {
            QWidget* w = m_delegate.windowNamed(QLatin1String(c.outlet));
            if (w && w->windowHandle() == focus) {
                m_last = QLatin1String(c.outlet);
                return;
            }
        }
    }

    Vorlane_AppDelegate& m_delegate;
    QString m_last;
};

}  // namespace

HistoryObject* installHistoryObject(Vorlane_AppDelegate& d, WebSitesController** webSitesOut) {
    auto* h = new HistoryObject(d.settings(), &d);
    auto* web = new WebSitesController(d.settings(), &d);
    auto* tracker = new MainWindowTracker(d, h);
    if (webSitesOut) *webSitesOut = web;
    d.registerWindow(QStringLiteral("historyWindow"), h->historyWindow());

    auto sources = [&d, h] {
        HistorySources s;
        s.selectionROM = d.tableViewSelectionROM();
        s.selectionParentROM = d.tableViewSelectionParentROM();
        s.historyParentText = h->parentTextField()->text();
        if (QWidget* mini = d.windowNamed(QStringLiteral("window2")))
            if (auto* field = mini->findChild<QLineEdit*>(QStringLiteral("setnameTextField2")))
                s.miniSetName = field->text();
        // The favorites window publishes its selection as two properties.
        if (QWidget* fav = d.windowNamed(QStringLiteral("favoritesWindow"))) {
            s.favoriteROM = fav->property("tableViewSelectionROM2").toString();
            s.favoriteParent = fav->property("tableViewSelectionParentId").toString();
        }
        return s;
    };
    // The window in front: the key window when it is one of the candidates,
    // else the last of them that was.
    auto front = [&d, tracker] {
        const QString key = d.keyWindowName();
        for (const Candidate& c : kCandidates)
            if (key == QLatin1String(c.outlet)) return c.front;
        return tracker->front();
    };

    if (QMenu* game = d.menuNamed(QStringLiteral("Game"))) {
        game->addSeparator();
        game->addAction(QStringLiteral("History Window"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), h,
                        [h] { h->showHistoryinfo(); });
        game->addAction(QStringLiteral("Look Up History"), QKeySequence(Qt::CTRL | Qt::Key_H), h,
                        [h, front, sources] { h->searchHistoryinfo(front(), sources()); });
        game->addAction(QStringLiteral("Open Information Site"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), web,
                        [web, front, sources] { web->openROMinfo(front(), sources()); });
        game->addAction(QStringLiteral("Open Web Page"), web, [web] { web->openURL(); });
    }

    // The preferences window is made before this runs (the emulator control).
    if (QWidget* prefs = d.windowNamed(QStringLiteral("prefsWindow"))) {
        h->setPreferenceFields(prefs->findChild<QLineEdit*>(QStringLiteral("historyTextField")),
                               prefs->findChild<QLineEdit*>(QStringLiteral("mameinfoTextField")));
        web->attach(prefs);
        if (auto* b = prefs->findChild<QPushButton*>(QStringLiteral("buttonviso")))
            QObject::connect(b, &QPushButton::clicked, web, [web] { web->openURL(); });
        if (auto* b = prefs->findChild<QPushButton*>(QStringLiteral("buttonvisr")))
            QObject::connect(b, &QPushButton::clicked, web, [web, front, sources] { web->openROMinfo(front(), sources()); });
        if (auto* url = prefs->findChild<QLineEdit*>(QStringLiteral("urlTextField")))
            QObject::connect(url, &QLineEdit::returnPressed, web, [web] { web->openURL(); });
    }
    return h;
}

}  // namespace vorlane
