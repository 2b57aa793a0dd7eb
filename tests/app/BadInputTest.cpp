// The game's executable fed broken data, saves, scripts and folders on purpose: each run ends
// with a clear line and a clean status, never a crash.
#include <gtest/gtest.h>

#include "tests/app/GameProcess.h"
#include "tests/app/HostileShippedData.h"

using namespace app_test;

namespace {

// Arguments for a run without a window: 60 frames of 0.05 each, 3 seconds of game time, with a
// fixed seed so that a failure repeats. The first folder receives the saves and the second holds
// the shipped data. Both are plain paths, so swapping them still compiles.
std::vector<std::string> Headless(const std::filesystem::path& dataDir, const std::filesystem::path& dataRoot = FG_DATA_DIR) {
    return {"--headless", "--frames", "60", "--fixed-dt", "0.05", "--seed", "1", "--data-dir", dataDir.string(),
            "--data-root", dataRoot.string()};
}

// Opens depth brackets, then closes them all: Nested(3) is [[[]]]. The text is well-formed JSON of
// 2 * depth characters, so its depth alone is what a reader can refuse.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(BadInput, ABrokenMainSceneStopsTheGameWithStatusOne) {
    TemporaryFolder data("broken-scene"), saves("broken-scene-saves");
    CopyShippedData(data.Path());
    // This parses as JSON, but an object's name is a number, so the case is about reading a scene
    // rather than about syntax. Only the temporary copy is overwritten; other tests read the
    // shipped folder.
    WriteText(data / "scenes/GameScene.json", R"({ "objects": [ { "name": 5 } ] })");
    const GameRun run = RunGame(Headless(saves.Path(), data.Path()));
    EXPECT_TRUE(run.exited && run.status == 1) << run.Describe();
    EXPECT_TRUE(run.Has("Cannot load scene GameScene")) << run.Describe();
    EXPECT_TRUE(run.Has("GameScene.json")) << run.Describe();
}

TEST(BadInput, ShippedDataThatDoesNotLoadNamesItsFileAndStopsWithStatusOne) {
    struct Case {
        const char* name;
        const char* file;
        // Gets the copied file's whole text and returns what is written in its place.
        std::function<std::string(const std::string&)> damage;
    };
    // The first two cases splice damage into real content: 1e400, beyond the range of a double,
    // becomes the first array element, and the deep member goes in before the scene's last closing
    // brace, which is then put back. The last case ignores the old text, since a template naming
    // itself as its child is enough to expand without end.
    const Case cases[] = {
        {"a number too large in an item table", "items/FishDataBase.json",
         [](const std::string& text) { return "[" + std::string("1e400,") + text.substr(text.find('[') + 1); }},
        {"nested 20,000 deep in a scene", "scenes/GameScene.json",
         [](const std::string& text) { return text.substr(0, text.rfind('}')) + ",\"deep\":" + Nested(20000) + "}"; }},
        {"a day light key after the end of the day", "assets/DayLight.json",
         [](const std::string& text) {
             // The key must match the shipped file to the space. If it is not found, replace
             // throws for a position past the end, so the test fails instead of running on
             // undamaged data.
             const std::string key = "\"time\": 0.125";
             std::string damaged = text;
             damaged.replace(damaged.find(key), key.size(), "\"time\": 1.125");
             return damaged;
         }},
        {"a template that places itself", "templates/EconomyModels.json",
         [](const std::string&) { return R"({ "object": { "name": "Loop", "children": [ { "template": "EconomyModels" } ] } })"; }},
    };
    for (const auto& c : cases) {
        // Fresh folders for each case, so one case's damage cannot be what stops the next.
        TemporaryFolder data("broken-data"), saves("broken-data-saves");
        CopyShippedData(data.Path());
        WriteText(data / c.file, c.damage(ReadText(data / c.file)));
        const GameRun run = RunGame(Headless(saves.Path(), data.Path()));
        EXPECT_TRUE(run.exited && run.status == 1) << c.name << ": " << run.Describe();
        EXPECT_TRUE(run.Has(std::filesystem::path(c.file).filename().string())) << c.name << ": " << run.Describe();
    }
}

TEST(BadInput, ADamagedSaveIsSetAsideAndTheGameRunsOnFromDefaults) {
    TemporaryFolder saves("damaged-saves");
    // A first run on an empty folder makes the save files, so the test needs no list of their
    // names.
    const GameRun first = RunGame(Headless(saves.Path()));
    ASSERT_TRUE(first.exited && first.status == 0) << first.Describe();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(saves.Path())) files.push_back(entry.path());
    // With no files both loops below would be skipped and the test would pass without checking
    // anything.
    ASSERT_FALSE(files.empty());
    // A number out of range, nesting too deep, a text cut off in the middle and an empty file.
    // None depends on the record it lands in, which matters because a directory is listed in no
    // set order.
    const std::string damages[] = {"{\"_coins\":1e400}", "{\"x\":" + Nested(70000) + "}", "{\"_uuid\":", ""};
    // Stops at the shorter list: with six files the first four are damaged and two stay whole. The
    // checks below use the same bound.
    for (std::size_t i = 0; i < files.size() && i < std::size(damages); ++i) WriteText(files[i], damages[i]);
    const GameRun run = RunGame(Headless(saves.Path()));
    EXPECT_TRUE(run.exited && run.status == 0) << run.Describe();
    for (std::size_t i = 0; i < files.size() && i < std::size(damages); ++i) {
        EXPECT_TRUE(run.Has(files[i].filename().string() + ".corrupt")) << files[i] << ": " << run.Describe();
        // The copy set aside must hold the damaged text unchanged, so nothing of the player's file
        // is lost.
        EXPECT_EQ(ReadText(files[i].string() + ".corrupt"), damages[i]) << files[i];
    }
}

TEST(BadInput, AnInputScriptThatDoesNotLoadIsNamedAndAFolderIsAUsageError) {
    TemporaryFolder saves("input-saves"), scripts("input-scripts");
    const std::pair<const char*, std::string> cases[] = {
        {"too-large.json", R"([{"time":1e400,"type":"down","x":1,"y":1}])"},
        {"deep.json", Nested(70000)},
    };
    // Status 1 is for a script that exists but does not load; the folder after the loop gives
    // status 2, a usage error.
    for (const auto& [name, text] : cases) {
        WriteText(scripts / name, text);
        auto arguments = Headless(saves.Path());
        arguments.insert(arguments.end(), {"--input", (scripts / name).string()});
        const GameRun run = RunGame(arguments);
        EXPECT_TRUE(run.exited && run.status == 1) << name << ": " << run.Describe();
        EXPECT_TRUE(run.Has(name)) << run.Describe();
    }
    auto arguments = Headless(saves.Path());
    arguments.insert(arguments.end(), {"--input", scripts.Path().string()});
    const GameRun run = RunGame(arguments);
    EXPECT_TRUE(run.exited && run.status == 2) << run.Describe();
    EXPECT_TRUE(run.Has("--input needs a file")) << run.Describe();
    EXPECT_TRUE(run.Has("--headless")) << run.Describe();  // the usage follows
}

TEST(BadInput, ADataFolderThatCannotBeWrittenIsToldAtStartWithStatusOne) {
    TemporaryFolder place("unwritable");
    WriteText(place / "a-file", "x");
    // A plain file stands where a folder is needed, both as the save folder itself and as its
    // parent. Unlike removed permissions, this also stops a user with full rights.
    for (const auto& folder : {place / "a-file", place / "a-file" / "saves"}) {
        const GameRun run = RunGame(Headless(folder));
        EXPECT_TRUE(run.exited && run.status == 1) << folder << ": " << run.Describe();
        EXPECT_TRUE(run.Has("Cannot keep saves in")) << run.Describe();
        EXPECT_FALSE(run.Has("Quit after")) << run.Describe();
    }
}

// Hostile shipped files: each stops the game at start, before the player plays, with status 1
// and a line naming the file and the place in it. One case each, so they run side by side.
class HostileShippedFileCase : public ::testing::TestWithParam<std::size_t> {};

// The range leaves out its end, so indices run from 0 to size - 1 and a new entry in the list
// becomes a test by itself.
INSTANTIATE_TEST_SUITE_P(BadInput, HostileShippedFileCase, ::testing::Range<std::size_t>(0, HostileShippedFiles().size()));

TEST_P(HostileShippedFileCase, StopsTheGameAtStartNamingTheFile) {
    const HostileShippedFile& hostile = HostileShippedFiles().at(GetParam());
    TemporaryFolder data("hostile-data"), saves("hostile-data-saves");
    WriteHostileData(hostile, data.Path());
    const GameRun run = RunGame(Headless(saves.Path(), data.Path()));
    EXPECT_TRUE(run.exited && run.status == 1) << hostile.name << ": " << run.Describe();
    EXPECT_TRUE(SomeLineHolds(run.output, hostile.named)) << hostile.name << ": " << run.Describe();
    // Status 1 alone does not tell when the game stopped.
    EXPECT_FALSE(run.Has("Quit after")) << hostile.name << ": stopped at start, not after playing";
}
