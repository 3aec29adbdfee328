/*
 * Keeps the process-wide platform pointer, with a fallback while none is set, and builds shared
 * dialogs on the platform interface. The dialog helpers take the platform as a parameter instead
 * of reading the global, so they work with whichever one the caller passes. The fake's alert,
 * error and panel methods record the request, then answer from the front of a queue, or with a
 * default once it is empty.
 */
#include "platform/platform.h"
#include "platform/fake_platform.h"
#include "platform/null_platform.h"

#include <QCoreApplication>
#include <cstdio>

namespace vorlane {

namespace {

// Not owned: whoever installs a platform must reset this before destroying it, as
// ScopedFakePlatform does.
Platform* g_platform = nullptr;

// Built on first use with writesLog at its default of true, so errors and log lines still reach
// stderr.
Platform& silentPlatform() {
    static NullPlatform silent;
    return silent;
}

}  // namespace

bool NullPlatform::presentError(const QString& message, const QString& informative) {
    systemLog(informative.isEmpty() ? message : message + QStringLiteral(" - ") + informative);
    return false;
}

void NullPlatform::systemLog(const QString& line) {
    if (m_writesLog) std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

QString okButtonTitle() { return QCoreApplication::translate("vorlane::Platform", "OK"); }
QString cancelButtonTitle() { return QCoreApplication::translate("vorlane::Platform", "Cancel"); }

Platform& platform() { return g_platform ? *g_platform : silentPlatform(); }
void setPlatform(Platform* p) { g_platform = p; }

bool confirmRemovingSelection(Platform& platform, const QString& what) {
    platform.beep();
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = QCoreApplication::translate("vorlane::Platform", "Remove selected data?");
    alert.informative =
        QCoreApplication::translate("vorlane::Platform", "If you stop processing, please choose Cancel.");
    if (!what.isEmpty())
        alert.informative =
            QCoreApplication::translate("vorlane::Platform", "%1 will be removed. %2").arg(what, alert.informative);
    alert.buttons = {QCoreApplication::translate("vorlane::Platform", "Remove"), cancelButtonTitle()};
    // The answer is compared with the index of Remove, so the button order above must stay;
    // NullPlatform's fixed 0 therefore counts as consent.
    return platform.runAlert(alert) == 0;
}

// One game titled "Pac" in set "pac1" gives “Pac” (pac1); with an empty or equal title only the
// set name is quoted, and a count of 0 takes the plural form.
QString removalSubject(int count, const QString& title, const QString& setName) {
    if (count != 1) return QCoreApplication::translate("vorlane::Platform", "%1 games").arg(count);
    if (title.isEmpty() || title == setName) return QStringLiteral("\u201c%1\u201d").arg(setName);
    return QStringLiteral("\u201c%1\u201d (%2)").arg(title, setName);
}

bool openUrlOrSayWhy(Platform& platform, const QUrl& url) {
    // An invalid or empty address only beeps; the alert below is for a valid one that the platform
    // failed to open.
    if (!url.isValid() || url.isEmpty()) {
        platform.beep();
        return false;
    }
    if (platform.openUrl(url)) return true;
    platform.beep();
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = QCoreApplication::translate("vorlane::Platform", "The page cannot be opened.");
    alert.informative = QCoreApplication::translate(
                            "vorlane::Platform",
                            "No web browser answered: install one (for example Firefox or Chromium) to open web "
                            "pages from here. The address: %1")
                            .arg(url.toString());
    alert.buttons = {okButtonTitle()};
    platform.runAlert(alert);
    return false;
}

AlertAnswer FakePlatform::runAlert(const AlertRequest& r) {
    alerts << r;
    // The hook runs before the queue is read, so it can still push the answer to this very alert.
    if (onAlert) onAlert(r);
    if (alertAnswers.empty()) return 0;
    AlertAnswer a = alertAnswers.front();
    alertAnswers.pop_front();
    return a;
}

bool FakePlatform::presentError(const QString& message, const QString& informative) {
    errors << (informative.isEmpty() ? message : message + QLatin1Char('\n') + informative);
    if (errorAnswers.empty()) return false;
    bool a = errorAnswers.front();
    errorAnswers.pop_front();
    return a;
}

QStringList FakePlatform::runOpenPanel(const OpenPanelRequest& r) {
    openPanels << r;
    if (openPanelAnswers.empty()) return {};
    QStringList a = openPanelAnswers.front();
    openPanelAnswers.pop_front();
    return a;
}

QString FakePlatform::runSavePanel(const SavePanelRequest& r) {
    savePanels << r;
    if (savePanelAnswers.empty()) return {};
    QString a = savePanelAnswers.front();
    savePanelAnswers.pop_front();
    return a;
}

void FakePlatform::noteRecentDocument(const QString& path) {
    // Removing first moves a repeated path to the front: noting a, b, a leaves a, b.
    recent.removeAll(path);
    recent.prepend(path);
}

}  // namespace vorlane
