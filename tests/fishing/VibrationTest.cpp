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

int LoggedBuzzes() {
    std::ifstream log(engine::Application::PersistentDataPath() / engine::Haptics::LogFileName);
    int lines = 0;
    for (std::string line; std::getline(log, line);) lines += line.rfind("vibrate frame ", 0) == 0;
    return lines;
}

// A cast and a bite window opening in the next frame, left open.
void WaitForABite(MinigameScene& scene) {
    scene.SetBiteWait(0.001f);
    scene.Fishing().SetEndlessBite(true);
    scene.Cast();
    scene.engine.Step(2);
}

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
    for (const bool on : {true, false}) {
        TestEngine engine;
        MinigameScene scene(engine);
        Model<VibrationModel>().SetIsVibtationOn(on);
        Model<FishingDifficultyModel>().SetImpossibleToLose(true);
        WaitForABite(scene);
        ASSERT_EQ(scene.events.back(), "bite") << on;
        EXPECT_EQ(Buzzes(), on ? 1 : 0) << on;
        scene.Fishing().TryHook();
        ASSERT_EQ(scene.State(), FishingState::pulling) << on;
        PressPullButton(3);
        EXPECT_EQ(Buzzes(), on ? 4 : 0) << on;
        EXPECT_EQ(LoggedBuzzes(), Buzzes()) << on;
    }
}

TEST(Vibration, TheSettingIsOnAtFirstAndKeptAcrossRuns) {
    TestEngine engine;
    LoadFishingScene();
    EXPECT_TRUE(Model<VibrationModel>().IsVibtationOn());
    Model<VibrationModel>().SetIsVibtationOn(false);
    Model<StorageModel>().SaveChanged();
    LoadFishingScene(Json::array(), "FishingSceneAgain");
    EXPECT_FALSE(Model<VibrationModel>().IsVibtationOn());
}
