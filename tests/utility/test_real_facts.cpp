// The installed emulator's import: the machine facts it keeps agree with
// counts taken from the emulator's own -listxml by a separate XML reader.

#include "test_support.h"
#include "utility/catalogue_import.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Tallies made by two independent routes, through the import and straight from the XML, so that
// comparing them exposes an error in either.
struct Counts {
    int machines = 0, devices = 0, bios = 0, mechanical = 0;
    // Machines that are neither devices nor BIOS sets.
    int runnable = 0, good = 0, imperfect = 0, preliminary = 0, screenless = 0, softwareLists = 0;
    // Compares all the fields, so a counter added later takes part in the checks without further
    // work.
    bool operator==(const Counts&) const = default;
};

// Lets a failed comparison print both tallies in words instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << c.machines << " machines, " << c.devices << " devices, " << c.bios << " BIOS, " << c.mechanical
              << " mechanical, " << c.runnable << " runnable (" << c.good << " good, " << c.imperfect << " imperfect, "
              << c.preliminary << " preliminary, " << c.screenless << " without a screen, " << c.softwareLists
              << " naming a software list)";
}

Counts countFacts(const MachineFactsTable& table) {
    Counts c;
    for (const MachineFacts& m : table.machines()) {
        ++c.machines;
        // The flags are added as 0 or 1. Devices, BIOS sets and mechanical machines are counted
        // before the filter below, so one machine can raise several of these counters.
        c.devices += m.isDevice;
        c.bios += m.isBios;
        c.mechanical += m.isMechanical;
        // The counters below cover the same machines as `runnable`. A driver status other than the
        // three named raises none of the status counters.
        if (m.isDevice || m.isBios || !m.runnable) continue;
        ++c.runnable;
        c.good += m.driverStatus == "good";
        c.imperfect += m.driverStatus == "imperfect";
        c.preliminary += m.driverStatus == "preliminary";
        c.screenless += m.screenCount == 0;
        c.softwareLists += !m.softwareLists.isEmpty();
    }
    return c;
}

// The same counts by a streaming XML reader over the list itself.
Counts countList(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    Counts c;
    // State of the machine being read. It is filled from the start tag and the child elements, and
    // is complete only at the end tag.
    bool device = false, bios = false, runnable = true, screen = false, lists = false;
    QString status;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            const QXmlStreamAttributes a = xml.attributes();
            if (name == u"machine") {
                ++c.machines;
                device = a.value(QLatin1String("isdevice")) == u"yes";
                bios = a.value(QLatin1String("isbios")) == u"yes";
                // A missing attribute means runnable, so just an explicit "no" excludes a machine;
                // the other flags need an explicit "yes".
                runnable = a.value(QLatin1String("runnable")) != u"no";
                c.devices += device;
                c.bios += bios;
                c.mechanical += a.value(QLatin1String("ismechanical")) == u"yes";
                // Without this reset a machine with no display or software list would take over
                // the findings of the one before it.
                screen = lists = false;
                status.clear();
            } else if (name == u"display") {
                // One display is enough, however many follow, which matches the test for a screen
                // count of 0 on the other side.
                screen = true;
            } else if (name == u"softwarelist") {
                lists = true;
            } else if (name == u"driver") {
                status = a.value(QLatin1String("status")).toString();
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"machine") {
            // The decision waits for the end tag because the driver, display and software list
            // elements come after the start tag. The conditions must stay the same as in
            // countFacts().
            if (device || bios || !runnable) continue;
            ++c.runnable;
            c.good += status == "good";
            c.imperfect += status == "imperfect";
            c.preliminary += status == "preliminary";
            c.screenless += !screen;
            c.softwareLists += lists;
        }
    }
    // atEnd() is also true after an error, so a truncated or malformed list would otherwise end
    // the loop quietly with counts that are too low.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return c;
}

}  // namespace

TEST(RealImport, MachineFactsAgreeWithTheEmulatorsList) {
    FakePlatform fake;
    const QString mame = installedMame();
    if (mame.isEmpty()) GTEST_SKIP() << "mame is not installed";
    CatalogueImport import(fake);
    import.setEmulator(mame);
    const CatalogueBuildResult r = import.runBlocking();
    ASSERT_TRUE(r.ok()) << r.statusText.toStdString();
    ASSERT_TRUE(r.facts);
    const Counts facts = countFacts(*r.facts);
    // Every set of the catalogue is a machine that is not a device.
    EXPECT_EQ(r.games, facts.machines - facts.devices);

    // The facts file written beside the catalogue gives the same facts back.
    TempDir dir;
    QString text;
    ASSERT_TRUE(saveCatalogueWithFacts(dir.filePath("Vorlane.xml"), r, &text)) << text.toStdString();
    MachineFactsTable saved;
    ASSERT_EQ(saved.load(dir.filePath("Vorlane.facts"), &text), MachineFactsTable::LoadResult::Loaded)
        << text.toStdString();
    // Compared inside EXPECT_TRUE, so a mismatch prints one line and not tens of thousands of
    // machines.
    EXPECT_TRUE(saved.machines() == r.facts->machines());

    const QString list = dir.filePath("listxml.xml");
    QProcess emulator;
    // The redirection must be set before start(). It sends the large list straight to disk rather
    // than through this process's memory.
    emulator.setStandardOutputFile(list);
    emulator.start(mame, {"-listxml"});
    // Allows five minutes; the default wait of 30 seconds could be too short for the complete
    // list.
    ASSERT_TRUE(emulator.waitForFinished(300000));
    const Counts listed = countList(list);
    // The emulator runs a second time for this list, so the two tallies share no parsing code.
    EXPECT_EQ(facts, listed);
    EXPECT_EQ(r.facts->emulatorVersion(), emulatorVersionNumber(r.facts->emulatorBuild()));
    EXPECT_FALSE(r.facts->emulatorVersion().isEmpty());

    // Debian's 0.251, as measured when these facts were first kept.
    if (r.facts->emulatorVersion() == "0.251") {
        // These numbers hold for this one version, and others skip them. They also agree among
        // themselves: 45294 machines less 5848 devices and 74 BIOS sets are the 39372 runnable
        // ones, and 10541 good, 3374 imperfect and 25457 preliminary add up to 39372 again.
        Counts measured;
        measured.machines = 45294;
        measured.devices = 5848;
        measured.bios = 74;
        measured.mechanical = 15505;
        measured.runnable = 39372;
        measured.good = 10541;
        measured.imperfect = 3374;
        measured.preliminary = 25457;
        measured.screenless = 19029;
        measured.softwareLists = 2359;
        EXPECT_EQ(facts, measured);
    }
}
