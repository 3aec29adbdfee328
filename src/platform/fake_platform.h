#pragma once
// Scripted double of the platform for tests: queue the answers of alerts and
// panels, then read back what the code asked for.

#include <QList>
#include <deque>
#include "platform/platform.h"

namespace vorlane {

class FakePlatform : public Platform {
public:
    struct OpenedWith {
        QString path;
        QString application;
    };

    // --- script ---
    std::deque<AlertAnswer> alertAnswers;      // default when empty: 0
    std::deque<bool> errorAnswers;             // default when empty: false
    std::deque<QStringList> openPanelAnswers;  // default when empty: cancel
    std::deque<QString> savePanelAnswers;      // default when empty: cancel
    bool workspaceSucceeds = true;
    // Called for every alert before it returns, e.g. to check state mid-way.
    std::function<void(const AlertRequest&)> onAlert;

    // --- record ---
    int beeps = 0;
    QStringList sounds;
    QList<AlertRequest> alerts;
    QStringList errors;  // "message\ninformative"
    QList<OpenPanelRequest> openPanels;
    QList<SavePanelRequest> savePanels;
    QList<QUrl> openedUrls;
    QStringList openedFiles;
    QList<OpenedWith> openedWith;
    QStringList shownInFileManager;
    QStringList recent;
    QStringList logLines;

    void beep() override { ++beeps; }
    void playSound(const QString& name) override { sounds << name; }
    AlertAnswer runAlert(const AlertRequest& r) override;
    bool presentError(const QString& message, const QString& informative) override;
    QStringList runOpenPanel(const OpenPanelRequest& r) override;
    QString runSavePanel(const SavePanelRequest& r) override;
    bool openUrl(const QUrl& url) override {
        openedUrls << url;
        return workspaceSucceeds;
    }
    bool openFile(const QString& path) override {
        openedFiles << path;
        return workspaceSucceeds;
    }
    bool openFileWithApplication(const QString& path, const QString& app) override {
        openedWith << OpenedWith{path, app};
        return workspaceSucceeds;
    }
    bool showInFileManager(const QString& path) override {
        shownInFileManager << path;
        return workspaceSucceeds;
    }
    void noteRecentDocument(const QString& path) override;
    QStringList recentDocuments() const override { return recent; }
    void clearRecentDocuments() override { recent.clear(); }
    void systemLog(const QString& line) override { logLines << line; }
};

// Installs a FakePlatform for the lifetime of the object.
class ScopedFakePlatform {
public:
    ScopedFakePlatform() { setPlatform(&fake); }
    ~ScopedFakePlatform() { setPlatform(nullptr); }
    FakePlatform* operator->() { return &fake; }
    FakePlatform fake;
};

}  // namespace vorlane
