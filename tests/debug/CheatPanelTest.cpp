// The cheat panel's commands, each tapped as a developer taps it, and what each leaves in its
// model; the bait and reward selectors; the full restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/storage/StorageModel.h"
#include "debug/panel/DebugViewModel.h"
#include "engine/app/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/debug/DebugPanelScene.h"
#include "world/islands/IslandResourcesModel.h"

using namespace game;
using debugtest::DebugPanelScene;
using playertest::Find;
using playertest::ItemsIn;

namespace {

// Each call makes a separate item from the data of Fish3. A caller that only dereferences the
// result must finish with it in the same expression, as the pointer is a temporary there.
InventoryItemPtr AFish() { return std::make_shared<InventoryItem>(Find<ItemDbModel>().GetFishData(FishID::Fish3)); }

}  // namespace

TEST(CheatPanel, EachButtonChangesItsModel) {
    // One row of the table below. All rows run in order on the same open panel, so before must set
    // up whatever its check relies on and not count on what earlier buttons left.
    struct Case {
        const char* button;
        std::function<void()> before;  // the state the command meets
        std::function<void()> check;   // what it must leave
    };
    // Declared ahead of the table because two of its checks capture them by reference; the
    // subscriptions further down raise them.
    int respawns = 0, despawns = 0;
    // The lambdas look their models up only when run, so the table can be built before the scene
    // exists. Adding gives 500 (7 coins become 507, 3 pearls 503), while removing takes
    // everything: 700 coins go to 0, not to 200.
    const Case cases[] = {
        {"Panel/AddCoins", [] { Find<CoinsModel>().SetCoins(7); }, [] { EXPECT_EQ(Find<CoinsModel>().Coins(), 507); }},
        {"Panel/RemoveCoins", [] { Find<CoinsModel>().SetCoins(700); }, [] { EXPECT_EQ(Find<CoinsModel>().Coins(), 0); }},
        {"Panel/AddPearls", [] { Find<PearlsModel>().SetPearls(3); }, [] { EXPECT_EQ(Find<PearlsModel>().Pearls(), 503); }},
        {"Panel/RemovePearls", [] { Find<PearlsModel>().SetPearls(90); }, [] { EXPECT_EQ(Find<PearlsModel>().Pearls(), 0); }},
        // Level 5 asks for 10 cards: 10 + 4 come.
        {"Panel/AddRodCards",
         [] {
             Find<FishingRodsModel>().SetRodLevel(5);
             // Starting from 1 card shows that the 14 are added to the stock and do not replace
             // it: 1 + 14 = 15.
             Find<FishingRodsModel>().SetRodCards(1);
         },
         [] { EXPECT_EQ(Find<FishingRodsModel>().RodCards(), 15); }},
        {"Panel/RemoveRodCards", [] { Find<FishingRodsModel>().SetRodCards(9); },
         [] { EXPECT_EQ(Find<FishingRodsModel>().RodCards(), 0); }},
        // No card check: one card short of level 2's 4 still upgrades, and the cards stop at 0.
        {"Panel/UpgradeRod",
         [] {
             Find<FishingRodsModel>().SetRodLevel(2);
             Find<FishingRodsModel>().SetRodCards(3);
         },
         [] {
             EXPECT_EQ(Find<FishingRodsModel>().RodLevel(), 3);
             EXPECT_EQ(Find<FishingRodsModel>().RodCards(), 0);
         }},
        {"Panel/ResetRod",
         [] {
             // All three values start away from what a full wipe would leave, so the check can
             // tell that only the level returns to 1 while cards and experience stay.
             Find<FishingRodsModel>().SetRodLevel(6);
             Find<FishingRodsModel>().SetRodExpirience(1);
             Find<FishingRodsModel>().SetRodCards(5);
         },
         [] {
             EXPECT_EQ(Find<FishingRodsModel>().RodLevel(), 1);
             EXPECT_EQ(Find<FishingRodsModel>().RodCards(), 5);
             EXPECT_EQ(Find<FishingRodsModel>().RodExpirience(), 1);
         }},
        {"Panel/RemoveBaits",
         [] {
             int left = 0;
             Find<InventoryBitesModel>().TryAddBite(BaitID::worms_1, 3, left);
             // Without an item in the bag the check for 0 would pass even if the button did
             // nothing. A failed ASSERT leaves only this lambda, so the loop still goes on to tap
             // and check.
             ASSERT_GT(ItemsIn(Find<InventoryBitesModel>()), 0);
         },
         [] {
             EXPECT_EQ(ItemsIn(Find<InventoryBitesModel>()), 0);
             EXPECT_GT(Find<InventoryBitesModel>().ItemsContainer().CellsCount(), 0);  // the cells stay
         }},
        {"Panel/RemoveFishes",
         [] {
             int left = 0;
             // The container reports through left how many did not fit; the assertion below makes
             // sure something did.
             Find<InventoryModel>().ItemsContainer().TryAddItem(*AFish(), left);
             ASSERT_GT(ItemsIn(Find<InventoryModel>()), 0);
         },
         [] { EXPECT_EQ(ItemsIn(Find<InventoryModel>()), 0); }},
        {"Panel/RespawnAll", [] {}, [&] { EXPECT_EQ(respawns, 1); }},
        {"Panel/DespawnAll", [] {}, [&] { EXPECT_EQ(despawns, 1); }},
        // The panel's skip completes the tutorial and leaves its step where it was.
        {"Panel/SkipTutorial", [] { Find<TutorialModel>().SetStep(2); },
         [] {
             EXPECT_TRUE(Find<TutorialModel>().IsComplete());
             EXPECT_FALSE(Find<TutorialModel>().IsActive());
             EXPECT_EQ(Find<TutorialModel>().Step(), 2);
         }},
    };
    DebugPanelScene scene;
    // Declared after the scene and therefore destroyed before it, so the subscriptions end while
    // the models still exist.
    Subscriptions bag;
    bag.Add(Find<IslandResourcesModel>().OnRespawnAll, [&] { ++respawns; });
    bag.Add(Find<IslandResourcesModel>().OnDespawnAll, [&] { ++despawns; });
    scene.OpenPanel();
    for (const Case& c : cases) {
        // Names the button in each failure message, which matters because one loop body serves
        // every row.
        SCOPED_TRACE(c.button);
        c.before();
        scene.TapPanel(c.button);
        c.check();
    }
}

TEST(CheatPanel, RodCardsAtTheLastLevelAddNone) {
    DebugPanelScene scene;
    auto& rods = Find<FishingRodsModel>();
    // At the last level there is no next upgrade to take a card price from, so the button adds
    // nothing, not even the 4 extra cards: 2 stays 2.
    rods.SetRodLevel(rods.RodMaxLevel());
    rods.SetRodCards(2);
    scene.OpenPanel();
    scene.TapPanel("Panel/AddRodCards");
    EXPECT_EQ(rods.RodCards(), 2);
}

TEST(CheatPanel, EveryCommandIsSavedAtOnce) {
    DebugPanelScene scene;
    scene.OpenPanel();
    scene.TapPanel("Panel/AddCoins");
    scene.TapPanel("Panel/UpgradeRod");
    // The values are noted before the relaunch and compared with freshly looked-up models after
    // it. The test itself asks for no save, so the commands must have stored them.
    const int coins = Find<CoinsModel>().Coins();
    const int level = Find<FishingRodsModel>().RodLevel();
    playertest::Relaunch(scene.engine);
    EXPECT_EQ(Find<CoinsModel>().Coins(), coins);
    EXPECT_EQ(Find<FishingRodsModel>().RodLevel(), level);
}

TEST(CheatPanel, TheBaitSelectorOffersEveryBaitAndAddsTenOrWhatFits) {
    DebugPanelScene scene;
    DebugView& panel = scene.OpenPanel();
    EXPECT_FALSE(panel.ShowSelector());
    scene.TapPanel("Panel/AddBait");
    ASSERT_TRUE(panel.ShowSelector());
    const auto& baits = Find<ItemDbModel>().GetBaitDataBase().Datas();
    const std::vector<CellView*> cells = panel.SelectorCells();
    // The cells have to match the database in number and order, since the tap further down picks
    // the last cell to get the last bait.
    ASSERT_EQ(cells.size(), baits.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->CountText()->GetText(), "10") << i;
        EXPECT_EQ(cells[i]->Icon()->SpriteName(), baits[i]->Icon()) << i;
    }

    // Room for 4 of the last bait only: every cell full but one, 4 short of a full stack.
    auto& bites = Find<InventoryBitesModel>();
    const auto& chosen = baits.back();
    // The prepared cell holds 4 less than a full stack, so the stack must be larger than 4 for any
    // of the bait to be there.
    ASSERT_GT(chosen->stackSize, 4);
    auto& container = bites.ItemsContainer();
    container.ClearCells();
    // Full stacks of the first bait leave no free cell and no room to merge the chosen bait. The
    // last cell is then replaced by the only stack that can grow.
    for (const auto& cell : container.Cells())
        cell->SetItem(std::make_shared<InventoryItem>(baits.front(), baits.front()->stackSize));
    container.Cells().back()->SetItem(std::make_shared<InventoryItem>(chosen, chosen->stackSize - 4));
    const int before = container.GetItemCount(chosen->ID());

    playertest::Tap(EventSystem::ScreenCenterOf(cells.back()->GetGameObject()));
    scene.engine.Step(1);
    // Ten are offered and four fit. With a stack size of 20, for example, the cell would go from
    // 16 to 20 and the other six would not be added.
    EXPECT_EQ(container.GetItemCount(chosen->ID()), before + 4);
    EXPECT_FALSE(panel.ShowSelector());
}

TEST(CheatPanel, TheRewardSelectorOffersTheFourTiersAndGivesTheChosenOne) {
    DebugPanelScene scene;
    DebugView& panel = scene.OpenPanel();
    // Filled twice: the second filling replaces the first cells, it does not add to them.
    scene.TapPanel("Panel/ReciverReward");
    scene.TapPanel("Panel/Selector/CloseSelector");
    EXPECT_FALSE(panel.ShowSelector());
    scene.TapPanel("Panel/ReciverReward");
    ASSERT_TRUE(panel.ShowSelector());
    const std::vector<CellView*> cells = panel.SelectorCells();
    ASSERT_EQ(cells.size(), 4u);
    auto& items = Find<ItemDbModel>();
    // The order here is the order the cells are expected in, so index i pairs each cell with its
    // tier's loot box icon.
    const TierType tiers[] = {TierType::tier1, TierType::tier2, TierType::tier3, TierType::tier4};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i]->CountText()->GetText(), "10") << i;
        EXPECT_EQ(cells[i]->Icon()->SpriteName(), items.GetLootBoxIcon(tiers[i])->Icon()) << i;
    }
    // Destroyed objects remain children of the holder until the frame ends, so counting before
    // this step could still include the first filling.
    scene.engine.Step(1);  // the first filling's cells are gone at the end of the frame
    EXPECT_EQ(panel.selectorContentHolder->ChildCount(), 4);

    std::vector<TierType> given;
    Subscriptions bag;
    bag.Add(Find<RewardsModel>().OnReciveReward, [&](const RewardList&, TierType tier) { given.push_back(tier); });
    // Index 2 is the third cell, which stands for tier3.
    playertest::Tap(EventSystem::ScreenCenterOf(cells[2]->GetGameObject()));
    scene.engine.Step(1);
    // Comparing the whole list also proves that one tap gives one reward, not several.
    EXPECT_EQ(given, std::vector<TierType>{TierType::tier3});
    EXPECT_FALSE(panel.ShowSelector());
}

TEST(CheatPanel, TheFullRestartDeletesEverySaveAndLoadsTheSceneOnce) {
    DebugPanelScene scene;
    // Moves the saved coins away from the starting amount, so a restart that read the old save
    // back would not end at the default.
    Find<CoinsModel>().AddCoins(1234, AddCoinsType::Undefined);
    Find<StorageModel>().SaveAll();
    scene.engine.WaitForSaves();
    // Waits for pending saves first, so a file still being written cannot upset the count. Only
    // regular files directly in the data folder count; subfolders are not entered.
    const auto files = [&] {
        scene.engine.WaitForSaves();
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(scene.engine.DataDir()))
            count += entry.is_regular_file();
        return count;
    };
    // There must be saves on disk before the restart, or the test would begin from an already
    // empty folder.
    ASSERT_GT(files(), 0);
    scene.OpenPanel();
    int loads = 0;
    Subscriptions bag;
    // Subscribed after the scene's own start, so that load is not counted; loads of scenes with
    // other names add 0.
    bag.Add(SceneManager::SceneLoaded(), [&](Scene* loaded, LoadSceneMode) { loads += loaded->Name() == "GameScene"; });
    scene.TapPanel("Panel/GameRestart");
    // Several frames give the load time to finish and would also let a second one show up in the
    // count.
    scene.engine.Step(5);
    EXPECT_EQ(loads, 1);
    // The new scene starts from the first start's coins; nothing of the panel stays open.
    EXPECT_EQ(Find<CoinsModel>().Coins(), CoinsModel::k_defaultCoinsCount);
    EXPECT_FALSE(Find<DebugViewModel>().Show());
    EXPECT_EQ(scene.Panel(), nullptr);
}
