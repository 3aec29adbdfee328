#pragma once
// The platform as the application really uses it: QMessageBox, QFileDialog,
// QDesktopServices, QSoundEffect and the settings-held recent documents.

#include <QHash>
#include <QObject>
#include <optional>
#include "platform/bundle.h"
#include "platform/platform.h"

class QSoundEffect;
class QWidget;

namespace vorlane {

class QtPlatform : public QObject, public Platform {
    Q_OBJECT
public:
    explicit QtPlatform(QObject* parent = nullptr);
    ~QtPlatform() override;

    void beep() override;
    void playSound(const QString& name) override;
    AlertAnswer runAlert(const AlertRequest& request) override;
    bool presentError(const QString& message, const QString& informative) override;
    QStringList runOpenPanel(const OpenPanelRequest& request) override;
    QString runSavePanel(const SavePanelRequest& request) override;
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;
    bool openFileWithApplication(const QString& path, const QString& application) override;
    bool showInFileManager(const QString& path) override;
    void noteRecentDocument(const QString& path) override;
    QStringList recentDocuments() const override;
    void clearRecentDocuments() override;
    void systemLog(const QString& line) override;

signals:
    void recentDocumentsChanged();

private:
    QWidget* dialogParent() const;
    QHash<QString, QSoundEffect*> m_sounds;
    // The list while the settings file cannot be read (it is not written then).
    std::optional<QStringList> m_recentInMemory;
};

}  // namespace vorlane
