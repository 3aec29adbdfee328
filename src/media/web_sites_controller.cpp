#include "media/web_sites_controller.h"

#include "media/web_sites.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QWidget>

namespace vorlane {

namespace {

// Refills `pop` with `items` (an empty title stands for a separator) and
// selects the stored position of `key` again, without running any action.
void fillPop(QComboBox* pop, const QStringList& items, const SettingsStore& settings, SettingsKey key) {
    if (!pop) return;
    QSignalBlocker block(pop);
    pop->clear();
    for (const QString& item : items) {
        if (item.isEmpty()) pop->insertSeparator(pop->count());
        else pop->addItem(item);
    }
    const int i = settings.indexOrInitial(key);
    pop->setCurrentIndex(i >= 0 && i < pop->count() && !items.at(i).isEmpty() ? i : -1);
}

}  // namespace

WebSitesController::WebSitesController(SettingsStore& settings, Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform) {
    m_informationSite = new QAction(tr("Open Information Site"), this);
    m_informationSite->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    connect(m_informationSite, &QAction::triggered, this, &WebSitesController::informationSiteRequested);
    m_webPage = new QAction(tr("Open Web Page"), this);
    connect(m_webPage, &QAction::triggered, this, &WebSitesController::openWebPage);
    // A revert or a write from elsewhere moves the pop-ups through their
    // bindings; the fields follow once the binding has run.
    auto follow = [this](const QString& key) {
        if (key == Key::rominfosite) applyInformationSite();
        else if (key == Key::snapdownsite) applyDownloadSite();
    };
    connect(&m_settings, &SettingsStore::valueChanged, this, follow, Qt::QueuedConnection);
    connect(
        &m_settings, &SettingsStore::reverted, this,
        [this] {
            applyInformationSite();
            applyDownloadSite();
        },
        Qt::QueuedConnection);
}

QComboBox* WebSitesController::informationSitePopUp() const { return m_infositePop; }
QComboBox* WebSitesController::downloadSitePopUp() const { return m_snapdownsitePop; }

void WebSitesController::attach(const WebSiteControls& controls) {
    m_urlTextField = controls.url;
    m_infositePop = controls.informationSite;
    m_rominfoTextField = controls.informationTemplate;
    m_snapdownsitePop = controls.downloadSite;
    m_snapdownTextField = controls.snapshotsTemplate;
    m_titlesdownTextField = controls.titleScreensTemplate;
    m_flyersdownTextField = controls.flyersTemplate;

    if (m_infositePop) {
        fillPop(m_infositePop, informationSiteItems(), m_settings, Key::rominfosite);
        connect(m_infositePop, &QComboBox::activated, this, &WebSitesController::applyInformationSite);
    }
    if (m_snapdownsitePop) {
        fillPop(m_snapdownsitePop, downloadSiteItems(), m_settings, Key::snapdownsite);
        connect(m_snapdownsitePop, &QComboBox::activated, this, &WebSitesController::applyDownloadSite);
    }
    // Typing into an enabled own-template field stores it (the download
    // fields may not be bound by their window).
    auto store = [this](QLineEdit* edit, SettingsKey key) {
        if (!edit) return;
        connect(edit, &QLineEdit::textEdited, this, [this, edit, key](const QString& t) {
            if (edit->isEnabled()) m_settings.setString(key, t);
        });
    };
    store(m_rominfoTextField, Key::visitedRomPath);
    store(m_snapdownTextField, Key::snapdownloadPath);
    store(m_titlesdownTextField, Key::titlessdownloadPath);
    store(m_flyersdownTextField, Key::flyersdownloadPath);

    applyInformationSite();
    applyDownloadSite();
}

void WebSitesController::openWebPage() {
    const QString text = m_urlTextField ? m_urlTextField->text() : m_settings.stringOrInitial(Key::visitedURLPath);
    const QUrl url = urlFromText(text);
    openUrlOrSayWhy(m_platform, url);
}

void WebSitesController::openInformationSite(HistoryFront front, const HistorySources& sources) {
    QString setName;
    switch (front) {
    case HistoryFront::Mini: setName = sources.miniSetName; break;
    case HistoryFront::Main:
    case HistoryFront::Edit: setName = sources.selectedSetName; break;
    case HistoryFront::Favorites: setName = sources.favoriteSetName; break;
    default: m_platform.beep(); return;
    }
    if (setName.isEmpty()) {
        m_platform.beep();
        return;
    }
    const int position = m_infositePop ? m_infositePop->currentIndex() : -1;
    const QString own = m_rominfoTextField ? m_rominfoTextField->text() : QString();
    const QUrl url = urlFromText(fillUrlTemplate(informationSiteTemplate(position, own), setName));
    openUrlOrSayWhy(m_platform, url);
}

void WebSitesController::applyInformationSite() {
    if (!m_infositePop || !m_rominfoTextField) return;
    const QString title = m_infositePop->currentText();
    QSignalBlocker block(m_rominfoTextField);
    if (title == QLatin1String(kOtherSite)) {
        m_rominfoTextField->setEnabled(true);
        m_rominfoTextField->setText(m_settings.storedString(Key::visitedRomPath));
    } else {
        m_rominfoTextField->setEnabled(false);
        m_rominfoTextField->setText(title);
    }
}

void WebSitesController::applyDownloadSite() {
    if (!m_snapdownsitePop) return;
    QLineEdit* fields[] = {m_snapdownTextField, m_titlesdownTextField, m_flyersdownTextField};
    auto fill = [&fields](const DownloadTemplates& t, bool enabled) {
        const QString texts[] = {t.snapshot, t.titleScreen, t.flyer};
        for (int i = 0; i < 3; ++i) {
            if (!fields[i]) continue;
            QSignalBlocker block(fields[i]);
            fields[i]->setEnabled(enabled);
            fields[i]->setText(texts[i]);
        }
    };
    if (m_snapdownsitePop->currentText() == QLatin1String(kOtherSite)) {
        fill(ownDownloadTemplates(m_settings), true);
        return;
    }
    for (QLineEdit* f : fields)
        if (f) f->setEnabled(false);
    DownloadTemplates builtIn;
    if (builtInDownloadTemplates(m_snapdownsitePop->currentIndex(), m_settings, &builtIn)) fill(builtIn, false);
}

}  // namespace vorlane
