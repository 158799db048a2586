#include "tests/fuzz/target.h"
#include "tests/support/testing.h"

#include <QDir>

namespace vexo::fuzz {
namespace {

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& target : targets())
        names.push_back(target.first);
    return names;
}

using FuzzTarget = testing::TestWithParam<std::string>;

TEST_P(FuzzTarget, TakesItsSeedsAndEveryInputThatOnceFoundAFault) {
    const QDir folder(QDir(VEXO_FUZZ_INPUTS).filePath(QString::fromStdString(GetParam())));
    const QFileInfoList inputs = folder.entryInfoList(QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());

    const std::unique_ptr<Target> target = targets().at(GetParam())();
    for (const QFileInfo& input : inputs)
        EXPECT_NO_THROW(target->run(test::contentsOf(input.filePath()))) << input.fileName();
}

INSTANTIATE_TEST_SUITE_P(Replay, FuzzTarget, testing::ValuesIn(targetNames()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace vexo::fuzz
