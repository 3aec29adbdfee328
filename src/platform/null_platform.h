#pragma once
// A platform with no desktop behind it: no sound, every alert answered with
// its first button, every panel cancelled, nothing opened, no recent
// documents. It serves as the process-wide default and in headless programs
// (benches). With writesLog, errors and log lines go to stderr; without, it
// stays quiet.

#include "platform/platform.h"

namespace vorlane {

class NullPlatform : public Platform {
public:
    explicit NullPlatform(bool writesLog = true) : m_writesLog(writesLog) {}

    void beep() override {}
    void playSound(const QString&) override {}
    AlertAnswer runAlert(const AlertRequest&) override { return 0; }
    bool presentError(const QString& message, const QString& informative) override;
    QStringList runOpenPanel(const OpenPanelRequest&) override { return {}; }
    QString runSavePanel(const SavePanelRequest&) override { return {}; }
    bool openUrl(const QUrl&) override { return false; }
    bool openFile(const QString&) override { return false; }
    bool openFileWithApplication(const QString&, const QString&) override { return false; }
    bool showInFileManager(const QString&) override { return false; }
    void noteRecentDocument(const QString&) override {}
    QStringList recentDocuments() const override { return {}; }
    void clearRecentDocuments() override {}
    void systemLog(const QString& line) override;

private:
    bool m_writesLog;
};

}  // namespace vorlane
