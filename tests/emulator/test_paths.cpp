// Program checks, alias resolution, the default mame and the places where
// MAME OS X and MacMAME keep their ROMs.

#include "emulator/emulator_paths.h"
#include "platform/plist_reader.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {

// Adds the owner's execute permission to those the file already has and returns the path, so a
// call can stand where a path is needed.
QString makeExecutable(const QString& path, const QByteArray& body = "#!/bin/sh\nexit 0\n") {
    test::writeFile(path, body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    return path;
}

// A bundle folder "name.app"; `exe` "" = Info.plist names none.
QString makeBundle(const QString& folder, const QString& name, bool withPlist, const QString& exe, bool createExe,
                   bool executable = true) {
    const QString app = folder + "/" + name + ".app";
    // The inner folder is made for every variant, so a bundle without a program differs from a
    // complete one only in its plist or its missing file.
    QDir().mkpath(app + "/Contents/MacOS");
    if (withPlist) {
        QVariantMap info;
        // With an empty name the plist is still written but lacks the key, which is a different
        // case from having no plist.
        if (!exe.isEmpty()) info.insert("CFBundleExecutable", exe);
        writePlistFile(app + "/Contents/Info.plist", info);
    }
    if (createExe) {
        // The program file takes the name given in the plist. Without the execute permission it is
        // a plain data file in the right place.
        const QString p = app + "/Contents/MacOS/" + exe;
        if (executable) makeExecutable(p);
        else test::writeFile(p, "data");
    }
    return app;
}

}  // namespace

TEST(EmulatorPaths, ProgramChecks) {
    QTemporaryDir dir;
    const QString prog = makeExecutable(dir.filePath("mame"));
    const QString data = test::writeFile(dir.filePath("notes.txt"), "x");
    // One complete bundle, then four that each break one link: no plist, a plist without a program
    // name, a name whose file is missing, and a file that cannot be executed.
    const QString good = makeBundle(dir.path(), "Good", true, "MAME OS X", true);
    const QString noPlist = makeBundle(dir.path(), "NoPlist", false, "x", false);
    const QString noName = makeBundle(dir.path(), "NoName", true, "", false);
    const QString noExe = makeBundle(dir.path(), "NoExe", true, "Missing", false);
    const QString dataExe = makeBundle(dir.path(), "DataExe", true, "Plain", true, false);

    // For a bundle the expected executable is the program inside it, not the .app folder. A
    // program inside a bundle that lacks execute permission counts as missing, while a plain file
    // gives NotExecutable. An ordinary folder stays IsFolder even for the kinds that accept
    // bundles.
    struct {
        EmulatorKind kind;
        QString path;
        ProgramProblem problem;
        QString executable;
    } cases[] = {
        {EmulatorKind::Sdlmame, "", ProgramProblem::Missing, ""},
        {EmulatorKind::Sdlmame, dir.filePath("nothing"), ProgramProblem::Missing, ""},
        {EmulatorKind::Sdlmame, dir.path(), ProgramProblem::IsFolder, ""},
        {EmulatorKind::Sdlmame, good, ProgramProblem::IsFolder, ""},  // SDLMAME takes a program file
        {EmulatorKind::Sdlmame, data, ProgramProblem::NotExecutable, ""},
        {EmulatorKind::Sdlmame, prog, ProgramProblem::None, prog},
        {EmulatorKind::Mameosx, good, ProgramProblem::None, good + "/Contents/MacOS/MAME OS X"},
        {EmulatorKind::Mameosx, noPlist, ProgramProblem::BundleWithoutInfoPlist, ""},
        {EmulatorKind::Mameosx, noName, ProgramProblem::BundleExecutableMissing, ""},
        {EmulatorKind::Mameosx, noExe, ProgramProblem::BundleExecutableMissing, ""},
        {EmulatorKind::MacMame, dataExe, ProgramProblem::BundleExecutableMissing, ""},
        {EmulatorKind::MacMame, prog, ProgramProblem::None, prog},
        {EmulatorKind::MacMame, dir.path(), ProgramProblem::IsFolder, ""},
    };
    for (const auto& c : cases) {
        const ProgramCheck r = checkProgram(c.kind, c.path);
        EXPECT_EQ(r.problem, c.problem) << c.path.toStdString();
        EXPECT_EQ(r.executable, c.executable) << c.path.toStdString();
        // A message is present exactly when there is a problem.
        EXPECT_EQ(r.message.isEmpty(), c.problem == ProgramProblem::None) << r.message.toStdString();
        // The alert does not tell the problems apart: whatever the check found, the user gets the
        // missing-program alert of that kind.
        EXPECT_EQ(emulatorCheckAlert(c.kind, c.path), r.ok() ? EmulatorAlert::None : missingProgramAlert(c.kind));
    }
    // Each kind's missing-program alert names it and leads back to it.
    const std::pair<EmulatorKind, EmulatorAlert> alerts[] = {
        {EmulatorKind::Sdlmame, EmulatorAlert::SdlmameMissing},
        {EmulatorKind::Mameosx, EmulatorAlert::MameosxMissing},
        {EmulatorKind::MacMame, EmulatorAlert::MacMameMissing},
    };
    for (const auto& [kind, alert] : alerts) {
        EXPECT_EQ(missingProgramAlert(kind), alert);
        EXPECT_EQ(missingProgramKind(alert), kind);
        EXPECT_EQ(emulatorAlertText(alert).message,
                  QStringLiteral("The execution file of %1 is not found.").arg(emulatorTitle(kind)));
        EXPECT_EQ(emulatorAlertText(alert).buttons, QStringList({"Select", "Cancel"}));
    }
    // Alerts that are not about a missing program lead back to no kind, so the result is empty.
    EXPECT_FALSE(missingProgramKind(EmulatorAlert::MacMameRomMissing));
    EXPECT_FALSE(missingProgramKind(EmulatorAlert::None));
    EXPECT_EQ(emulatorAlertText(EmulatorAlert::MacMameRomMissing).buttons, QStringList{"OK"});
    EXPECT_EQ(emulatorPathKey(EmulatorKind::Mameosx).name(), QLatin1String("MameosxPath"));
    // The two values lie just outside the range of the three kinds, whose indexes run from 0 to 2.
    EXPECT_FALSE(emulatorKindFromIndex(3));
    EXPECT_FALSE(emulatorKindFromIndex(-1));
}

TEST(EmulatorPaths, AliasResolution) {
    QTemporaryDir dir;
    const QString target = test::writeFile(dir.filePath("real/ROMs/pong.zip"), "zip");
    // Links can be made to paths that do not exist, which is how the dangling link and the loop
    // come about. link2 leads to link1 and from there to the real folder; loopA and loopB point at
    // each other.
    QFile::link(dir.filePath("real"), dir.filePath("link1"));
    QFile::link("link1", dir.filePath("link2"));  // relative link to a link
    QFile::link(dir.filePath("gone"), dir.filePath("dangling"));
    QFile::link(dir.filePath("loopB"), dir.filePath("loopA"));
    QFile::link(dir.filePath("loopA"), dir.filePath("loopB"));

    // A path that is no link comes back as it is, for a folder and for a file.
    EXPECT_EQ(resolveAliasFile(dir.filePath("real")), dir.filePath("real"));
    EXPECT_EQ(resolveAliasFile(target), target);
    // The relative target "link1" has to be looked up in the folder of link2, not in the current
    // directory, and both links must be followed.
    EXPECT_EQ(resolveAliasFile(dir.filePath("link2")), QDir::cleanPath(dir.filePath("real")));
    EXPECT_FALSE(resolveAliasFile(dir.filePath("missing")));
    EXPECT_FALSE(resolveAliasFile(dir.filePath("dangling")));
    // Following the loop has to end by itself and give no result, as for a missing target.
    EXPECT_FALSE(resolveAliasFile(dir.filePath("loopA")));
    EXPECT_FALSE(resolveAliasFile(""));
}

TEST(EmulatorPaths, DefaultMameOnPathThenDebiansPlace) {
    QTemporaryDir dir;
    const QString fake = makeExecutable(dir.filePath("bin/mame"));
    // PATH is shared by the whole process, so it is kept here and put back at the end of the test.
    const QByteArray oldPath = qgetenv("PATH");
    // The test's folder comes first, so its mame is found ahead of one installed in the system
    // folders.
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":/usr/bin:/bin");
    EXPECT_EQ(findDefaultMame(), fake);

    test::TempSettings settings;
    // With no stored path the program found by the search is used, but asking for it stores
    // nothing.
    EXPECT_EQ(sdlmameProgram(*settings), fake);  // not stored yet
    // Adopting stores the path that was found and returns a line naming it; an empty line means
    // that nothing was changed.
    const QString line = adoptDefaultMame(*settings);
    EXPECT_TRUE(line.contains(fake)) << line.toStdString();
    EXPECT_EQ(settings->storedString(Key::executionPath), fake);
    EXPECT_EQ(adoptDefaultMame(*settings), "");  // already stored: nothing changes

    qputenv("PATH", "/usr/bin:/bin");
    // The expected result depends on the machine: with the test's folder off PATH, the fixed place
    // is used if a mame is installed there, otherwise nothing is found.
    const bool debian = QFileInfo(QStringLiteral("/usr/games/mame")).isExecutable();
    EXPECT_EQ(findDefaultMame(), debian ? QStringLiteral("/usr/games/mame") : QString());
    settings->setString(Key::executionPath, "/opt/my mame/mame");
    // The stored path is returned although the test created no such file, so a user's choice is
    // not replaced by the default.
    EXPECT_EQ(sdlmameProgram(*settings), "/opt/my mame/mame");
    qputenv("PATH", oldPath);
}

TEST(EmulatorPaths, RomFoldersOfTheEmulatorsRompath) {
    // $HOME and ~ become the home folder given as the last argument. The relative "roms" is placed
    // under the second argument, giving /usr/games/roms. Quotes around an entry are removed, and
    // the empty entries left by the closing semicolons are skipped. The order of the list is kept.
    EXPECT_EQ(configuredRomFolders("$HOME/mame/roms;/usr/local/share/games/mame/roms;roms;~/x;\"/a b\";;", "/usr/games",
                                   "/home/me"),
              (QStringList{"/home/me/mame/roms", "/usr/local/share/games/mame/roms", "/usr/games/roms", "/home/me/x",
                           "/a b"}));
    EXPECT_TRUE(configuredRomFolders("", "/usr/games").isEmpty());

    // First start: the first folder of the list that exists is stored.
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("share/roms"));
    // The first entry expands to a home folder that was never created, so the search has to pass
    // over it and take share/roms. The last entry does not exist either.
    const QString rompath = "$HOME/mame/roms;" + dir.filePath("share/roms") + ";" + dir.filePath("other");
    test::TempSettings settings;
    const QString line = adoptRomFolder(*settings, rompath, "/usr/games", dir.filePath("home"));
    EXPECT_TRUE(line.contains(dir.filePath("share/roms"))) << line.toStdString();
    EXPECT_EQ(settings->storedString(Key::romsPath), dir.filePath("share/roms"));
    // Once stored (by the user or by this), it is left as it is.
    settings->setString(Key::romsPath, "/my/roms");
    // The list still has an existing folder, so the empty answer comes from the stored value
    // alone.
    EXPECT_EQ(adoptRomFolder(*settings, rompath, "/usr/games", dir.filePath("home")), "");
    EXPECT_EQ(settings->storedString(Key::romsPath), "/my/roms");
    // No existing folder: nothing stored, nothing said.
    test::TempSettings fresh;
    EXPECT_EQ(adoptRomFolder(*fresh, dir.filePath("none1") + ";" + dir.filePath("none2"), "/usr/games"), "");
    EXPECT_EQ(fresh->storedString(Key::romsPath), "");
}

TEST(EmulatorPaths, RomDocumentIsWhatTheFolderHolds) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    test::writeFile(b + "/pong.zip", "zip");
    test::writeFile(a + "/galaga.7z", "7z");
    QDir().mkpath(b + "/pacman");
    // The folders are tried in order: pong is missing from the first and found in the second. A
    // .zip, a .7z and a plain folder with the game's name are all accepted.
    EXPECT_EQ(findRomDocument({a, b}, "pong"), b + "/pong.zip");
    EXPECT_EQ(findRomDocument({a, b}, "galaga"), a + "/galaga.7z");
    EXPECT_EQ(findRomDocument({a, b}, "pacman"), b + "/pacman");
    EXPECT_EQ(findRomDocument({a, b}, "88games"), "");
    // An empty game name must find nothing, although joining it to a folder would give the path of
    // the folder itself.
    EXPECT_EQ(findRomDocument({a, b}, ""), "");
}

TEST(EmulatorPaths, MameOsxRomPathFromItsOwnPreferences) {
    QTemporaryDir home;
    test::TempSettings settings;
    // Without a stored identifier the built-in default is used.
    EXPECT_EQ(mameosxIdentifier(*settings), kDefaultMameosxIdentifier);
    settings->setString(Key::mameosxIdentifier, "org.example.mameosx");
    // The identifier also names the preferences file: its plist is looked for under
    // Library/Preferences in the given home folder.
    const QString id = mameosxIdentifier(*settings);
    EXPECT_EQ(id, "org.example.mameosx");
    EXPECT_EQ(mameosxRomPath(id, home.path()), "");  // no preferences file
    QDir().mkpath(home.filePath("Library/Preferences"));
    ASSERT_TRUE(writePlistFile(home.filePath("Library/Preferences/org.example.mameosx.plist"),
                               QVariantMap{{"RomPath", "/Volumes/Games/ROMs"}}));
    EXPECT_EQ(mameosxRomPath(id, home.path()), "/Volumes/Games/ROMs");
    test::writeFile(home.filePath("Library/Preferences/broken.plist"), "garbage");
    // A file that cannot be read as a plist gives the same empty answer as a missing one.
    EXPECT_EQ(mameosxRomPath("broken", home.path()), "");
}

TEST(EmulatorPaths, MacMameRomArchive) {
    QTemporaryDir home;
    EXPECT_EQ(macMameRomArchive(home.path(), "pong"), "");  // no user-data folder
    // The user-data folder is a link to a folder elsewhere.
    QTemporaryDir elsewhere;
    const QString zip = test::writeFile(elsewhere.filePath("ROMs/pong.zip"), "zip");
    QDir().mkpath(home.filePath("Documents"));
    QFile::link(elsewhere.path(), home.filePath("Documents/MacMAME User Data"));
    // The expected path lies in the linked folder and not under Documents, so the link has to be
    // resolved before the archive's path is built.
    EXPECT_EQ(macMameRomArchive(home.path(), "pong"), zip);
    EXPECT_EQ(macMameRomArchive(home.path(), "galaga"), "");

    // A plain name is kept, while a full path loses its folders and its extension: "/roms/my
    // set/pong.zip" becomes "pong".
    EXPECT_EQ(gameNameOf("pong"), "pong");
    EXPECT_EQ(gameNameOf("/roms/my set/pong.zip"), "pong");
    EXPECT_TRUE(isAbsoluteGamePath("/roms/pong.zip"));
    EXPECT_FALSE(isAbsoluteGamePath("pong"));
}
