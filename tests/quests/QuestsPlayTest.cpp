// A quest played through by pointer input alone, as a new player plays it: walked to the
// camp's shore, the quest's fish is caught; the HUD's quests button lights up, a tap opens the
// window, whose fish quest can now be taken; a tap on its take button plays the lootbox, whose
// chest, stop and take-all buttons pay its prizes, and a new fish quest takes the slot.
#include <gtest/gtest.h>

#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/bite/FishingBitingView.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/cast/FishingButtonViewModel.h"
#include "fishing/cast/FishingInitView.h"
#include "fishing/journal/FishJournalView.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/lootbox/LootBoxView.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "quests/window/QuestsButtonView.h"
#include "tests/fishing/PointerWalk.h"
#include "tests/quests/QuestsWindowScene.h"

using namespace queststest;
using namespace playertest;

namespace {

// Cast, hook, pull and close the card (and the journal a first catch opens) from the shore.
void LandAFish(TestEngine& engine) {
    auto& fishing = Find<FishingModel>();
    // These two are written by the subscriptions below. The bag is declared after them, so it is
    // destroyed first and no event can write to a variable that is gone.
    bool biting = false;
    float tension = 0.5f;
    Subscriptions bag;
    bag.Add(fishing.OnBiting, [&](bool value) { biting = value; });
    bag.Add(fishing.OnTension, [&](float value) { tension = value; });
    Tap(CentreOf<FishingInitView>());
    // The state becomes biting once the line is out, before a fish has bitten. The bite itself
    // arrives through OnBiting, hence a second wait, with 60 * 35 = 2100 steps against 600 for the
    // cast.
    ASSERT_TRUE(engine.StepUntil([&] { return fishing.state() == FishingState::biting; }, 600)) << "no cast";
    ASSERT_TRUE(engine.StepUntil([&] { return biting; }, 60 * 35)) << "no bite";
    Tap(EventSystem::ScreenCenterOf(Shown<FishingBitingView>()->GetGameObject()));
    ASSERT_EQ(fishing.state(), FishingState::pulling);
    HoldThePullAroundTheMiddle(engine, tension);
    ASSERT_EQ(fishing.state(), FishingState::reciveFish) << "the pull was not won";
    ASSERT_TRUE(engine.StepUntil([] { return Shown<FishInfoView>() != nullptr; }, 300));
    engine.Step(30);
    TapChild(*Shown<FishInfoView>(), "Window/ContinueButton");
    // The journal opens only for a first catch, so the loop closes it if it appears and otherwise
    // just steps until fishing has ended, for at most 600 steps.
    for (int i = 0; i < 600 && fishing.state() != FishingState::none; ++i) {
        if (FishJournalView* journal = Shown<FishJournalView>()) TapChild(*journal, "Window/CloseButton");
        engine.Step(1);
    }
    ASSERT_EQ(fishing.state(), FishingState::none);
}

// Totals of the four things a first lootbox can pay. Baits are one sum over all kinds, so a bait
// of the wrong kind would not be noticed.
struct Wealth {
    int coins, pearls, rodCards, baits;
    static Wealth Now() {
        // The values fill the members by position, so this order has to match the declaration
        // above.
        return {Find<CoinsModel>().Coins(), Find<PearlsModel>().Pearls(), Find<FishingRodsModel>().RodCards(),
                ItemsIn(Find<InventoryBitesModel>())};
    }
};

}  // namespace

TEST(QuestsPlay, TheQuestsFishCaughtMakesItTakeableAndTakingItPlaysTheLootboxThatPays) {
    TestEngine engine;
    queststest::LoadGameScene(engine);
    // Holding the pointer keeps the old quest alive after it is replaced, so the comparison
    // further down cannot be fooled by a new quest placed at the same address.
    const QuestPtr fishQuest = QuestOfType(QuestType::CatchFish);
    ASSERT_NE(fishQuest, nullptr);
    ASSERT_FALSE(fishQuest->canTakeReward());
    // The sea gives the quest's fish; everything after this is input.
    Find<GivingFishModel>().SetPredefinedFish(
        Find<ItemDbModel>().GetFishData(static_cast<FishID>(fishQuest->Data()->ID())));

    std::string where;
    ASSERT_TRUE(WalkThrough(engine, {{24, 30}, {21, 30}}, where)) << where;
    // The two waypoints only lead near the shore; the last stretch is walked until something stops
    // the player, so no exact end point is needed.
    WalkUntilStopped(engine, {-1, 0});
    ASSERT_TRUE(engine.StepUntil([] { return Find<FishingButtonViewModel>().Show() && Shown<FishingInitView>(); }, 240))
        << "no cast button on the camp's shore";
    engine.Step(60);
    LandAFish(engine);
    // An ASSERT inside LandAFish returns from that helper alone. Without this check the test would
    // go on with no fish caught.
    if (HasFatalFailure()) return;

    EXPECT_TRUE(fishQuest->canTakeReward()) << "one catch of its fish";
    QuestsButtonView* button = Shown<QuestsButtonView>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Highlight()->ActiveSelf()) << "the button calls for the waiting reward";
    TapChild(*button, "Button");
    engine.Step(2);
    QuestsView* window = Window();
    ASSERT_NE(window, nullptr);
    QuestEntryView* entry = EntryOf(*window, QuestType::CatchFish);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->CompleteButton()->Interactable());

    RewardList paid;
    Subscriptions bag;
    // Subscribed before the tap, because the rewards are announced while the quest's reward is
    // being taken. The list is kept to work out what the lootbox has to pay.
    bag.Add(Find<RewardsModel>().OnReciveReward, [&](const RewardList& rewards, TierType) { paid = rewards; });
    Tap(EventSystem::ScreenCenterOf(entry->CompleteButton()->GetGameObject()));
    engine.Step(2);
    ASSERT_FALSE(paid.empty()) << "taking the quest's reward draws a lootbox";
    EXPECT_NE(QuestOfType(QuestType::CatchFish), fishQuest) << "a new fish quest took the slot";
    // The new quest starts without a reward to take, so the button goes dark as soon as the old
    // one is taken.
    EXPECT_FALSE(button->Highlight()->ActiveSelf());

    ASSERT_TRUE(engine.StepUntil([] { return Shown<LootBoxView>() != nullptr; }, 120)) << "the lootbox plays";
    LootBoxView* lootbox = Shown<LootBoxView>();
    engine.Step(60);
    TapChild(*lootbox, "Chest");
    engine.Step(30);
    ASSERT_TRUE(Active(lootbox->StopButton()));
    TapChild(*lootbox, "Stop");
    // Take-all becomes active only some time after the stop, so the test waits for it, up to 300
    // steps, before tapping.
    ASSERT_TRUE(engine.StepUntil([&] { return Active(lootbox->TakeAllButton()); }, 300));
    // Counted just before take-all, when the drawn rewards must not have been paid yet. Had they
    // been paid already, adding them again below would make the expected totals too high.
    Wealth expected = Wealth::Now();
    for (const RewardPtr& reward : paid) {
        // The saved form gives type and count in the same way for each kind of reward. Counts are
        // added up, so coin rewards of 50 and 20 raise the expected coins by 70.
        const auto saved = RewardFactory::GetRewardSavebleData(*reward);
        ASSERT_TRUE(saved);
        switch (saved->rewardType) {
            case RewardType::Coins: expected.coins += saved->count; break;
            case RewardType::Pearls: expected.pearls += saved->count; break;
            case RewardType::RodCards: expected.rodCards += saved->count; break;
            case RewardType::Bait: expected.baits += saved->count; break;
            // A kind that Wealth does not count ends the test here, as its payment would otherwise
            // go unchecked.
            default: FAIL() << "a first lootbox pays coins, pearls, rod cards or baits";
        }
    }
    TapChild(*lootbox, "TakeAll");
    engine.Step(2);
    const Wealth now = Wealth::Now();
    EXPECT_EQ(now.coins, expected.coins);
    EXPECT_EQ(now.pearls, expected.pearls);
    EXPECT_EQ(now.rodCards, expected.rodCards);
    EXPECT_EQ(now.baits, expected.baits);
    // The pending reward has to be cleared by taking it, or it would still be waiting to be paid
    // again.
    EXPECT_FALSE(Find<RewardsModel>().HasReward());
}
