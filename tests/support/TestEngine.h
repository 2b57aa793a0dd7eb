#pragma once
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ExpectErrors.h"

// An engine for one test: a temporary data folder, a manual clock, seed 1 and
// the shipped data folder. Steps frames of a fixed duration.
class TestEngine {
public:
    struct Options {
        std::uint64_t seed = 1;
        bool developmentBuild = false;
        std::string language = "English";
        // No request leaves the machine unless a test lets it (a test server of its own).
        bool offline = true;
        std::filesystem::path dataRoot;  // empty: the shipped data
        // Empty: a fresh temporary folder, removed with the engine. A given folder is kept, so
        // a second process (or a later engine) can start over what the first one saved.
        std::filesystem::path persistentDataPath{};
        // A test that opens the game's window (offscreen) runs the engine with it, at this size.
        bool headless = true;
        int screenWidth = 1920;
        int screenHeight = 1080;
    };
    TestEngine();
    explicit TestEngine(Options options);
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    engine::Engine& Get() { return *_engine; }
    engine::ManualClock& Clock() { return *_clock; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // Steps frames; the clock moves with them.
    void Step(int frames = 1, float seconds = 1.0f / 60.0f);
    // Steps until the condition holds or the frame limit is reached; true when it held.
    template <class F>
    bool StepUntil(F&& condition, int maxFrames = 10000, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step(1, seconds);
        }
        return condition();
    }
    // Waits until every storage model of the loaded scenes has its queued saves on disk, so a
    // test can read the files; saves never wait for the disk by themselves.
    void WaitForSaves() const;
    // The same with a bound of its own, for a test with many records on a loaded machine.
    void WaitForSaves(std::chrono::milliseconds bound) const;
    // An empty scene to put objects in, made active.
    engine::Scene& EmptyScene(const std::string& name = "TestScene");

private:
    std::filesystem::path _dataDir;
    bool _ownsDataDir = true;
    std::shared_ptr<engine::ManualClock> _clock;
    std::unique_ptr<engine::Engine> _engine;
};

// Path of a file under tests/fixtures.
std::filesystem::path FixturePath(const std::string& relative);
