// Replays a fuzz target's seed corpus as ordinary test cases: every file in
// the folders named by VORLANE_CORPUS_DIRS (separated by '|') is one case,
// given to the target's entry function as libFuzzer would. The entry
// function aborts on a broken property, which fails that case.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

struct Seed {
    std::string name;  // a test name: letters, digits and '_'
    QString path;
};

std::vector<Seed> seeds() {
    std::vector<Seed> all;
    const QStringList folders = QStringLiteral(VORLANE_CORPUS_DIRS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& file : files) {
            std::string name = QDir(folder).dirName().toStdString() + "_" + file.fileName().toStdString();
            for (char& c : name)
                if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
            all.push_back({name, file.absoluteFilePath()});
        }
    }
    return all;
}

class FuzzCorpus : public ::testing::TestWithParam<Seed> {};

}  // namespace

TEST_P(FuzzCorpus, SeedKeepsTheTargetsProperties) {
    QFile file(GetParam().path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().path.toStdString();
    const QByteArray bytes = file.readAll();
    // libFuzzer hands over a buffer of exactly the input's size.
    std::vector<uint8_t> data(bytes.begin(), bytes.end());
    EXPECT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FuzzCorpus, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<Seed>& testCase) { return testCase.param.name; });

// A corpus folder that went missing or empty would otherwise pass unnoticed.
TEST(FuzzCorpusFolders, HoldSeeds) { EXPECT_FALSE(seeds().empty()) << VORLANE_CORPUS_DIRS; }
