#pragma once
// Information web sites and picture download sites: the items of the two
// preference pop-ups, the URL templates behind them, and turning a template
// plus a set name into the address that is opened. No widgets.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace vorlane {

class SettingsStore;

// The placeholder of URL templates.
inline constexpr const char* kGamenamePlaceholder = "{$gamename}";
// The title of the item that stands for the user's own template.
inline constexpr const char* kOtherSite = "Other site";

// --- information sites (infositePop) ---------------------------------------

// Positions 0 to 6 carry a site's URL template as their title, 7 is a
// separator that cannot be chosen, 8 is "Other site".
inline constexpr int kInfositeCount = 9;
inline constexpr int kInfositeSeparator = 7;
inline constexpr int kInfositeOther = 8;

// The item titles in order; the separator's title is "".
QStringList informationSiteItems();

// The template for a pop-up position: the item's title for 0 to 6, the
// user's own template `ownTemplate` (the text of rominfoTextField) for 8,
// "" for the separator, no selection (-1) and anything above 8.
QString informationSiteTemplate(int position, const QString& ownTemplate);

// --- picture download sites (snapdownsitePop) ------------------------------

inline constexpr int kDownloadsiteCount = 3;  // two built-in sites and "Other site"
inline constexpr int kDownloadsiteOther = 2;

QStringList downloadSiteItems();

// The hosts of the built-in download sites while nothing is stored under
// Key::arcadehitsHost and Key::mawsHost.
inline constexpr const char* kArcadehitsDefaultHost = "www.arcadehits.net";
inline constexpr const char* kMawsDefaultHost = "maws.mameworld.info";

// The host of built-in site 0 or 1: the stored setting, else its default.
QString downloadSiteHost(int position, const SettingsStore& settings);

struct DownloadTemplates {
    QString snapshot;
    QString titleScreen;
    QString flyer;
};

// The three templates of built-in site 0 or 1 ("http://" host + fixed path);
// false for any other position.
bool builtInDownloadTemplates(int position, const SettingsStore& settings, DownloadTemplates* out);

// The user's own templates ("Other site"): "snapdownloadPath",
// "titlessdownloadPath", "flyersdownloadPath", empty where nothing is stored.
DownloadTemplates ownDownloadTemplates(const SettingsStore& settings);

// --- addresses ---------------------------------------------------------------

// `urlTemplate` with every "{$gamename}" replaced by the set name in
// percent-encoded form (every byte outside A-Z a-z 0-9 - . _ ~ encoded), so
// a set name taken from an edited catalogue cannot add path segments, a
// query or a fragment. The rest of the template is used as it is.
QString fillUrlTemplate(const QString& urlTemplate, const QString& setName);

// The address of a text as it is (no escaping): invalid when the text is
// empty, not a well-formed URL, or has no scheme.
QUrl urlFromText(const QString& text);

}  // namespace vorlane
