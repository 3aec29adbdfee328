#include "platform/platform.h"
#include "platform/fake_platform.h"

#include <cstdio>

namespace vorlane {

namespace {

class SilentPlatform : public Platform {
public:
    void beep() override {}
    void playSound(const QString&) override {}
    AlertAnswer runAlert(const AlertRequest&) override { return 0; }
    bool presentError(const QString& m, const QString& i) override {
        systemLog(i.isEmpty() ? m : m + QStringLiteral(" - ") + i);
        return false;
    }
    QStringList runOpenPanel(const OpenPanelRequest&) override { return {}; }
    QString runSavePanel(const SavePanelRequest&) override { return {}; }
    bool openUrl(const QUrl&) override { return false; }
    bool openFile(const QString&) override { return false; }
    bool openFileWithApplication(const QString&, const QString&) override { return false; }
    bool showInFileManager(const QString&) override { return false; }
    void noteRecentDocument(const QString&) override {}
    QStringList recentDocuments() const override { return {}; }
    void clearRecentDocuments() override {}
    void systemLog(const QString& line) override {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
};

SilentPlatform g_silent;
Platform* g_platform = nullptr;

}  // namespace

Platform& platform() { return g_platform ? *g_platform : g_silent; }
void setPlatform(Platform* p) { g_platform = p; }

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
