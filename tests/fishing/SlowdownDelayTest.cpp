// How long a booster's slowdown holds before the marker's speed comes back: the tutorial's
// own time while the tutorial runs, else the first zone's until a zone has been bought, then
// the usual time.
#include <gtest/gtest.h>

#include "fishing/pull/FishingPullController.h"
#include "inventory/zones/ZonesModel.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/MinigameScene.h"

using namespace fishing_test;

TEST(SlowdownDelay, TheTutorialTheFirstZoneAndTheUsualTimeEachHoldTheirOwnDelay) {
    struct Case {
        bool tutorial, zoneBought;
        int frames;  // the delay at 60 frames a second
    };
    for (const Case c : {Case{true, false, 30}, Case{true, true, 30}, Case{false, false, 60}, Case{false, true, 90}}) {
        const std::string name = std::string(c.tutorial ? "tutorial" : "no tutorial") + (c.zoneBought ? ", a zone bought" : "");
        TestEngine engine;
        MinigameScene scene(engine);
        auto& tuning = scene.Fishing().EditTuning();
        tuning.tutorialSlowdownDuration = 0.5f;
        tuning.firstZoneSlowdownDuration = 1.0f;
        tuning.slowdownDuration = 1.5f;
        if (c.tutorial) Model<TutorialModel>().ActivateTutorial();
        if (c.zoneBought) Model<ZonesModel>().UnlockZone(ZoneID::SandyBeach);
        Model<FishingDifficultyModel>().SetImpossibleToLose(true);
        Model<FishingDifficultyModel>().SetPredefinedDifficulty(PullDifficulty::Hard);  // lureTime 7
        scene.Hook();
        auto* pull = scene.Controller<FishingPullController>(ControllerID::FishingPullController);
        ASSERT_NE(pull, nullptr) << name;
        scene.Fishing().Slowdown();
        int held = 0;
        while (pull->SlowdownSpeed() <= 0.1f + 1e-6f && held < 300) {
            engine.Step(1);
            ++held;
        }
        EXPECT_GE(held, c.frames) << name;
        EXPECT_LE(held, c.frames + 2) << name;
        EXPECT_EQ(scene.State(), FishingState::pulling) << name;
    }
}
