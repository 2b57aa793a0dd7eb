// The rod leaving the hand, or another rod drawn, at every stage of an attempt: whatever the
// stage, the attempt ends whole. The bite and the pull stop with their screens, the minigame
// flag and the throw's movement block are cleared, the sticks come back, no tap afterwards
// hooks a fish, no fish is given without a catch and a caught fish is given exactly once;
// and the rod in hand then casts again.
#include <gtest/gtest.h>

#include <cmath>

#include "core/controllers/ControllersModel.h"
#include "engine/ui/EventSystem.h"
#include "fishing/GivingFishModel.h"
#include "fishing/bite/FishingBitingView.h"
#include "fishing/MiniGameStateModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "tests/fishing/CastScene.h"

using namespace fishing_test;

namespace {

enum class Stage { Throw, BiteWait, BiteWindow, TensionPull, SliderPull, FishReceived, RetryThrow };

const char* Name(Stage stage) {
    switch (stage) {
        case Stage::Throw: return "throw";
        case Stage::BiteWait: return "waiting for a bite";
        case Stage::BiteWindow: return "bite window open";
        case Stage::TensionPull: return "tension pull";
        case Stage::SliderPull: return "slider pull";
        case Stage::FishReceived: return "fish received";
        case Stage::RetryThrow: return "throw of a paid retry";
    }
    return "?";
}

int FishInInventory() {
    int count = 0;
    for (const auto& cell : Model<InventoryModel>().ItemsContainer().Cells())
        if (cell->Item()) count += cell->Item()->Count();
    return count;
}

// The cast scene with the rod in hand, aimed at the pond, a known fish on every hook and the
// reward flow skipped.
struct AttemptScene : CastScene {
    explicit AttemptScene(TestEngine& engine) : CastScene(engine) {
        Model<FishingModeModel>().SetRewardFlow(false);
        auto& giving = Model<GivingFishModel>();
        giving.SetPredefinedFish(Model<ItemDbModel>().GetFishData(FishID::Fish3));
        giving.SetPredefinedStars(1);
        HoldRod();
        engine.Step(60);
        const float height = Eye().GetTransform().Position().y - 0.05f;
        Look(std::atan2(height, 6.0f) * Math::Rad2Deg);
        bag.Add(Fishing().OnBiting, [this](bool biting) { windowOpen = biting; });
        bag.Add(Fishing().OnStateChange, [this] {
            if (Fishing().state() == FishingState::pulling) ++pulls;
        });
        bag.Add(Fishing().OnFisingSuccessful, [this] { ++catches; });
    }

    void SetBiteWait(float seconds) {
        Fishing().EditTuning()._biteMinimalWaitTime = seconds;
        Fishing().EditTuning()._biteMaximalWaitTime = seconds;
    }
    bool Shown(ViewConfigID id) const { return Model<ViewsSystem>().IsShow(id); }
    bool Active(ControllerID id) const { return Model<ControllersModel>().ActiveControllerIDs.contains(id); }
    bool Minigame() const { return Model<MiniGameStateModel>().IsMinigame(); }
    std::string Held() const {
        const InventoryItemPtr& held = Model<FPManager>().ItemCurrent();
        return held && held->itemData() ? held->ID() : "";
    }

    // A cast that holds: the throw, then its second test after throwTime.
    bool CastAndWaitForTheFloat() {
        Press();
        return engine.StepUntil([this] { return Fishing().state() == FishingState::biting; }, 300);
    }
    // A cast, a bite in the next frame held open, and a tap inside it.
    bool HookAFish() {
        SetBiteWait(0.001f);
        Fishing().SetEndlessBite(true);
        if (!CastAndWaitForTheFloat()) return false;
        if (!engine.StepUntil([this] { return windowOpen; }, 60)) return false;
        Fishing().TryHook();
        Fishing().SetEndlessBite(false);
        engine.Step(3);
        return Fishing().state() == FishingState::pulling;
    }

    void Reach(Stage stage) {
        switch (stage) {
            case Stage::Throw:
                Press();
                ASSERT_TRUE(Frozen());
                engine.Step(30);
                break;
            case Stage::BiteWait:
                SetBiteWait(30);
                ASSERT_TRUE(CastAndWaitForTheFloat());
                engine.Step(30);
                ASSERT_TRUE(Shown(ViewConfigID::FishingBiting));
                break;
            case Stage::BiteWindow:
                SetBiteWait(0.001f);
                Fishing().SetEndlessBite(true);
                ASSERT_TRUE(CastAndWaitForTheFloat());
                ASSERT_TRUE(engine.StepUntil([this] { return windowOpen; }, 60));
                break;
            case Stage::TensionPull:
                ASSERT_TRUE(HookAFish());
                ASSERT_TRUE(Shown(ViewConfigID::FishingPulling));
                break;
            case Stage::SliderPull:
                Model<FishingModeModel>().SetFishingMode(FishingMode::New);
                ASSERT_TRUE(HookAFish());
                ASSERT_TRUE(Shown(ViewConfigID::FishingCraftPull));
                break;
            case Stage::FishReceived:
                ASSERT_TRUE(HookAFish());
                Fishing().FisingSuccessful(2);
                ASSERT_EQ(Fishing().state(), FishingState::reciveFish);
                break;
            case Stage::RetryThrow:
                // Left alone the marker falls and the fish escapes; the coins buy another pull.
                ASSERT_TRUE(HookAFish());
                ASSERT_TRUE(engine.StepUntil([this] { return Fishing().state() == FishingState::none; }, 60 * 20));
                ASSERT_TRUE(engine.StepUntil([this] { return !Minigame(); }, 60));
                Fishing().TryAgain();
                ASSERT_TRUE(Frozen());
                engine.Step(30);
                break;
        }
    }

    bool windowOpen = false;
    int pulls = 0;
    int catches = 0;
};

struct Case {
    Stage stage;
    bool anotherRod;  // false: a tool is drawn in its place
};

}  // namespace

TEST(RodLeavesTheHand, AtEveryStageTheAttemptEndsWholeAndTheRodCastsAgain) {
    const Case cases[] = {
        {Stage::Throw, false},       {Stage::BiteWait, false},     {Stage::BiteWindow, false},
        {Stage::TensionPull, false}, {Stage::SliderPull, false},   {Stage::FishReceived, false},
        {Stage::RetryThrow, false},  {Stage::Throw, true},         {Stage::BiteWait, true},
        {Stage::BiteWindow, true},   {Stage::TensionPull, true},   {Stage::SliderPull, true},
        {Stage::FishReceived, true}, {Stage::RetryThrow, true},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(Name(c.stage)) + (c.anotherRod ? ", another rod drawn" : ", a tool drawn");
        SCOPED_TRACE(name);
        TestEngine engine;
        AttemptScene scene(engine);
        const int fishBefore = FishInInventory();
        scene.Reach(c.stage);
        if (testing::Test::HasFatalFailure()) return;
        const bool caught = c.stage == Stage::FishReceived;
        const int pullsBefore = scene.pulls;
        const int catchesBefore = scene.catches;

        scene.events.clear();
        scene.Request(c.anotherRod ? CastScene::RodItem("rod_regular_2") : CastScene::HookItem());
        engine.Step(10);
        EXPECT_EQ(scene.Fishing().state(), FishingState::none);
        EXPECT_FALSE(scene.Frozen()) << "the throw's block outlived it";
        EXPECT_FALSE(scene.Minigame()) << "the minigame flag stayed set";
        EXPECT_TRUE(scene.Active(ControllerID::JoystickController));
        EXPECT_TRUE(scene.Active(ControllerID::TouchpadController));
        for (ViewConfigID view : {ViewConfigID::FishingBiting, ViewConfigID::MiniGameExit, ViewConfigID::FishingPulling,
                                  ViewConfigID::FishingCraftPull, ViewConfigID::FishHealth})
            EXPECT_FALSE(scene.Shown(view)) << "view " << static_cast<int>(view) << " stayed up";

        // Time, and a tap on the biting screen whenever it is up: nothing is hooked or landed.
        scene.SetBiteWait(0.001f);
        for (int i = 0; i < 20; ++i) {
            if (FishingBitingView* biting = SceneManager::FindObjectOfType<FishingBitingView>();
                biting && scene.Shown(ViewConfigID::FishingBiting)) {
                const Vector2 at = EventSystem::ScreenCenterOf(biting->GetGameObject());
                EventSystem::Down(at);
                EventSystem::Up(at);
            }
            engine.Step(30);
        }
        EXPECT_EQ(scene.pulls, pullsBefore) << "a fish was hooked with no rod in the water: " << testing::PrintToString(scene.events);
        EXPECT_EQ(scene.catches, catchesBefore);
        EXPECT_EQ(FishInInventory(), fishBefore + (caught ? 1 : 0));
        EXPECT_EQ(scene.Fishing().state(), FishingState::none);

        // The rod in hand casts again.
        if (!c.anotherRod) {
            scene.HoldRod();
            engine.Step(60);
        }
        EXPECT_EQ(scene.Held(), c.anotherRod ? "rod_regular_2" : "rod_regular_1");
        EXPECT_TRUE(scene.ButtonShown());
        scene.SetBiteWait(30);
        scene.Fishing().SetEndlessBite(false);
        scene.events.clear();
        scene.Press();
        // A retry the rod left before its pull is still owed: its cast hooks at once.
        const FishingState cast = c.stage == Stage::RetryThrow ? FishingState::pulling : FishingState::biting;
        EXPECT_TRUE(engine.StepUntil([&] { return scene.Fishing().state() == cast; }, 300)) << "the next cast did not hold: " << testing::PrintToString(scene.events);
        EXPECT_FALSE(scene.Frozen());
    }
}
