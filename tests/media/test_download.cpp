// Picture download against a small HTTP server of the test's own on
// 127.0.0.1: every outcome of a download, the overwrite question, cancel,
// and that nothing partial is ever left in the picture folder.

#include "media/snap_download.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace vorlane;

namespace {

// Runs each download over a real loopback connection and then compares what the downloader leaves
// behind: log texts, alerts, beeps, sounds, signals and the entries of a temporary folder. The
// first path segment of the requested URL picks the server's behaviour, so a test chooses its
// outcome by the template it hands to start(). The server answers on the test's own thread, so
// nothing is served until the test spins the event loop, as waitForEnd() and QTest::qWaitFor() do.
// Most cases therefore start, spin until isDownloading() is false, and only then check the
// recorded state.
QByteArray pngBytes() {
    QImage img(96, 64, QImage::Format_RGB32);
    // qRgb keeps the low eight bits of each part, so the red at x = 95 is 285 & 255 = 29. The
    // picture is the same on each run, which lets the tests compare stored files byte for byte.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 3, y * 4, (x ^ y) & 0xff));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Answers by the first path segment:
//   /img/...    200 image/png with Content-Length, body sent in four pieces
//   /nolen/...  200 image/png without a length, ended by closing
//   /text/...   200 text/html
//   /missing/.. 404 text/html
//   /slow/...   reads the request and never answers
//   /drop/...   announces 10000 bytes, sends 100, resets the connection
//   /short/...  announces 10000 bytes, sends 100, closes the connection
//   /stall/...  announces the length, sends a first piece, then waits
class TestServer : public QObject {
public:
    TestServer() {
        body = pngBytes();
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // drained until it gives null.
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
                // The socket is still emitting when this runs, hence deleteLater instead of a
                // direct delete.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                // Counts each disconnect, whichever side began it. CancelLeavesNothing can read it
                // as the client's close only because /stall/ does not close from the server's
                // side.
                connect(s, &QTcpSocket::disconnected, this, [this] { ++closedConnections; });
            }
        });
        // Port 0 lets the system pick a free port, so parallel test runs do not collide; base()
        // reads the chosen port back.
        server.listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QByteArray body;
    QStringList paths;          // requested paths
    int closedConnections = 0;  // connections the other side has closed

private:
    void onData(QTcpSocket* s) {
        // A request can arrive in several pieces, so the bytes are gathered per socket and nothing
        // is answered before the blank line that ends the headers.
        QByteArray& in = m_buffers[s];
        in += s->readAll();
        if (!in.contains("\r\n\r\n")) return;
        // "GET /img/mk.png HTTP/1.1" split at spaces has the path at index 1. Splitting that path
        // at slashes gives "", "img" and "mk.png", so the kind is at index 1 as well.
        const QByteArray path = in.split(' ').value(1);
        in.clear();
        paths << QString::fromLatin1(path);
        const QByteArray kind = path.split('/').value(1);
        // A negative length leaves Content-Length out; the client can then tell the end of the
        // body only by the connection closing.
        auto header = [](const char* status, const char* type, qint64 length) {
            QByteArray h = QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type + "\r\n";
            if (length >= 0) h += "Content-Length: " + QByteArray::number(length) + "\r\n";
            return h + "Connection: close\r\n\r\n";
        };
        if (kind == "img") {
            s->write(header("200 OK", "image/png", body.size()));
            QPointer<QTcpSocket> ps(s);
            // The added 1 makes four pieces cover the body whatever the remainder: 1001 bytes go
            // out as 251, 251, 251 and 248, since mid() stops at the end of the array.
            const int piece = int(body.size() / 4) + 1;
            // The pieces leave after 10, 20, 30 and 40 ms, so the client can see the body grow.
            // The socket is the timers' context, so Qt drops the shots still due once it is
            // deleted.
            for (int i = 0; i < 4; ++i)
                QTimer::singleShot(10 * (i + 1), s, [ps, this, i, piece] {
                    if (!ps) return;
                    ps->write(body.mid(i * piece, piece));
                    // disconnectFromHost() closes only after the pending bytes are written, so the
                    // last piece still goes out.
                    if (i == 3) ps->disconnectFromHost();
                });
        } else if (kind == "nolen") {
            s->write(header("200 OK", "image/png", -1) + body);
            s->disconnectFromHost();
        } else if (kind == "text") {
            // The length must match the text: 3 + 5 + 4 characters and the newline make 13. A
            // wrong number would turn this into a case of a short or overlong body.
            s->write(header("200 OK", "text/html; charset=utf-8", 13) + "<p>hello</p>\n");
            s->disconnectFromHost();
        } else if (kind == "missing") {
            s->write(header("404 Not Found", "text/html", 14) + "<p>missing</p>");
            s->disconnectFromHost();
        } else if (kind == "drop") {
            s->write(header("200 OK", "image/png", 10000) + body.left(100));
            // abort() throws away unsent bytes, so the header and the first 100 bytes are pushed
            // out before the timer is set.
            s->flush();
            QTimer::singleShot(30, s, [s] { s->abort(); });
        } else if (kind == "short") {
            s->write(header("200 OK", "image/png", 10000) + body.left(100));
            // Unlike /drop/ this is an orderly close, so the client has to notice from the count
            // alone that 9900 bytes are missing.
            s->disconnectFromHost();
        } else if (kind == "stall") {
            // The socket stays open with the rest unsent, which holds a download in progress for
            // as long as a test needs it.
            s->write(header("200 OK", "image/png", body.size()) + body.left(100));
        }
        // "slow": nothing
    }
    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Keeps every text the LogPane was given, in order.
class RecordingLog : public LogSink {
public:
    QStringList lines;
    // Replacing and appending both add to one list, so lines.last() is the newest text by either
    // way and earlier texts stay readable by index.
    void replaceText(const QString& t) override { lines << t; }
    void appendText(const QString& t) override { lines << t; }
};

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Well above any stall of a loaded machine; the time-out case lowers it.
        download.setTimeout(3000);
        // The signals are recorded in lists of the fixture, so a test can check afterwards which
        // came and also that none came.
        QObject::connect(&download, &SnapDownload::pictureStored, [this](const QString& p) { stored << p; });
        QObject::connect(&download, &SnapDownload::progressValue, [this](double v) { progress << v; });
    }
    // Runs until the download has ended (or 5 s passed).
    void waitForEnd() {
        // The signal may come while a download is still running, so the state is asked again after
        // each one. All waits share one deadline, and a download that ended inside start() skips
        // the loop.
        QSignalSpy changed(&download, &SnapDownload::downloadingChanged);
        const QDeadlineTimer deadline(5000);
        while (download.isDownloading() && changed.wait(int(deadline.remainingTime()))) {}
        // ASSERT_FALSE leaves only this helper: the failure is recorded, but the calling test goes
        // on with its own checks.
        ASSERT_FALSE(download.isDownloading()) << "download did not end";
        QCoreApplication::processEvents();
    }
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot is
    // found as well.
    QStringList folderEntries() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString beginLine(const QString& url) const { return QStringLiteral("Snap Download: Request...\n%1\n\n").arg(url); }

    FakePlatform fake;
    TestServer server;
    RecordingLog log;
    // Built from references to log and fake, so both must be declared above it; members are
    // destroyed in reverse order, which ends the download before them.
    SnapDownload download{log, fake};
    QTemporaryDir folder;
    QStringList stored;
    QList<double> progress;
};

TEST_F(DownloadTest, ImageWithLengthIsStoredWithProgress) {
    // The address expected in the log: the placeholder becomes the set name and .png is added, so
    // /img/{$gamename} turns into /img/mk.png.
    const QString url = server.base() + "/img/mk.png";
    ASSERT_TRUE(download.start("mk", folder.path(), server.base() + "/img/{$gamename}"));
    EXPECT_TRUE(download.isDownloading());
    waitForEnd();
    // The counts are padded to at least three characters: 7 would read "  7", while 1234 stays
    // "1234".
    const QString n = QString::asprintf("%3.0f", double(server.body.size()));
    // At least four texts are needed: the request, the announced length, one running count and the
    // finish. The asserts below index into them.
    ASSERT_GE(log.lines.size(), 4);
    EXPECT_EQ(log.lines.first(), beginLine(url));
    EXPECT_EQ(log.lines[1], "Snap Download:  " + n + " byte\n");
    // The last running count has to reach the full length before the finishing line comes.
    EXPECT_EQ(log.lines[log.lines.size() - 2], "Snap Download:  " + n + " byte...\n");
    EXPECT_EQ(log.lines.last(), "Snap Download:  " + n + " byte  Finish.\n");
    EXPECT_EQ(test::readFile(folder.filePath("mk.png")), server.body);
    EXPECT_EQ(folderEntries(), QStringList{"mk.png"});  // no temporary file left
    EXPECT_EQ(stored, QStringList{folder.filePath("mk.png")});
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_DOUBLE_EQ(progress.last(), 100.0);
    EXPECT_EQ(download.expectedLength(), server.body.size());
    EXPECT_EQ(fake.sounds, QStringList{"Pop"});
    EXPECT_TRUE(fake.alerts.isEmpty());
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_TRUE(fake.logLines.contains("downloadDidFinish"));
}

TEST_F(DownloadTest, ImageWithoutLengthShowsNoRunningCount) {
    ASSERT_TRUE(download.start("mk", folder.path(), server.base() + "/nolen/{$gamename}"));
    waitForEnd();
    const QString n = QString::asprintf("%3.0f", double(server.body.size()));
    // value(1) gives an empty string when the line is absent, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(log.lines.value(1), "Snap Download:  ??? byte\n");
    for (const QString& l : log.lines) EXPECT_FALSE(l.endsWith("byte...\n")) << l.toStdString();
    // Without a total there is nothing to take a percentage of, so no progress value may be sent.
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_EQ(log.lines.last(), "Snap Download:  " + n + " byte  Finish.\n");  // the bytes received
    EXPECT_EQ(test::readFile(folder.filePath("mk.png")), server.body);
}

// One way for a download to go wrong. The kind is the server's path segment, except "refused",
// which the test turns into an address of its own.
struct FailureCase {
    const char* name;
    const char* kind;
    bool alert;               // the failure alert (else the not-an-image cancel)
    const char* informative;  // part of the alert's text
};

// Shown by GoogleTest for GetParam(); without it the case is printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class DownloadFailureTest : public DownloadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureTest, EndsCleanlyAndLeavesNothing) {
    const FailureCase& c = GetParam();
    // Comparing with a QLatin1String compares the text, not the pointers. Port 1 on the loopback
    // stands for a port where nobody listens, so this case does not reach the test server.
    const QString templ = c.kind == QLatin1String("refused") ? QStringLiteral("http://127.0.0.1:1/{$gamename}")
                                                             : server.base() + "/" + c.kind + "/{$gamename}";
    // The server stays silent here, so the time-out alone ends the download; with the fixture's
    // 3000 ms the limit on the elapsed time below could not hold.
    if (c.kind == QLatin1String("slow")) download.setTimeout(400);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(download.start("mk", folder.path(), templ));
    waitForEnd();
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(fake.beeps, 1);
    // A failure shows an alert, while an answer that is no image is cancelled with a log line and
    // no alert. The 404 page takes the second way because it is sent as text/html.
    if (c.alert) {
        EXPECT_EQ(log.lines.last(), "Snap Download:  Error.\n");
        ASSERT_EQ(fake.alerts.size(), 1);
        EXPECT_EQ(fake.alerts[0].message, "The snapshot was not found.");
        EXPECT_TRUE(fake.alerts[0].informative.contains(QLatin1String(c.informative), Qt::CaseInsensitive))
            << fake.alerts[0].informative.toStdString();
        EXPECT_EQ(fake.alerts[0].buttons, QStringList{"OK"});
        EXPECT_TRUE(fake.logLines.contains("didFailWithError"));
    } else {
        EXPECT_EQ(log.lines.last(), "Snap Download:  Cancel, not an image.\n");
        EXPECT_TRUE(fake.alerts.isEmpty());
        EXPECT_TRUE(fake.logLines.contains("Download cancel"));
    }
    // Whatever arrived before the failure, such as the 100 bytes of /drop/, must be gone from the
    // folder.
    EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(' ').toStdString();
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_TRUE(fake.sounds.isEmpty());
    // A new download can start at once.
    EXPECT_TRUE(download.start("mk", folder.path(), server.base() + "/img/{$gamename}"));
    waitForEnd();
    EXPECT_EQ(test::readFile(folder.filePath("mk.png")), server.body);
}

// The names become part of the test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, DownloadFailureTest,
                         ::testing::Values(FailureCase{"text_page", "text", false, ""},
                                           FailureCase{"not_found_page", "missing", false, ""},
                                           FailureCase{"time_out", "slow", true, "timed out"},
                                           FailureCase{"dropped_connection", "drop", true, "closed"},
                                           FailureCase{"body_shorter_than_announced", "short", true, "closed"},
                                           FailureCase{"connection_refused", "refused", true, "refused"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DownloadTest, SetNamesThatAreNoFileNameAreRefusedWithABeep) {
    for (const char* name : {"..", ".", "../outside", "a/b"}) {
        EXPECT_FALSE(download.start(name, folder.path(), server.base() + "/img/{$gamename}")) << name;
        EXPECT_FALSE(download.isDownloading());
    }
    // One beep for each of the four names; the empty log shows that they are turned down before a
    // request is announced.
    EXPECT_EQ(fake.beeps, 4);
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(DownloadTest, FullDiskEndsInTheFailureAlertAndKeepsTheOldPicture) {
    test::writeFile(folder.filePath("mk.png"), "old picture");
    fake.alertAnswers = {0};  // overwrite
    {
        // The seam lasts only for this block, so the checks below run after it has been destroyed.
        test::FullDiskSeam seam(10);
        ASSERT_TRUE(download.start("mk", folder.path(), server.base() + "/img/{$gamename}"));
        waitForEnd();
    }
    ASSERT_FALSE(fake.alerts.isEmpty());
    // The overwrite question is an alert too and comes first, so the failure is the last one in
    // the list.
    EXPECT_TRUE(fake.alerts.last().informative.contains("No space left on device"))
        << fake.alerts.last().informative.toStdString();
    EXPECT_EQ(test::readFile(folder.filePath("mk.png")), "old picture");
    EXPECT_EQ(folderEntries(), QStringList{"mk.png"});
    EXPECT_TRUE(stored.isEmpty());
}

// Three rounds on one folder: the question is declined, then accepted with a failing transfer,
// then accepted with a good one. Answers are button indexes, 0 for "Overwrite" and 1 for "Cancel".
TEST_F(DownloadTest, ExistingPictureIsReplacedOnlyAfterOverwrite) {
    const QString path = test::writeFile(folder.filePath("mk.png"), "old picture");
    const QString templ = server.base() + "/img/{$gamename}";

    fake.alertAnswers = {1};  // "Cancel"
    ASSERT_TRUE(download.start("mk", folder.path(), templ));
    waitForEnd();
    ASSERT_EQ(fake.alerts.size(), 1);
    EXPECT_EQ(fake.alerts[0].message, "There is a snapshot of the same name.");
    EXPECT_EQ(fake.alerts[0].informative, "Do you overwrite?");
    EXPECT_EQ(fake.alerts[0].buttons, (QStringList{"Overwrite", "Cancel"}));
    EXPECT_EQ(log.lines.last(), "Snap Download:  Cancel.\n");
    EXPECT_EQ(test::readFile(path), "old picture");
    EXPECT_EQ(folderEntries(), QStringList{"mk.png"});

    // Overwrite, but the connection drops: the old picture stays.
    fake.alertAnswers = {0};
    ASSERT_TRUE(download.start("mk", folder.path(), server.base() + "/drop/{$gamename}"));
    waitForEnd();
    EXPECT_EQ(log.lines.last(), "Snap Download:  Error.\n");
    EXPECT_EQ(test::readFile(path), "old picture");
    EXPECT_EQ(folderEntries(), QStringList{"mk.png"});

    fake.alertAnswers = {0};  // "Overwrite"
    ASSERT_TRUE(download.start("mk", folder.path(), templ));
    waitForEnd();
    EXPECT_EQ(test::readFile(path), server.body);
    EXPECT_EQ(folderEntries(), QStringList{"mk.png"});
    // Only the last round may report a picture, although all three started.
    EXPECT_EQ(stored, QStringList{path});
}

TEST_F(DownloadTest, CancelLeavesNothing) {
    ASSERT_TRUE(download.start("mk", folder.path(), server.base() + "/stall/{$gamename}"));
    // Cancelling is of interest once data has come in, so the test first waits for some of the 100
    // bytes that /stall/ sends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return download.receivedLength() > 0; }, 3000));
    ASSERT_GT(download.receivedLength(), 0);
    download.cancel();
    // Checked without spinning the event loop: cancel() has to end the download before it returns.
    EXPECT_FALSE(download.isDownloading());
    EXPECT_EQ(log.lines.last(), "Snap Download:  Cancel.\n");
    const int linesAtCancel = log.lines.size();
    // Once the server has seen the connection closed, the download has no
    // more events to deliver.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.closedConnections == 1; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.lines.size(), linesAtCancel);  // no further events
    EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(' ').toStdString();
    EXPECT_TRUE(fake.alerts.isEmpty());
}

TEST_F(DownloadTest, RefusedWithABeepOrWithTheReason) {
    EXPECT_FALSE(download.start("", folder.path(), server.base() + "/img/{$gamename}"));
    // No picture folder set: an alert says so.
    EXPECT_FALSE(download.start("mk", "", server.base() + "/img/{$gamename}"));
    // The missing folder gives an alert and no beep; the two beeps counted below belong to the
    // empty name and to the second start.
    ASSERT_EQ(fake.alerts.size(), 1);
    EXPECT_EQ(fake.alerts[0].message, "No picture folder is set.");
    ASSERT_TRUE(download.start("mk", folder.path(), server.base() + "/stall/{$gamename}"));
    EXPECT_FALSE(download.start("mk", folder.path(), server.base() + "/img/{$gamename}"));  // one at a time
    EXPECT_EQ(fake.beeps, 2);
    download.cancel();
    // The loop may not have run before the cancel, so the first request need not have arrived. Two
    // paths would mean that the refused start sent one as well.
    EXPECT_TRUE(server.paths.size() <= 1);
}

TEST_F(DownloadTest, TemplateThatIsNoUrlEndsInTheFailureAlert) {
    // start() returns true here although the download is already over when it returns, so the
    // checks follow without waitForEnd().
    ASSERT_TRUE(download.start("mk", folder.path(), "http://example.invalid/snap shots/{$gamename}"));
    EXPECT_FALSE(download.isDownloading());
    EXPECT_EQ(log.lines.last(), "Snap Download:  Error.\n");
    ASSERT_EQ(fake.alerts.size(), 1);
    EXPECT_EQ(fake.alerts[0].message, "The snapshot was not found.");
    EXPECT_TRUE(server.paths.isEmpty());
}

TEST(SnapDownloadUrl, FromTheTemplate) {
    // Both placeholders take the bare name, and .png is added once, at the end of the whole text.
    EXPECT_EQ(snapDownloadUrlText("http://h/{$gamename}/x/{$gamename}", "mk"), "http://h/mk/x/mk.png");
    // A template without a placeholder does not contain the set name at all; it still gets the
    // ending.
    EXPECT_EQ(snapDownloadUrlText("http://h/snap", "mk"), "http://h/snap.png");
    // A set name from an edited catalogue cannot add segments or a query.
    EXPECT_EQ(snapDownloadUrlText("http://h/s/{$gamename}", "../a b?c#d"), "http://h/s/..%2Fa%20b%3Fc%23d.png");
    EXPECT_EQ(suggestedFileName(QUrl("http://h/s/mk.png")), "mk.png");
    // Decoded, the last segment reads ../../evil.png. Such a name, a path ending in a slash and a
    // name starting with a dot all give an empty string.
    EXPECT_EQ(suggestedFileName(QUrl("http://h/s/..%2F..%2Fevil.png", QUrl::StrictMode)), "");
    EXPECT_EQ(suggestedFileName(QUrl("http://h/s/")), "");
    EXPECT_EQ(suggestedFileName(QUrl("http://h/s/.hidden.png")), "");
}

}  // namespace

namespace {

TEST_F(DownloadTest, MissingPictureFolderEndsInTheFailureAlert) {
    const QString missing = folder.filePath("no/such/folder");
    // A folder that does not exist is accepted by start() and fails later, unlike an empty folder
    // name, which start() turns down itself.
    ASSERT_TRUE(download.start("mk", missing, server.base() + "/img/{$gamename}"));
    waitForEnd();
    EXPECT_EQ(log.lines.last(), "Snap Download:  Error.\n");
    ASSERT_EQ(fake.alerts.size(), 1);
    EXPECT_TRUE(fake.alerts[0].informative.contains(missing)) << fake.alerts[0].informative.toStdString();
    // The download must not create the folder on its own.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
