// Every reader of a mapped input against a file that becomes shorter while
// it is read (`mame -listxml > list.xml` run again during a build): the
// read fails with a message saying so, instead of the program ending with
// SIGBUS, and nothing is done with what was read. The readers are the ones
// the verbs and the windows call (the catalogue's open, list, the builder,
// the history look-ups, the ROM tools).

#include "catalogue/catalogue_file.h"
#include "media/history_lookup.h"
#include "platform/files.h"
#include "settings/settings_keys.h"
#include "test_support.h"
#include "utility/catalogue_builder.h"
#include "utility/existence_report.h"
#include "utility/rom_separation.h"
#include "utility/verifyroms_converter.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <functional>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Inputs of a few hundred KB: the cut leaves most of each unread.
QByteArray listxml() {
    QByteArray x = "<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n";
    for (int i = 0; i < 2000; ++i)
        x += "\t<machine name=\"set" + QByteArray::number(i) + "\" sourcefile=\"a.cpp\">\n\t\t<description>Game " +
             QByteArray::number(i) + "</description>\n\t\t<year>1980</year>\n\t\t<manufacturer>Maker</manufacturer>\n" +
             "\t\t<driver status=\"good\"/>\n\t</machine>\n";
    return x + "</mame>\n";
}

QByteArray lines(const char* format, int count) {
    QByteArray x;
    for (int i = 0; i < count; ++i) x += QByteArray(format).replace("%", QByteArray::number(i));
    return x;
}

QByteArray catalogue() {
    std::vector<GameRecord> records;
    for (int i = 0; i < 2000; ++i) {
        GameRecord r;
        r.romid = r.parentid = QStringLiteral("set%1").arg(i);
        r.title = r.titlejp = QStringLiteral("Game %1").arg(i);
        r.year = "1980";
        r.oem = "Maker";
        r.status = "good";
        records.push_back(r);
    }
    QString uuid;
    TempDir dir;
    writeCatalogueFile(dir.filePath("c.xml"), records, uuid);
    return readFile(dir.filePath("c.xml"));
}

const QByteArray kListfull = "Name:             Description:\n" + lines("set%          \"Game %\"\n", 8000);

struct Reader {
    const char* name;
    QByteArray (*input)();
    // Reads `file` (the input) with `dir` for anything else it needs; the
    // failure message, or "" when the read succeeded.
    std::function<QString(const QString& file, const QString& dir)> read;
};

const Reader kReaders[] = {
    {"CatalogueOpen", catalogue,
     [](const QString& file, const QString&) {
         const CatalogueReadResult r = readCatalogueFile(file);
         return r.status == CatalogueReadResult::Status::Ok ? QString() : r.error;
     }},
    {"CatalogueList", catalogue,
     [](const QString& file, const QString&) {
         const CatalogueText r = readCatalogueText(file);
         if (r.status != CatalogueReadResult::Status::Ok) return r.error;
         return r.intact() ? QString() : QStringLiteral("values no longer intact");
     }},
    {"BuilderListxml", listxml,
     [](const QString& file, const QString&) {
         FakePlatform quiet;
         const CatalogueBuildResult r = buildCatalogue(quiet, file, QString());
         return r.ok() ? QString() : r.statusText;
     }},
    {"BuilderMame32jp", [] { return lines("set%\tJapanese title %\n", 8000); },
     [](const QString& file, const QString& dir) {
         FakePlatform quiet;
         const CatalogueBuildResult r = buildCatalogue(quiet, writeFile(dir + "/listxml.xml", listxml()), file);
         return r.ok() ? QString() : r.statusText;
     }},
    {"HistoryDat", [] { return lines("$info=set%\n$bio\nThe history of game %.\n$end\n", 8000); },
     [](const QString& file, const QString&) {
         const DatLookup r = lookupDatFile(file, "set7999", DatKind::History);
         return r.status == DatLookup::Found ? QString() : r.detail + "(status " + QString::number(r.status) + ")";
     }},
    {"HistoryXml",
     [] {
         return "<?xml version=\"1.0\"?>\n<history>\n" +
                lines("<entry><systems><system name=\"set%\"/></systems><text>Game %.</text></entry>\n", 8000) +
                "</history>\n";
     },
     [](const QString& file, const QString&) {
         const DatLookup r = lookupHistoryXml(file, "set7999");
         return r.status == DatLookup::Found ? QString() : r.detail + "(status " + QString::number(r.status) + ")";
     }},
    {"Verifyroms", [] { return lines("romset set% is good\n", 8000) + "8000 romsets found, 8000 were OK.\n"; },
     [](const QString& file, const QString&) {
         const VerifyromsResult r = convertVerifyroms(file, {Key::verifyromsButtonIsgood.toString()});
         return r.ok ? QString() : r.statusText;
     }},
    {"ExistenceReport", [] { return kListfull; },
     [](const QString& file, const QString& dir) {
         writeFile(dir + "/roms/set1.zip", "zip");
         const ExistenceResult r = checkRomExistence(file, dir + "/roms");
         return r.ok ? QString() : r.statusText;
     }},
    {"SeparateRoms", [] { return kListfull; },
     [](const QString& file, const QString& dir) {
         QDir(dir + "/moved").removeRecursively();
         QDir().mkpath(dir + "/moved");
         writeFile(dir + "/roms/set7999.zip", "zip");
         writeFile(dir + "/roms/unknown.zip", "zip");
         QList<SeparationRow> rows = listRomFolder(dir + "/roms", file).rows;
         FakePlatform quiet;
         const SeparationResult r = separateRoms(quiet, rows, dir + "/roms", file, dir + "/moved");
         return r.ok ? QString() : r.statusText;
     }},
};

void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }

// A rewrite of the file under attack begins right after it is mapped: two
// pages remain of it.
QString g_shortened;
void shortenTheFile(const QString& path) {
    if (path == g_shortened) ::truncate(QFile::encodeName(path).constData(), 8192);
}

class ShrinkingInput : public ::testing::TestWithParam<Reader> {
protected:
    void TearDown() override { setMappedFileHook(nullptr); }
    TempDir dir;
};

}  // namespace

TEST_P(ShrinkingInput, FailsWithAMessageInsteadOfEnding) {
    const Reader& reader = GetParam();
    const QString file = writeFile(dir.filePath("input"), reader.input());
    // The whole file is good input.
    EXPECT_EQ(reader.read(file, dir.path()), "");

    g_shortened = file;
    setMappedFileHook(shortenTheFile);
    writeFile(file, reader.input());
    const QString message = reader.read(file, dir.path());
    EXPECT_TRUE(message.contains(MappedFile::changedText())) << message.toStdString();
    // Nothing was moved on the strength of the cut list.
    EXPECT_EQ(QDir(dir.filePath("moved")).entryList(QDir::Files).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, ShrinkingInput, ::testing::ValuesIn(kReaders),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
