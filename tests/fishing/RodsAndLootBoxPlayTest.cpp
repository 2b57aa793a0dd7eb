// The rods panel and the lootbox window played by pointer input alone in the game's scene:
// the panel tapped open, the rod upgraded for coins and then for pearls with a held press,
// and a lootbox opened, its roulette stopped and its prizes taken.
#include <gtest/gtest.h>

#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/lootbox/LootBoxView.h"
#include "inventory/lootbox/LootBoxViewModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/rods/RodsView.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"

using namespace playertest;

TEST(RodsAndLootBoxPlay, ThePlayerUpgradesTheRodForCoinsAndForPearlsByMouse) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& rod = Find<FishingRodsModel>();
    ASSERT_EQ(rod.RodLevel(), 1);
    Find<CoinsModel>().SetCoins(rod.UpgradePrice() + 5);
    Find<PearlsModel>().SetPearls(100);
    rod.AddRodCrads(rod.CardsToUpgrade());
    RodsView* view = Shown<RodsView>();
    ASSERT_NE(view, nullptr) << "the rods panel is on the HUD";

    // With the cards in, the coins button is out already; a tap shows the pearls one too.
    TapChild(*view, "UpgradeCoins");
    engine.Step(1);
    EXPECT_EQ(rod.RodLevel(), 2);
    EXPECT_EQ(Find<CoinsModel>().Coins(), 5);

    TapChild(*view, "Panel");
    engine.Step(1);
    Transform* pearls = view->GetTransform().Find("UpgradePearls");
    ASSERT_TRUE(pearls && pearls->GetGameObject().ActiveInHierarchy());
    const int price = rod.PearlsUpgradePrice();
    const Vector2 at = EventSystem::ScreenCenterOf(pearls->GetGameObject());
    EventSystem::Down(at);
    engine.Step(70);
    EventSystem::Up(at);
    EXPECT_EQ(rod.RodLevel(), 3);
    EXPECT_EQ(Find<PearlsModel>().Pearls(), 100 - price);
}

TEST(RodsAndLootBoxPlay, ThePlayerOpensALootboxStopsTheRouletteAndTakesThePrizes) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& rewards = Find<RewardsModel>();
    rewards.SetPredefinedReward({rewards.GetRewardFactory().Get(RewardType::Coins, 40, 0),
                                 rewards.GetRewardFactory().Get(RewardType::Pearls, 3, 0)});
    const int coins = Find<CoinsModel>().Coins();
    const int pearls = Find<PearlsModel>().Pearls();
    rewards.ReciveReward(TierType::tier2);
    engine.Step(2);
    LootBoxView* view = Shown<LootBoxView>();
    ASSERT_NE(view, nullptr);
    engine.Step(60);
    TapChild(*view, "Chest");
    engine.Step(20);
    ASSERT_TRUE(view->StopButton()->GetGameObject().ActiveInHierarchy());
    engine.Step(10);
    TapChild(*view, "Stop");
    engine.Step(1);
    ASSERT_TRUE(view->TakeAllButton()->GetGameObject().ActiveInHierarchy());
    TapChild(*view, "TakeAll");
    engine.Step(2);
    EXPECT_EQ(Find<CoinsModel>().Coins(), coins + 40);
    EXPECT_EQ(Find<PearlsModel>().Pearls(), pearls + 3);
    EXPECT_FALSE(Find<LootBoxViewModel>().Show());
    EXPECT_EQ(Shown<LootBoxView>(), nullptr);
}
