#pragma once
// Fetching a missing picture from a picture web site into the current
// picture folder. One download at a time; its progress and outcome go to
// the LogPane as fixed lines, a failure also raises an alert.
//
// The body is written to a temporary file beside the destination and moved
// into place only when the transfer is complete, so a failed or cancelled
// download leaves no partial picture and an existing picture is replaced
// only after the user answered "Overwrite".

#include "platform/log_sink.h"
#include "platform/platform.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace vorlane {
class AtomicFileWriter;

// The URL text of a template: every "{$gamename}" replaced by the set name
// (percent-encoded, since set names come from an editable catalogue file),
// then ".png" appended.
QString snapDownloadUrlText(const QString& urlTemplate, const QString& setName);

// The file name a download suggests for `url`: the last component of its
// path, decoded. Empty when that is no plain file name (empty, "." or "..",
// hidden, or holding a path separator).
QString suggestedFileName(const QUrl& url);

class SnapDownload : public QObject {
    Q_OBJECT
public:
    // The lines go to `log`; beeps, alerts and system-log lines to `platform`.
    SnapDownload(LogSink& log, Platform& platform, QObject* parent = nullptr);
    ~SnapDownload() override;

    // The request's time-out (ms without any data moving); 10 s by default.
    void setTimeout(int ms) { m_timeoutMs = ms; }
    int timeout() const { return m_timeoutMs; }
    void setNetworkAccessManager(QNetworkAccessManager* manager);
    void setLogSink(LogSink& log) { m_log = &log; }

    // Downloads the picture of set `setName` into `folder` from `urlTemplate`.
    // Refuses with a beep (returns false) when the set name or the folder is
    // empty or a download is running.
    bool start(const QString& setName, const QString& folder, const QString& urlTemplate);
    // Stops a running download; nothing of it is kept.
    void cancel();

    bool isDownloading() const { return m_downloading; }
    double expectedLength() const { return m_expected; }
    double receivedLength() const { return m_received; }
    double percentDone() const { return m_percent; }
    QUrl url() const { return m_url; }
    QString destination() const { return m_destination; }

signals:
    void progressBusy();         // indeterminate and animating
    void progressDeterminate();  // determinate (an image is coming)
    void progressValue(double percent);
    void progressStopped();                   // determinate and stopped
    void pictureStored(const QString& path);  // run the selection change
    void redrawRequested();                   // redraw the main window
    void downloadingChanged(bool downloading);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    bool takeResponse();  // false when the download ended there
    bool decideDestination();
    void fail(const QString& description);
    void endReply();
    void setDownloading(bool on);
    void logLine(const QString& line) { m_log->replaceText(line); }

    LogSink* m_log;
    Platform& m_platform;
    QNetworkAccessManager* m_manager = nullptr;
    std::unique_ptr<QNetworkAccessManager> m_ownManager;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<AtomicFileWriter> m_file;
    int m_timeoutMs = 10000;
    bool m_downloading = false;
    bool m_responded = false;
    bool m_deciding = false;
    bool m_finishPending = false;
    double m_expected = -1;
    double m_received = 0;
    double m_percent = 0;
    QUrl m_url;
    QString m_folder;
    QString m_destination;
};

}  // namespace vorlane
