// Every fuzz target's entry function on its seeds and on each input a fuzzer once stopped on
// (testdata/fuzz-regressions/TARGET/FILE): none may crash, trip a sanitizer or break a contract.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/fuzzentries.h"
#include "fuzz/fuzzseeds.h"
#include "testsupport/casename.h"

namespace picturecraft::fuzz {
namespace {

struct Replay {
    std::string name;
    std::string target;
    QByteArray bytes;
};

// Letters, digits and underscores only: the case's name in ctest.
std::string caseName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<Replay> replays() {
    const QString testData = QStringLiteral(PICTURECRAFT_TEST_DATA);
    std::vector<Replay> rows;
    for (const FuzzTarget& target : fuzzTargets()) {
        for (const Seed& seed : seedsFor(target.name, testData))
            rows.push_back({caseName(std::string(target.name) + "_seed_" + seed.name), target.name,
                            seed.bytes});
        const QDir found(testData + "/fuzz-regressions/" + target.name);
        for (const QString& file : found.entryList(QDir::Files, QDir::Name)) {
            QFile input(found.filePath(file));
            if (!input.open(QIODevice::ReadOnly)) continue;
            rows.push_back({caseName(std::string(target.name) + "_found_" + file.toStdString()),
                            target.name, input.readAll()});
        }
    }
    return rows;
}

class FuzzReplayTest : public ::testing::TestWithParam<Replay> {};

TEST_P(FuzzReplayTest, RunsSound) {
    const FuzzTarget* target = findFuzzTarget(GetParam().target);
    ASSERT_NE(target, nullptr);
    const Finding finding = target->run(GetParam().bytes);
    EXPECT_FALSE(finding.has_value()) << *finding;
}

INSTANTIATE_TEST_SUITE_P(FuzzTargets, FuzzReplayTest, ::testing::ValuesIn(replays()), ByCaseName());

}  // namespace
}  // namespace picturecraft::fuzz
