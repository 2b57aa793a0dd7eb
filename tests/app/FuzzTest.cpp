// Fuzzing with a fixed seed and a bounded number of runs: saves and shipped data are damaged at
// random, and every run of the game must end with a clean status, never a signal or a hang. A
// damaged save never stops the game (it is set aside); damaged shipped data either still loads
// or stops the game with status 1 and an error line. Each case is one shard of a few runs, so
// CTest runs them side by side and no shard holds up the end of a run.
#include <gtest/gtest.h>

#include <random>

#include "tests/app/DamagedSaves.h"
#include "tests/app/GameProcess.h"
#include "tests/app/HostileShippedData.h"

using namespace app_test;

namespace {

constexpr int RunsPerShard = 6;

std::vector<std::string> Headless(const std::filesystem::path& dataDir, const std::filesystem::path& dataRoot) {
    return {"--headless", "--frames", "40", "--fixed-dt", "0.05", "--seed", "1", "--data-dir", dataDir.string(),
            "--data-root", dataRoot.string()};
}

// One random damage of a JSON text: the kinds a disk, an editor or a hostile hand makes.
std::string Damage(std::string text, std::mt19937& random) {
    auto pick = [&](std::size_t size) { return size == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    auto numberAt = [&]() -> std::pair<std::size_t, std::size_t> {
        for (int tries = 0; tries < 50 && !text.empty(); ++tries) {
            std::size_t at = pick(text.size());
            if (!std::isdigit(static_cast<unsigned char>(text[at]))) continue;
            std::size_t begin = at, end = at;
            while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '.' || text[begin - 1] == '-')) --begin;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == 'e')) ++end;
            return {begin, end - begin};
        }
        return {std::string::npos, 0};
    };
    switch (std::uniform_int_distribution<int>(0, 8)(random)) {
        case 0: {  // a number too large for any type
            auto [at, length] = numberAt();
            if (at != std::string::npos) text.replace(at, length, "1e400");
            break;
        }
        case 1: {  // a count far beyond any bound
            auto [at, length] = numberAt();
            if (at != std::string::npos) text.replace(at, length, std::uniform_int_distribution<int>(0, 1)(random) ? "1000000000" : "-2147483648");
            break;
        }
        case 2: {  // a value of the wrong type
            auto [at, length] = numberAt();
            if (at != std::string::npos) text.replace(at, length, "\"many\"");
            break;
        }
        case 3:  // torn
            text.resize(pick(text.size()));
            break;
        case 4: {  // nested far too deep
            const std::size_t at = text.find(':');
            if (at != std::string::npos) text.insert(at + 1, std::string(60000, '[') + "0" + std::string(60000, ']') + ",\"_x\":");
            break;
        }
        case 5:  // a flipped byte
            if (!text.empty()) text[pick(text.size())] ^= static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(random));
            break;
        case 6: {  // a member dropped
            const std::size_t at = text.find(',', pick(text.size()));
            const std::size_t next = at == std::string::npos ? at : text.find_first_of(",}", at + 1);
            if (next != std::string::npos) text.erase(at, next - at);
            break;
        }
        case 7:  // an empty array where an object was
            if (const std::size_t at = text.find('{', 1); at != std::string::npos) text.replace(at, 1, "[],{");
            break;
        default:  // null for a value
            if (auto [at, length] = numberAt(); at != std::string::npos) text.replace(at, length, "null");
            break;
    }
    return text;
}

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void FuzzSaves(unsigned seed) {
    std::mt19937 random(seed);
    TemporaryFolder first("fuzz-saves-first");
    const GameRun made = RunGame(Headless(first.Path(), FG_DATA_DIR));
    ASSERT_TRUE(made.exited && made.status == 0) << made.Describe();
    std::vector<std::filesystem::path> saves;
    for (const auto& entry : std::filesystem::directory_iterator(first.Path())) saves.push_back(entry.path().filename());
    std::sort(saves.begin(), saves.end());
    ASSERT_FALSE(saves.empty());
    for (int run = 0; run < RunsPerShard; ++run) {
        TemporaryFolder folder("fuzz-saves");
        std::filesystem::copy(first.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        const auto victim = saves[std::uniform_int_distribution<std::size_t>(0, saves.size() - 1)(random)];
        WriteText(folder / victim.string(), Damage(ReadText(folder / victim.string()), random));
        const GameRun result = RunGame(Headless(folder.Path(), FG_DATA_DIR), 120);
        ASSERT_TRUE(result.exited && result.status == 0) << "seed " << seed << ", run " << run << ", " << victim << ": " << result.Describe();
    }
}

// Runs from the damaged saves of the newer records, damaged once more at random.
void FuzzDamagedSaves(unsigned seed) {
    std::mt19937 random(seed);
    const auto& seeds = DamagedSaves();
    for (int run = 0; run < RunsPerShard; ++run) {
        TemporaryFolder folder("fuzz-damaged");
        const DamagedSave& save = seeds[std::uniform_int_distribution<std::size_t>(0, seeds.size() - 1)(random)];
        WriteText(folder / save.uuid, run % 3 == 0 ? save.text : Damage(save.text, random));
        const GameRun result = RunGame(Headless(folder.Path(), FG_DATA_DIR), 120);
        ASSERT_TRUE(result.exited && result.status == 0) << "seed " << seed << ", run " << run << ", " << save.name << ": " << result.Describe();
    }
}

void FuzzShippedData(unsigned seed) {
    std::mt19937 random(seed);
    const auto files = JsonFilesUnder(FG_DATA_DIR);
    ASSERT_FALSE(files.empty());
    for (int run = 0; run < RunsPerShard; ++run) {
        TemporaryFolder data("fuzz-data"), saves("fuzz-data-saves");
        CopyShippedData(data.Path());
        const auto relative = std::filesystem::relative(files[std::uniform_int_distribution<std::size_t>(0, files.size() - 1)(random)], FG_DATA_DIR);
        WriteText(data / relative.string(), Damage(ReadText(data / relative.string()), random));
        const GameRun result = RunGame(Headless(saves.Path(), data.Path()), 120);
        const bool clean = result.exited && (result.status == 0 || (result.status == 1 && result.Has("[error]")));
        ASSERT_TRUE(clean) << "seed " << seed << ", run " << run << ", " << relative << ": " << result.Describe();
    }
}

// The hostile shipped files are seeds: each is damaged once more at random, and the game still
// ends cleanly.
void FuzzHostileShippedData(const HostileShippedFile& hostile, unsigned seed) {
    std::mt19937 random(seed);
    TemporaryFolder data("fuzz-hostile"), saves("fuzz-hostile-saves");
    WriteHostileData(hostile, data.Path());
    const auto file = data / hostile.file;
    if (std::filesystem::exists(file)) WriteText(file, Damage(ReadText(file), random));
    const GameRun result = RunGame(Headless(saves.Path(), data.Path()), 120);
    const bool clean = result.exited && (result.status == 0 || (result.status == 1 && result.Has("[error]")));
    ASSERT_TRUE(clean) << "seed " << seed << ", " << hostile.name << ": " << result.Describe();
}

}  // namespace

TEST(Fuzz, DamagedSavesShard1) { FuzzSaves(101); }
TEST(Fuzz, DamagedSavesShard2) { FuzzSaves(202); }
TEST(Fuzz, DamagedSavesShard3) { FuzzSaves(303); }
TEST(Fuzz, DamagedSavesShard4) { FuzzSaves(1101); }
TEST(Fuzz, DamagedSavesShard5) { FuzzSaves(1202); }
TEST(Fuzz, DamagedSavesShard6) { FuzzSaves(1303); }
TEST(Fuzz, DamagedNumbersInSavesShard1) { FuzzDamagedSaves(707); }
TEST(Fuzz, DamagedNumbersInSavesShard2) { FuzzDamagedSaves(808); }
TEST(Fuzz, DamagedNumbersInSavesShard3) { FuzzDamagedSaves(1707); }
TEST(Fuzz, DamagedNumbersInSavesShard4) { FuzzDamagedSaves(1808); }
TEST(Fuzz, DamagedShippedDataShard1) { FuzzShippedData(404); }
TEST(Fuzz, DamagedShippedDataShard2) { FuzzShippedData(505); }
TEST(Fuzz, DamagedShippedDataShard3) { FuzzShippedData(606); }
TEST(Fuzz, DamagedShippedDataShard4) { FuzzShippedData(1404); }
TEST(Fuzz, DamagedShippedDataShard5) { FuzzShippedData(1505); }
TEST(Fuzz, DamagedShippedDataShard6) { FuzzShippedData(1606); }

class FuzzHostileShippedFile : public ::testing::TestWithParam<std::size_t> {};

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzHostileShippedFile, ::testing::Range<std::size_t>(0, HostileShippedFiles().size()));

TEST_P(FuzzHostileShippedFile, DamagedOnceMoreEndsCleanly) {
    FuzzHostileShippedData(HostileShippedFiles().at(GetParam()), 707 + static_cast<unsigned>(GetParam()));
}
