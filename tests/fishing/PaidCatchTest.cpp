// A fish bought with pearls on the failure card: the attempt goes on into a catch, so the
// minigame (and with it the blocked joystick and touchpad) lasts until that catch has
// ended, never only until the failure card closed.
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "tests/fishing/MinigameScene.h"

using namespace fishing_test;

namespace {

FishInfoView* Card() { return SceneManager::FindObjectOfType<FishInfoView>(); }
bool CardShown() { return Model<ViewsSystem>().IsShow(ViewConfigID::FishInfoConfig); }
int FishInInventory() {
    int count = 0;
    auto& cells = Model<InventoryModel>().ItemsContainer();
    for (int i = 0; i < cells.CellsCount(); ++i)
        if (cells.FindCellAt(i)->Item()) ++count;
    return count;
}

}  // namespace

TEST(PaidCatch, PearlsAfterAFailureKeepTheMinigameUntilTheCatchHasEnded) {
    struct Case {
        FishingMode mode;
        bool held;  // the tension pull tears held, escapes released; the slider pull tears either way
    };
    for (const Case c : {Case{FishingMode::Tessmoor, false}, Case{FishingMode::Tessmoor, true}, Case{FishingMode::New, false}}) {
        const std::string name = EnumToString(c.mode) + (c.held ? " held" : " released");
        TestEngine engine;
        MinigameScene scene(engine);
        Model<FishingModeModel>().SetRewardFlow(true);
        Model<FishingModeModel>().SetFishingMode(c.mode);
        bool minigameAtSuccess = false;
        scene.bag.Add(scene.Fishing().OnFisingSuccessful, [&] { minigameAtSuccess = scene.Minigame().IsMinigame(); });
        int minigameOffs = 0;
        scene.bag.Add(scene.Minigame().OnStateChange, [&](bool on) { minigameOffs += on ? 0 : 1; });
        const int fishBefore = FishInInventory();

        scene.Hook();
        ASSERT_EQ(scene.State(), FishingState::pulling) << name;
        scene.Fishing().Pull(c.held);
        ASSERT_TRUE(engine.StepUntil([&] { return scene.State() != FishingState::pulling; }, 3000)) << name;
        ASSERT_TRUE(CardShown()) << name;
        engine.Step(3);
        ASSERT_TRUE(scene.Minigame().IsMinigame()) << name;

        Model<PearlsModel>().SetPearls(FishSavableData(Model<GivingFishModel>().FishToGive()).TryAgainPearlsCost());
        ASSERT_NE(Card(), nullptr);
        Card()->TryAgainPearlsButton()->Press();
        // The failure card closes, then the catch's own card opens: the minigame holds throughout.
        for (int frame = 0; frame < 5; ++frame) {
            engine.Step(1);
            EXPECT_TRUE(scene.Minigame().IsMinigame()) << name << ", frame " << frame;
        }
        EXPECT_TRUE(scene.Has("success")) << name;
        EXPECT_TRUE(minigameAtSuccess) << name;
        EXPECT_EQ(scene.State(), FishingState::reciveFish) << name;
        ASSERT_TRUE(CardShown()) << name;
        Card()->ContinueButton()->Press();
        engine.Step(1);
        Model<FishJournalViewModel>().SetShow(false);
        engine.Step(2);
        EXPECT_FALSE(Model<RewardFlowModel>().RewardFlowActive()) << name;
        EXPECT_TRUE(scene.Minigame().IsMinigame()) << name << ": the fish is still on the rod";

        // The rod back at rest ends the fishing: the fish is handed over, then the minigame ends once.
        scene.Fishing().FishingEnd();
        EXPECT_EQ(FishInInventory(), fishBefore + 1) << name;
        engine.Step(2);
        EXPECT_FALSE(scene.Minigame().IsMinigame()) << name;
        EXPECT_EQ(minigameOffs, 1) << name;
    }
}

TEST(PaidCatch, AFailureLeftWithoutPayingStillEndsTheMinigameOnceTheCardCloses) {
    TestEngine engine;
    MinigameScene scene(engine);
    Model<FishingModeModel>().SetRewardFlow(true);
    scene.Hook();
    ASSERT_TRUE(engine.StepUntil([&] { return scene.State() != FishingState::pulling; }, 3000));
    ASSERT_TRUE(CardShown());
    engine.Step(2);
    EXPECT_TRUE(scene.Minigame().IsMinigame());
    Card()->CloseButton()->Press();
    engine.Step(3);
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(scene.Minigame().IsMinigame());
}
