// Ending the running program by a signal saves what a quit saves, without
// asking, and the program exits normally. The program runs as a process of
// its own and receives real signals.

#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "app/quit_signals.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/edit_window_controller.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_window_controller.h"
#include "platform/plist_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <csignal>

using namespace vorlane;

namespace {

// Checks the quit by signal from both sides. The first test starts the program in a temporary
// home, waits until it prints "ready", sends the signal and then reads the saved files back from
// disk. The second stays in this process and calls quitWithoutQuestions() itself while nothing can
// be saved, so that the fake platform can show what was logged and that nothing was asked.
GameRecord game(const char* rom, const char* title) {
    GameRecord r;
    r.romid = r.parentid = QString::fromUtf8(rom);
    r.title = r.titlejp = QString::fromUtf8(title);
    r.year = QStringLiteral("1980");
    r.oem = QStringLiteral("Namco");
    r.status = QStringLiteral("good");
    return r;
}

// A home folder with a catalogue of two games and a quiet stand-in emulator,
// so the start asks nothing.
struct Home {
    Home() {
        CatalogueStore store;
        store.open(catalogue());
        store.insertRecord(game("pacman", "Pac-Man"));
        store.insertRecord(game("galaga", "Galaga"));
        // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(store.save()) << store.errorString().toStdString();
        const QString mame = test::writeFile(dir.filePath(QStringLiteral("mame")), "#!/bin/sh\nexit 0\n");
        // The call sets the whole set of permissions, so reading and writing are named along with
        // the execute bit the script needs.
        QFile::setPermissions(mame, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The settings reach the disk when this object is destroyed at the end of the constructor,
        // before a program is started on them.
        QSettings conf(settingsFile(), QSettings::IniFormat);
        conf.setValue(QStringLiteral("ExecutionPath"), mame);
    }
    // Also creates the folder, so the constructor can save there without a step of its own.
    QString catalogue() const {
        QDir().mkpath(dir.filePath(QStringLiteral("data/Vorlane")));
        return dir.filePath(QStringLiteral("data/Vorlane/Vorlane.xml"));
    }
    QString settingsFile() const { return dir.filePath(QStringLiteral("config/Vorlane/Vorlane.conf")); }
    QString favorites() const {
        return dir.filePath(QStringLiteral("config/Vorlane/org.vorlane.Vorlane_Favorites.xml"));
    }
    // The program finds its files through these variables, so they must agree with the paths
    // above: "config" for the settings and favorites, "data" for the catalogue. Offscreen drawing
    // needs no display.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    test::TempDir dir;
};

}  // namespace

TEST(QuitSignals, EndTheRunningProgramWithTheRunsChangesSaved) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const QString name = QuitSignals::signalName(signal);
        SCOPED_TRACE(name.toStdString());
        // A new home for each signal, so one run's favorite and edit are not there in the next.
        Home home;
        QProcess program;
        program.setProcessEnvironment(home.environment());
        // Started from a background job the signals could be ignored, which
        // the program keeps; here they take their default course.
        program.setChildProcessModifier([] {
            // Runs in the child between fork and exec. An ignored signal stays ignored through
            // exec, and a default one stays default.
            for (int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
        });
        program.start(QStringLiteral(VORLANE_QUIT_CHILD), {});
        QByteArray out;
        // The output is gathered over the calls, as "ready" may arrive in pieces. The wait also
        // ends when the program does, so a failed start is reported at once and not after a
        // minute.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                out += program.readAllStandardOutput();
                return out.contains("ready") || program.state() == QProcess::NotRunning;
            },
            60000));
        ASSERT_TRUE(out.contains("ready")) << program.readAllStandardError().toStdString();

        // Sent only after "ready": a signal that met its default action would end the process with
        // nothing saved.
        ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0);
        ASSERT_TRUE(program.waitForFinished(60000));
        const QByteArray err = program.readAllStandardError();
        // A process killed by the signal itself would be reported as CrashExit, so this shows that
        // the program caught it and left by its own exit.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(err.contains((name + QStringLiteral(" received; saving and quitting.")).toUtf8()))
            << err.toStdString();

        // The favorite added in the run (the first row by title), the edit being
        // typed, the window frame.
        const std::optional<QVariant> favorites = readPlistFile(home.favorites());
        ASSERT_TRUE(favorites.has_value());
        ASSERT_EQ(favorites->toList().size(), 1);
        EXPECT_EQ(favorites->toList()[0].toMap().value(QStringLiteral("romid")).toString(), QStringLiteral("galaga"));
        // A new store reads the file from disk, so the title is there only if the quit saved the
        // edit.
        CatalogueStore saved;
        saved.open(home.catalogue());
        QStringList titles;
        for (const GameRecord& r : saved.records()) titles << r.title;
        EXPECT_TRUE(titles.contains(QStringLiteral("Edited while quitting"))) << titles.join(u',').toStdString();
        EXPECT_FALSE(QSettings(home.settingsFile(), QSettings::IniFormat)
                         .value(QStringLiteral("MainWindow"))
                         .toString()
                         .isEmpty());
    }
}

namespace {

class QuitWithoutQuestionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue = CatalogueStore::defaultCatalogueFile();
        // Files left by an earlier run would change the row count and the favorites, so both go
        // first.
        QFile::remove(catalogue);
        QFile::remove(FavoritesFile::defaultPath());
        CatalogueStore store;
        store.open(catalogue);
        store.insertRecord(game("pacman", "Pac-Man"));
        ASSERT_TRUE(store.save());
    }
    void TearDown() override {
        app.reset();
        // The test may leave a folder or a file at either path. removeRecursively() deals with the
        // folder and QFile::remove() with the file, so both are called.
        QDir(catalogue).removeRecursively();
        QFile::remove(catalogue);
        QDir(FavoritesFile::defaultPath()).removeRecursively();
        QFile::remove(FavoritesFile::defaultPath());
        // The quit ended every event loop, also those still to come; the
        // application's own loop starts afresh.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QApplication::exec();
    }
    ScopedFakePlatform fake;
    test::TempSettings settings;
    QString catalogue;
    ProgramServices services;
    std::unique_ptr<Application> app;
};

}  // namespace

TEST_F(QuitWithoutQuestionsTest, FailuresAreLoggedNotAskedAndOpenAlertsEnd) {
    app = std::make_unique<Application>(*settings, fake.fake, services);
    app->prepareWindows();
    // The only record is row 0, and addFavorite() works on the selection. The favorite and the
    // changed title give the quit two things to save.
    app->catalogue().setSelectedRows({0});
    app->addFavorite();
    app->catalogue().setValue(0, QStringLiteral("title"), QStringLiteral("Changed"));
    // Neither file can be written: each is a folder now.
    ASSERT_TRUE(QFile::remove(catalogue) && QDir().mkpath(catalogue + QStringLiteral("/x")));
    // mkpath() would fail if a file stood here, so this also shows that adding the favorite has
    // not written the list yet.
    ASSERT_TRUE(QDir().mkpath(FavoritesFile::defaultPath() + QStringLiteral("/x")));
    // An alert is open when the signal comes.
    QDialog alert;
    alert.setModal(true);
    // The timer is set before exec() and fires inside the alert's own event loop, as a signal
    // would while the alert is open.
    QTimer::singleShot(0, [&] { app->quitWithoutQuestions(QStringLiteral("SIGTERM received")); });
    // The quit has to close the alert; otherwise exec() would not return.
    EXPECT_EQ(alert.exec(), QDialog::Rejected);
    EXPECT_TRUE(app->isQuitting());
    EXPECT_TRUE(fake->alerts.isEmpty());
    EXPECT_TRUE(fake->errors.isEmpty());
    const QString log = fake->logLines.join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("SIGTERM received; saving and quitting."))) << log.toStdString();
    // Both messages are expected: the failed catalogue must not keep the favorites from being
    // tried.
    EXPECT_TRUE(log.contains(QStringLiteral("the catalogue could not be saved"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("the favorites could not be saved"))) << log.toStdString();
    // The settings can still be written, so the window frame is kept although both files failed.
    EXPECT_FALSE(settings->storedString(Key::mainWindow).isEmpty());
}
