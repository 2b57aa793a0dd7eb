// A first start with an empty save folder, then a second start over what it wrote.
#include <gtest/gtest.h>

#include <filesystem>


#include "inventory/items/FishSavableData.h"
#include "inventory/items/ToolSavableData.h"
#include "tests/inventory/EconomyScene.h"

using namespace economy_test;

namespace {
int SaveFiles(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}
}  // namespace

TEST(FirstStart, OpensStartCellsGivesFullHookAndGrantsCoins) {
    TestEngine engine;
    LoadEconomyScene();
    auto& fish = Model<InventoryModel>();
    auto& baits = Model<InventoryBitesModel>();
    auto& tools = Model<InventoryToolsModel>();
    auto& coins = Model<CoinsModel>();

    EXPECT_EQ(fish.ItemsContainer().CellsCount(), fish.GetOpenCellsConfig().startCellsCount);
    EXPECT_GT(fish.ItemsContainer().CellsCount(), 0);
    EXPECT_EQ(fish.ItemsContainer().GetEmptyCellsCount(), fish.ItemsContainer().CellsCount());
    EXPECT_EQ(baits.ItemsContainer().CellsCount(), baits.GetOpenCellsConfig().startCellsCount);
    EXPECT_EQ(baits.SelectedCellID(), -1);

    auto hook = MineToolsModel::GetToolData(tools.ItemsContainer().FindCellAt(0)->Item());
    ASSERT_TRUE(hook.first);
    EXPECT_EQ(hook.first->toolID(), ToolID::tool_hook);
    EXPECT_FLOAT_EQ(hook.second->Durability(), hook.first->FullDurability());
    EXPECT_GT(hook.first->FullDurability(), 0);

    EXPECT_EQ(coins.Coins(), CoinsModel::k_defaultCoinsCount);
    EXPECT_FALSE(coins.IsFirstStart());
    // The coins are written at once, before any autosave.
    engine.WaitForSaves();
    EXPECT_TRUE(std::filesystem::exists(engine.DataDir() / coins.GetData().UUID()));
}

TEST(FirstStart, EveryRecordRoundTripsThroughItsSaveFile) {
    TestEngine engine;
    LoadEconomyScene();
    {
        auto& fish = Model<InventoryModel>();
        auto& baits = Model<InventoryBitesModel>();
        auto& stats = Model<BaitsStatisticModel>();
        auto& coins = Model<CoinsModel>();
        auto& pearls = Model<PearlsModel>();
        auto& language = Model<LocalizationModel>();
        auto& db = Model<ItemDbModel>();

        auto caught = std::make_shared<InventoryItem>(db.GetFishData(FishID::Fish3));
        FishSavableData(caught).SetWeight(812.5f);
        int left = 0;
        ASSERT_TRUE(fish.TryAddFish(*caught, left));
        ASSERT_TRUE(baits.TryAddBite(BaitID::bugs_1, 7, left));
        baits.SetSelectedCellID(0);
        stats.RegisterBaitAddedToInventory(BaitID::bugs_1, 7);
        fish.ItemsContainer().AddCell();
        coins.AddCoins(40, AddCoinsType::SellFish);
        pearls.AddPearls(3, AddPearlsType::StorePurchase);
        language.SetLanguage(LocalizationLanguageID::Korean);
        ToolSavableData(Model<InventoryToolsModel>().ItemsContainer().FindCellAt(0)->Item()).SetDurability(42.5f);
        Model<StorageModel>().SaveAll();
        engine.WaitForSaves();
    }
    const int files = SaveFiles(engine.DataDir());
    EXPECT_GE(files, 8);

    // The next start reads everything back over the scene's first-start content.
    LoadEconomyScene("EconomySceneAgain");
    auto& fish = Model<InventoryModel>();
    const InventoryItemPtr loaded = fish.ItemsContainer().FindCellAt(0)->Item();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->itemData());
    EXPECT_EQ(loaded->ID(), "3");
    EXPECT_FLOAT_EQ(FishSavableData(loaded).Weight(), 812.5f);
    EXPECT_EQ(fish.ItemsContainer().CellsCount(), fish.GetOpenCellsConfig().startCellsCount + 1);
    auto& baits = Model<InventoryBitesModel>();
    EXPECT_EQ(baits.ItemsContainer().GetItemCount("5"), 7);
    EXPECT_EQ(baits.SelectedCellID(), 0);
    EXPECT_EQ(Model<BaitsStatisticModel>().AddedToInventoryCount(), 7);
    EXPECT_EQ(Model<CoinsModel>().Coins(), CoinsModel::k_defaultCoinsCount + 40);
    EXPECT_EQ(Model<PearlsModel>().Pearls(), 13);
    EXPECT_EQ(Model<LocalizationModel>().LanguageIDCurrent(), LocalizationLanguageID::Korean);
    EXPECT_FLOAT_EQ(
        ToolSavableData(Model<InventoryToolsModel>().ItemsContainer().FindCellAt(0)->Item()).Durability(), 42.5f);
    engine.WaitForSaves();
    EXPECT_EQ(SaveFiles(engine.DataDir()), files);
}
