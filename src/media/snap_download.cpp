/*
 * Runs one HTTP fetch as a state machine driven by the reply's signals. start() resets the
 * counters and sends the request; the first final headers pass through takeResponse(), which
 * demands an image type, and decideDestination(), which opens the file; onReadyRead() then moves
 * chunks into it and onFinished() commits it. m_responded, m_deciding and m_finishPending keep
 * these steps in order, because signals can arrive while the overwrite question is open. Code that
 * resumes after a nested step tests m_downloading to learn whether the download has ended
 * meanwhile.
 */
#include "media/snap_download.h"

#include "media/web_sites.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include "platform/files.h"

namespace vorlane {

namespace {
QString byteLine(const char* format, double value) { return QString::asprintf(format, value); }
}  // namespace

// The suffix is added unconditionally, so a template must not carry an extension of its own.
QString snapDownloadUrlText(const QString& urlTemplate, const QString& setName) {
    return fillUrlTemplate(urlTemplate, setName) + QStringLiteral(".png");
}

QString suggestedFileName(const QUrl& url) {
    // The path is split while still encoded, so an encoded slash stays inside the last component:
    // "/snap/a%2Fb.png" gives "a%2Fb.png", which decodes to "a/b.png" and is refused below.
    // Decoding first would yield "b.png" instead.
    const QString path = url.path(QUrl::FullyEncoded);
    const QString last = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    QString name = QUrl::fromPercentEncoding(last.toUtf8());
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return {};
    return name;
}

SnapDownload::SnapDownload(LogSink& log, Platform& platform, QObject* parent)
    : QObject(parent), m_log(&log), m_platform(platform) {}

SnapDownload::~SnapDownload() {
    if (m_reply) {
        // abort() emits finished(), so the signals are disconnected first; otherwise onFinished()
        // would run, and could raise an alert, during destruction.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    if (m_file) m_file->cancel();
}

// The manager is not owned. Null makes the next start() fall back to a manager of its own.
void SnapDownload::setNetworkAccessManager(QNetworkAccessManager* manager) { m_manager = manager; }

void SnapDownload::setDownloading(bool on) {
    if (m_downloading == on) return;
    m_downloading = on;
    emit downloadingChanged(on);
}

bool SnapDownload::start(const QString& setName, const QString& folder, const QString& urlTemplate) {
    // Checked before any member is touched, so a refused call leaves the running download's
    // counters and URL intact. m_downloading also stays set while fail() shows its alert, so a
    // call from there is refused too.
    if (!isPlainFileName(setName) || m_downloading) {
        m_platform.beep();
        return false;
    }
    if (folder.isEmpty()) {
        // Nothing to download into: say so rather than do nothing.
        AlertRequest r;
        r.style = AlertStyle::Warning;
        r.message = tr("No picture folder is set.");
        r.informative =
            tr("Choose the folder of the pictures shown (Preferences, picture folders) "
               "before downloading a picture into it.");
        r.buttons = {okButtonTitle()};
        m_platform.runAlert(r);
        return false;
    }
    const QString text = snapDownloadUrlText(urlTemplate, setName);
    m_url = urlFromText(text);
    m_folder = folder;
    m_destination.clear();
    m_expected = -1;
    m_received = 0;
    m_percent = 0;
    m_responded = m_deciding = m_finishPending = false;

    // Begin.
    emit progressBusy();
    // Set before the URL is checked, so that fail() has a download to end and observers see the
    // state go on and off again even for a bad address.
    setDownloading(true);
    logLine(QStringLiteral("Snap Download: Request...\n%1\n\n").arg(text));

    if (!m_url.isValid()) {
        fail(tr("The address \"%1\" is not a valid URL.").arg(text));
        // True here means that the attempt was accepted and its failure already reported, not that
        // a request is running.
        return true;
    }

    if (!m_manager) {
        if (!m_ownManager) m_ownManager = std::make_unique<QNetworkAccessManager>();
        m_manager = m_ownManager.get();
    }
    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(m_timeoutMs);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &SnapDownload::onMetaData);
    connect(m_reply, &QIODevice::readyRead, this, &SnapDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &SnapDownload::onFinished);
    return true;
}

void SnapDownload::onMetaData() {
    if (!m_reply || m_responded) return;
    // A redirect that the manager follows is not the response yet.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Taking a redirect's headers as the response could end the download over the type of the
    // redirect page. A 3xx status without a Location header counts as the response.
    if (status >= 300 && status < 400 && m_reply->hasRawHeader("Location")) return;
    takeResponse();
}

bool SnapDownload::takeResponse() {
    // Set first, so that signals arriving while the overwrite question is open do not examine the
    // headers a second time.
    m_responded = true;
    const QString mime = m_reply->header(QNetworkRequest::ContentTypeHeader).toString().trimmed();
    // A missing header gives an empty string and is refused like "text/html". Case is ignored, so
    // "Image/PNG" passes.
    if (!mime.startsWith(QLatin1String("image/"), Qt::CaseInsensitive)) {
        endReply();
        m_platform.beep();
        emit progressStopped();
        setDownloading(false);
        m_received = 0;
        logLine(QStringLiteral("Snap Download:  Cancel, not an image.\n"));
        m_platform.systemLog(QStringLiteral("Download cancel"));
        return false;
    }
    emit progressDeterminate();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // With no announced length, -1 switches off both the percentage and the completeness check in
    // onFinished(). An announced 0 stays distinct from that.
    m_expected = length.isValid() ? length.toDouble() : -1;
    if (m_expected >= 0) logLine(byteLine("Snap Download:  %3.0f byte\n", m_expected));
    else logLine(QStringLiteral("Snap Download:  ??? byte\n"));
    m_received = 0;
    return decideDestination();
}

bool SnapDownload::decideDestination() {
    const QString name = suggestedFileName(m_url);
    if (name.isEmpty()) {
        fail(tr("The address \"%1\" does not end in a picture file name.").arg(m_url.toString(QUrl::FullyEncoded)));
        return false;
    }
    const QString path = m_folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(path)) {
        m_platform.beep();
        m_deciding = true;  // data and the end may arrive while the question is open
        AlertRequest alert;
        alert.style = AlertStyle::Warning;
        alert.message = tr("There is a snapshot of the same name.");
        alert.informative = tr("Do you overwrite?");
        alert.buttons = {tr("Overwrite"), cancelButtonTitle()};
        const AlertAnswer answer = m_platform.runAlert(alert);
        m_deciding = false;
        if (!m_downloading) return false;  // cancelled meanwhile
        // 0 is the position of "Overwrite" in the button list above, so the order of the buttons
        // matters.
        if (answer != 0) {
            endReply();
            setDownloading(false);
            logLine(QStringLiteral("Snap Download:  Cancel.\n"));
            emit progressStopped();
            emit redrawRequested();
            return false;
        }
    }
    m_destination = path;
    m_file = std::make_unique<AtomicFileWriter>(path);
    if (!m_file->open()) {
        const QString why = m_file->errorString();
        fail(tr("Could not write the picture %1: %2").arg(path, why));
        return false;
    }
    // Bytes that arrived before the file was open had their readyRead ignored, and no further
    // signal may come for them, so they are fetched here.
    if (m_reply && m_reply->bytesAvailable() > 0) onReadyRead();
    // finished() is emitted once; if that happened during the question, its handling is made up
    // for now that there is a file to commit.
    if (m_finishPending) {
        m_finishPending = false;
        onFinished();
    }
    return m_downloading;
}

void SnapDownload::onReadyRead() {
    if (!m_reply || !m_downloading) return;
    // takeResponse() may itself drain the reply through decideDestination(); readAll() below then
    // returns nothing and the call ends.
    if (!m_responded && !takeResponse()) return;
    if (m_deciding || !m_file) return;  // kept in the reply until there is a destination
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty()) return;
    if (!m_file->write(chunk)) {
        fail(tr("Could not write the picture %1: %2").arg(m_destination, m_file->errorString()));
        return;
    }
    m_received += double(chunk.size());
    // 512 of 2048 bytes give 25. The test also avoids a division by zero when the announced length
    // is 0.
    m_percent = m_expected > 0 ? m_received / m_expected * 100.0 : 0;
    if (m_expected >= 0) {
        emit progressValue(m_percent);
        logLine(byteLine("Snap Download:  %3.0f byte...\n", m_received));
    }
}

void SnapDownload::onFinished() {
    if (!m_reply || !m_downloading) return;
    if (m_deciding) {
        m_finishPending = true;
        return;
    }
    const QNetworkReply::NetworkError error = m_reply->error();
    if (error != QNetworkReply::NoError) {
        QString description = m_reply->errorString();
        // An expired transfer time-out ends the reply as a cancelled operation. The user's
        // cancel() never gets here, because endReply() disconnects before it aborts.
        if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
            description = tr("The request timed out.");
        fail(description);
        return;
    }
    if (!m_responded && !takeResponse()) return;
    if (!m_file) return;  // ended in the destination step
    // Collects what is still buffered before the length is compared. A write error in there ends
    // the download, hence the test that follows.
    onReadyRead();
    if (!m_downloading) return;
    // A connection that closes early can end the reply without an error
    // (the response said "Connection: close"); a cut picture is not stored.
    if (m_expected >= 0 && m_received < m_expected) {
        fail(tr("The connection closed after %1 of the %2 bytes announced.")
                 .arg(qint64(m_received))
                 .arg(qint64(m_expected)));
        return;
    }
    if (!m_file->commit()) {
        fail(tr("Could not write the picture %1: %2").arg(m_destination, m_file->errorString()));
        return;
    }
    // Dropped after the commit so that endReply() finds no file to cancel.
    m_file.reset();
    const QString stored = m_destination;
    endReply();
    logLine(byteLine("Snap Download:  %3.0f byte  Finish.\n", m_expected >= 0 ? m_expected : m_received));
    emit pictureStored(stored);
    m_platform.playSound(QStringLiteral("Pop"));
    emit progressStopped();
    setDownloading(false);
    emit redrawRequested();
    m_platform.systemLog(QStringLiteral("downloadDidFinish"));
}

// Does nothing when both members are already null, so ending paths can call it in any state. The
// reply is deleted later, not at once, because this may run inside one of its own signals.
void SnapDownload::endReply() {
    if (m_reply) {
        m_reply->disconnect(this);
        if (m_reply->isRunning()) m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_file) {
        m_file->cancel();
        m_file.reset();
    }
}

void SnapDownload::fail(const QString& description) {
    endReply();  // nothing partial stays behind while the alert is open
    logLine(QStringLiteral("Snap Download:  Error.\n"));
    m_platform.beep();
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = tr("The snapshot was not found.");
    alert.informative = description;
    alert.buttons = {okButtonTitle()};
    m_platform.runAlert(alert);
    setDownloading(false);
    emit progressStopped();
    m_platform.systemLog(QStringLiteral("didFailWithError"));
}

void SnapDownload::cancel() {
    if (!m_downloading) return;
    endReply();
    // This can run while the overwrite question is open. Clearing the flags drops a postponed
    // finish, and decideDestination() sees m_downloading off once its alert returns.
    m_deciding = m_finishPending = false;
    setDownloading(false);
    m_received = 0;
    logLine(QStringLiteral("Snap Download:  Cancel.\n"));
    m_platform.systemLog(QStringLiteral("Download cancel"));
    emit progressStopped();
    emit redrawRequested();
}

}  // namespace vorlane
