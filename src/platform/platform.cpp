#include "platform/platform.h"
#include "platform/fake_platform.h"
#include "platform/null_platform.h"

#include <cstdio>

namespace vorlane {

namespace {

NullPlatform g_silent;
Platform* g_platform = nullptr;

}  // namespace

bool NullPlatform::presentError(const QString& message, const QString& informative) {
    systemLog(informative.isEmpty() ? message : message + QStringLiteral(" - ") + informative);
    return false;
}

void NullPlatform::systemLog(const QString& line) {
    if (m_writesLog) std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

Platform& platform() { return g_platform ? *g_platform : g_silent; }
void setPlatform(Platform* p) { g_platform = p; }

bool confirmRemovingSelection(Platform& platform) {
    platform.beep();
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = QStringLiteral("Remove selected data?");
    alert.informative = QStringLiteral("If you stop processing, please choose Cancel.");
    alert.buttons = {QStringLiteral("Remove"), QStringLiteral("Cancel")};
    return platform.runAlert(alert) == 0;
}

AlertAnswer FakePlatform::runAlert(const AlertRequest& r) {
    alerts << r;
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
    recent.removeAll(path);
    recent.prepend(path);
}

}  // namespace vorlane
