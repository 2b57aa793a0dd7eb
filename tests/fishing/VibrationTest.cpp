// The phone buzzes on a bite and on every press of the tension pull's button, only while the
// player's vibration setting is on; the simulated device counts the buzzes and writes one
// line each to its log in the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/haptics/Haptics.h"
#include "fishing/bite/FishingBitingView.h"
#include "fishing/pull/FishingPullView.h"
#include "services/vibration/VibrationModel.h"
#include "tests/fishing/MinigameScene.h"

using namespace fishing_test;

namespace {

int Buzzes() { return engine::Haptics::Current().VibrateCount(); }

// rfind with position 0 matches only at the start of a line, and the comparison adds 1 or 0. A log
// that doesn't exist gives 0, which is right for a device that never buzzed.
int LoggedBuzzes() {
    std::ifstream log(engine::Application::PersistentDataPath() / engine::Haptics::LogFileName);
    int lines = 0;
    for (std::string line; std::getline(log, line);) lines += line.rfind("vibrate frame ", 0) == 0;
    return lines;
}

// A cast and a bite window opening in the next frame, left open.
void WaitForABite(MinigameScene& scene) {
    // A wait of 0.001 seconds is shorter than a frame of 1/60 second, so the bite comes without a
    // long run of frames.
    scene.SetBiteWait(0.001f);
    // Without this the bite window could close before the test gets to hook the fish.
    scene.Fishing().SetEndlessBite(true);
    scene.Cast();
    scene.engine.Step(2);
}

// A press is a down and an up together, and must buzz once, not once for each half.
void PressPullButton(int times) {
    auto* view = SceneManager::FindObjectOfType<FishingPullView>();
    ASSERT_NE(view, nullptr);
    PointerEventData press;
    for (int i = 0; i < times; ++i) {
        view->OnPointerDown(press);
        view->OnPointerUp(press);
    }
}

}  // namespace

TEST(Vibration, ABiteAndEveryPressOfThePullButtonBuzzWhileTheSettingIsOn) {
    // Each setting gets its own engine, so the device's count and its log start from nothing.
    for (const bool on : {true, false}) {
        TestEngine engine;
        MinigameScene scene(engine);
        Model<VibrationModel>().SetIsVibtationOn(on);
        // Keeps the pull from being lost while the button is pressed, whatever the tension does.
        Model<FishingDifficultyModel>().SetImpossibleToLose(true);
        WaitForABite(scene);
        ASSERT_EQ(scene.events.back(), "bite") << on;
        EXPECT_EQ(Buzzes(), on ? 1 : 0) << on;
        scene.Fishing().TryHook();
        ASSERT_EQ(scene.State(), FishingState::pulling) << on;
        PressPullButton(3);
        // One buzz from the bite and three from the presses make 4; with the setting off the same
        // play gives 0.
        EXPECT_EQ(Buzzes(), on ? 4 : 0) << on;
        EXPECT_EQ(LoggedBuzzes(), Buzzes()) << on;
    }
}

TEST(Vibration, TheSettingIsOnAtFirstAndKeptAcrossRuns) {
    TestEngine engine;
    LoadFishingScene();
    EXPECT_TRUE(Model<VibrationModel>().IsVibtationOn());
    Model<VibrationModel>().SetIsVibtationOn(false);
    // The second scene is loaded in the same data folder, so the setting has to be written before
    // it can be read back.
    Model<StorageModel>().SaveChanged();
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    EXPECT_FALSE(Model<VibrationModel>().IsVibtationOn());
}

TEST(Vibration, TheDevicesLogKeepsOnlyTheLatestFewHundredLines) {
    TestEngine engine;
    const auto file = engine::Application::PersistentDataPath() / engine::Haptics::LogFileName;
    {
        std::ofstream earlier(file);
        for (int i = 0; i < 1000; ++i) earlier << "vibrate frame 0 time 0.000\n";  // earlier runs
    }
    auto& device = engine::Haptics::Current();
    for (int i = 0; i < 700; ++i) {
        // A frame between buzzes gives each line its own frame number, so the last line can be
        // matched with the current frame.
        engine.Step(1);
        device.Vibrate();
    }
    std::ifstream log(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    // 1700 lines were written in all; any length between the two limits is accepted, since it
    // depends on when the log was last cut.
    EXPECT_GE(lines.size(), static_cast<std::size_t>(engine::Haptics::KeptLogLines));
    EXPECT_LE(lines.size(), static_cast<std::size_t>(engine::Haptics::MaxLogLines));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("vibrate frame " + std::to_string(Time::FrameCount()) + " ", 0), 0u) << lines.back();
    EXPECT_NE(lines.front(), "vibrate frame 0 time 0.000") << "the earlier runs' lines went first";
}
