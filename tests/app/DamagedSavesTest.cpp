// The game's executable given saves whose numbers are out of range: each run names the file,
// plays on with a clean status, and sets the damaged file aside once, not at every start.
#include <gtest/gtest.h>

#include "tests/app/DamagedSaves.h"
#include "tests/app/GameProcess.h"

using namespace app_test;

namespace {

std::vector<std::string> Headless(const std::filesystem::path& dataDir) {
    return {"--headless", "--frames", "60", "--fixed-dt", "0.05", "--seed", "1", "--data-dir", dataDir.string(),
            "--data-root", FG_DATA_DIR};
}

int SetAsideCopies(const std::filesystem::path& folder, const std::string& uuid) {
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        copies += entry.path().filename().string().rfind(uuid + ".corrupt", 0) == 0;
    return copies;
}

class DamagedSaveRun : public testing::TestWithParam<std::size_t> {};

}  // namespace

TEST_P(DamagedSaveRun, NamesTheFilePlaysOnAndSetsItAsideOnce) {
    const DamagedSave& save = DamagedSaves().at(GetParam());
    TemporaryFolder saves("damaged-numbers");
    WriteText(saves / save.uuid, save.text);
    const GameRun first = RunGame(Headless(saves.Path()));
    EXPECT_TRUE(first.exited && first.status == 0) << save.name << ": " << first.Describe();
    EXPECT_TRUE(first.Has("Can`t load ") && first.Has(std::string(save.uuid) + ": /")) << save.name << ": " << first.Describe();
    EXPECT_EQ(SetAsideCopies(saves.Path(), save.uuid), 1) << save.name;
    EXPECT_EQ(ReadText(saves / (std::string(save.uuid) + ".corrupt")), save.text) << save.name;
    // The record was written back from what loaded: the next start finds nothing to mend.
    const GameRun second = RunGame(Headless(saves.Path()));
    EXPECT_TRUE(second.exited && second.status == 0) << save.name << ": " << second.Describe();
    EXPECT_FALSE(second.Has(save.uuid)) << save.name << ": " << second.Describe();
    EXPECT_EQ(SetAsideCopies(saves.Path(), save.uuid), 1) << save.name;
}

INSTANTIATE_TEST_SUITE_P(NewerRecords, DamagedSaveRun, testing::Range<std::size_t>(0, DamagedSaves().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (const char c : std::string(DamagedSaves().at(info.param).name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
