/*
 * Maps positions in the two site pop-ups to URL templates and turns a template into an address. An
 * information site's template goes through fillUrlTemplate() and then urlFromText(), in that
 * order, so that the text is checked with the set name already in it. Download templates are
 * either built from a host and fixed paths or read whole from the settings. Nothing is cached, so
 * each call reads the settings it is given.
 */
#include "media/web_sites.h"

#include "settings/settings_keys.h"
#include "settings/settings_store.h"

namespace vorlane {

QStringList informationSiteItems() {
    // The order is tied to the constants in the header: the empty title must stay at
    // kInfositeSeparator (7) and the last one at kInfositeOther (8). A site added or removed here
    // means changing those and kInfositeCount too.
    return {
        QStringLiteral("https://mame.spludlow.co.uk/Machine.aspx?name={$gamename}"),
        QStringLiteral("https://www.mobygames.com/search/?q={$gamename}"),
        QStringLiteral("https://www.google.com/search?q=site%3Aarcade-museum.com+{$gamename}"),
        QStringLiteral("https://en.wikipedia.org/w/index.php?search={$gamename}+arcade+game"),
        QStringLiteral("https://adb.arcadeitalia.net/dettaglio_mame.php?game_name={$gamename}"),
        QStringLiteral("https://www.youtube.com/results?search_query=mame+{$gamename}"),
        QStringLiteral("https://www.google.com/search?q=mame+{$gamename}"),
        QString(),
        QString::fromLatin1(kOtherSite),
    };
}

QString informationSiteTemplate(int position, const QString& ownTemplate) {
    // The titles double as templates, so changing a title changes the address that is opened.
    if (position >= 0 && position < kInfositeSeparator) return informationSiteItems().at(position);
    if (position == kInfositeOther) return ownTemplate;
    return {};
}

QStringList downloadSiteItems() {
    return {
        QStringLiteral("arcadehits image archive"),
        QStringLiteral("maws (progettosnaps)"),
        QString::fromLatin1(kOtherSite),
    };
}

QString downloadSiteHost(int position, const SettingsStore& settings) {
    if (position != 0 && position != 1) return {};
    // Trimmed, so a stored host of nothing but spaces counts as not set and the default is used.
    QString stored = settings.storedString(position == 0 ? Key::arcadehitsHost : Key::mawsHost).trimmed();
    if (!stored.isEmpty()) return stored;
    return QString::fromLatin1(position == 0 ? kArcadehitsDefaultHost : kMawsDefaultHost);
}

bool builtInDownloadTemplates(int position, const SettingsStore& settings, DownloadTemplates* out) {
    // For other positions `out` is left untouched, so callers must check the result before using
    // it.
    if (position != 0 && position != 1) return false;
    const QString base = QStringLiteral("http://") + downloadSiteHost(position, settings);
    if (position == 0) {
        out->snapshot = base + QStringLiteral("/datObase/Files/arcadehits_snaps/{$gamename}");
        out->titleScreen = base + QStringLiteral("/datObase/Files/arcadehits_titles/{$gamename}");
        out->flyer = base + QStringLiteral("/datObase/Files/arcadehits_flyers/{$gamename}");
    } else {
        out->snapshot = base + QStringLiteral("/maws/img/shots/progettosnaps/ingame/{$gamename}");
        out->titleScreen = base + QStringLiteral("/maws/img/shots/progettosnaps/titles/{$gamename}");
        out->flyer = base + QStringLiteral("/maws/img/flyers/{$gamename}");
    }
    return true;
}

DownloadTemplates ownDownloadTemplates(const SettingsStore& settings) {
    // Filled by position: the order must match the fields snapshot, titleScreen, flyer.
    return {settings.storedString(Key::snapdownloadPath), settings.storedString(Key::titlessdownloadPath),
            settings.storedString(Key::flyersdownloadPath)};
}

QString fillUrlTemplate(const QString& urlTemplate, const QString& setName) {
    // The name becomes UTF-8 before it is encoded: "a b/c" gives "a%20b%2Fc", a single path
    // segment or query value.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(setName));
    QString result = urlTemplate;
    result.replace(QLatin1String(kGamenamePlaceholder), encoded);
    return result;
}

QUrl urlFromText(const QString& text) {
    if (text.isEmpty()) return {};
    // StrictMode reports malformed text as invalid, where QUrl's default mode would try to repair
    // it. Text such as "pacman" parses as a relative URL, so the scheme is tested separately.
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return {};
    return url;
}

}  // namespace vorlane
