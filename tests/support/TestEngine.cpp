/*
 * Builds and takes down the engine a test runs in. The constructor settles the data folder, sets a
 * manual clock, creates the engine and then leaves both simulated ad services with nothing to
 * show. Step moves the clock and the engine together, so game time depends on the frames stepped
 * and not on the machine's speed.
 */
#include "tests/support/TestEngine.h"

#include <unistd.h>
#include <atomic>
#include <random>

#include "core/storage/StorageModel.h"
#include "engine/ads/EngineAdService.h"
#include "engine/ads/MobileAds.h"
#include "engine/serialization/Json.h"

namespace {
// The process id separates test processes running side by side, the counter separates engines
// within one process, and the random number separates a run from leftovers of an earlier one with
// the same id.
std::filesystem::path MakeTemporaryFolder() {
    static std::atomic<int> counter{0};
    std::random_device device;
    const auto name = "fishing-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                      std::to_string(device());
    auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path);
    return path;
}
}  // namespace

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options)
    : _dataDir(options.persistentDataPath.empty() ? MakeTemporaryFolder() : options.persistentDataPath),
      _ownsDataDir(options.persistentDataPath.empty()) {
    // 2026-06-01 12:00 UTC: a fixed, ordinary day.
    _clock = std::make_shared<engine::ManualClock>(engine::Clock::FromDate(2026, 6, 1, 12, 0, 0), 0);
    engine::EngineOptions engineOptions;
    engineOptions.dataRoot = options.dataRoot.empty() ? std::filesystem::path(FG_DATA_DIR) : options.dataRoot;
    engineOptions.persistentDataPath = _dataDir;
    engineOptions.seed = options.seed;
    engineOptions.clock = _clock;
    engineOptions.developmentBuild = options.developmentBuild;
    engineOptions.language = options.language;
    engineOptions.offline = options.offline;
    engineOptions.headless = options.headless;
    engineOptions.screenWidth = options.screenWidth;
    engineOptions.screenHeight = options.screenHeight;
    _engine = std::make_unique<engine::Engine>(engineOptions);
    // The simulated ad networks have no advert to give unless the test scripts one.
    engine::mobileads::MobileAds::Reset();
    engine::mobileads::Script noFill;
    noFill.interstitialLoads = false;
    noFill.rewardedLoads = false;
    noFill.otherThread = false;
    // Set after the Reset above, which would otherwise come between the script and the test.
    engine::mobileads::MobileAds::Instance().SetScript(noFill);
    engine::EngineAdService::Script none;
    none.readyPlacements.clear();
    _engine->GetSystem<engine::EngineAdService>().SetScript(none);
}

TestEngine::~TestEngine() {
    // The engine goes before its folder, so it is no longer there when the files are deleted.
    _engine.reset();
    engine::mobileads::MobileAds::Reset();
    if (!_ownsDataDir) return;
    // With an error code, remove_all reports a failed deletion without throwing out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(_dataDir, error);
}

void TestEngine::WaitForSaves() const {
    for (auto* storage : engine::SceneManager::FindObjectsOfType<game::StorageModel>(true)) storage->WaitUntilWritten();
}

void TestEngine::WaitForSaves(std::chrono::milliseconds bound) const {
    for (auto* storage : engine::SceneManager::FindObjectsOfType<game::StorageModel>(true))
        storage->WaitUntilWritten(bound);
}

void TestEngine::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its new time; 60 frames of 1/60 s move
        // it by one second.
        _clock->AdvanceSeconds(seconds);
        _engine->Step(seconds);
    }
}

engine::Scene& TestEngine::EmptyScene(const std::string& name) {
    // The scene is registered with an empty object list, so it needs no file in the data folder.
    engine::SceneManager::RegisterScene(name, engine::Json{{"objects", engine::Json::array()}});
    engine::SceneManager::LoadScene(name);
    return *engine::SceneManager::GetSceneByName(name);
}

std::filesystem::path FixturePath(const std::string& relative) {
    return std::filesystem::path(FG_TEST_DIR) / "fixtures" / relative;
}
