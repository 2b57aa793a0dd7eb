// A first start with an empty save folder, then a second start over what it wrote.
#include <gtest/gtest.h>

#include <filesystem>


#include "inventory/items/FishSavableData.h"
#include "inventory/items/ToolSavableData.h"
#include "quests/QuestModel.h"
#include "quests/QuestsCompletionModel.h"
#include "tests/inventory/EconomyScene.h"

using namespace economy_test;

namespace {
// The economy with the quests' records beside it, as the game's core places them.
void LoadEconomyAndQuests(const std::string& name) {
    // The quest records sit in the same scene as the storage, so one SaveAll covers them together
    // with the economy. The caller gives each start its own scene name.
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Storage", "components": [ { "type": "StorageModel" },
          { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Storage" } } ] } ] },
        { "template": "EconomyModels" }, { "template": "QuestsModels" } ] })");
    SceneManager::RegisterScene(name, std::move(scene));
    SceneManager::LoadScene(name);
}

// Every queued save on disk; many records on a loaded machine may take a while.
constexpr std::chrono::seconds SavesBound{30};

// Counts the entries directly inside the folder, without going into subfolders. Call it only after
// waiting for saves, or files still queued are missed.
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
    // Without this, a config of zero cells would let the comparisons around it pass on an empty
    // container.
    EXPECT_GT(fish.ItemsContainer().CellsCount(), 0);
    EXPECT_EQ(fish.ItemsContainer().GetEmptyCellsCount(), fish.ItemsContainer().CellsCount());
    EXPECT_EQ(baits.ItemsContainer().CellsCount(), baits.GetOpenCellsConfig().startCellsCount);
    // -1 stands for no bait cell selected; cells count from 0.
    EXPECT_EQ(baits.SelectedCellID(), -1);

    // The pair holds the tool's fixed data first and the item's own saved state second, so the
    // hook's current durability can be compared with its full one.
    auto hook = MineToolsModel::GetToolData(tools.ItemsContainer().FindCellAt(0)->Item());
    ASSERT_TRUE(hook.first);
    EXPECT_EQ(hook.first->toolID(), ToolID::tool_hook);
    EXPECT_FLOAT_EQ(hook.second->Durability(), hook.first->FullDurability());
    // Keeps the check above from passing as 0 equal to 0.
    EXPECT_GT(hook.first->FullDurability(), 0);

    EXPECT_EQ(coins.Coins(), CoinsModel::k_defaultCoinsCount);
    EXPECT_FALSE(coins.IsFirstStart());
    // The coins are written at once, before any autosave.
    engine.WaitForSaves();
    EXPECT_TRUE(std::filesystem::exists(engine.DataDir() / coins.GetData().UUID()));
}

// Gives the records values that differ from their first-start content, saves, loads a second scene
// in the same engine and compares. A value equal to the default would prove nothing, so new checks
// need a distinct one.
TEST(FirstStart, EveryRecordRoundTripsThroughItsSaveFile) {
    TestEngine engine;
    // The block below ends the life of the references to this scene's models before the second
    // scene is loaded.
    LoadEconomyAndQuests("EconomyScene");
    {
        auto& fish = Model<InventoryModel>();
        auto& baits = Model<InventoryBitesModel>();
        auto& stats = Model<BaitsStatisticModel>();
        auto& coins = Model<CoinsModel>();
        auto& pearls = Model<PearlsModel>();
        auto& language = Model<LocalizationModel>();
        auto& db = Model<ItemDbModel>();

        auto caught = std::make_shared<InventoryItem>(db.GetFishData(FishID::Fish3));
        // The wrapper writes the weight into the item it is given, so the item must carry it
        // before TryAddFish takes it.
        FishSavableData(caught).SetWeight(812.5f);
        int left = 0;
        ASSERT_TRUE(fish.TryAddFish(*caught, left));
        ASSERT_TRUE(baits.TryAddBite(BaitID::bugs_1, 7, left));
        baits.SetSelectedCellID(0);
        stats.RegisterBaitAddedToInventory(BaitID::bugs_1, 7);
        // One cell more than the config opens, so a load that rebuilt the container from the
        // config would be noticed.
        fish.ItemsContainer().AddCell();
        coins.AddCoins(40, AddCoinsType::SellFish);
        pearls.AddPearls(3, AddPearlsType::StorePurchase);
        language.SetLanguage(LocalizationLanguageID::Korean);
        // Wears the hook down from full durability; a first-start hook given again would hide this
        // 42.5.
        ToolSavableData(Model<InventoryToolsModel>().ItemsContainer().FindCellAt(0)->Item()).SetDurability(42.5f);
        auto entry = std::make_shared<QuestProgressData>(TierType::tier3, QuestType::CatchFish);
        entry->SetID(2);
        entry->SetProgress(4);
        Model<QuestModel>().AddActiveQuest(entry);
        auto& completion = Model<QuestsCompletionModel>();
        // The argument picks which counter goes up and is not the amount: after this call the
        // counter for 2 reads 1.
        completion.IncrementCompleated_CatchFish(2);
        completion.IncrementCompleated_ReceiveBait(5);
        completion.IncrementCompleated_CollectGold();
        // Two here and three below, so counters swapped in the file would not go unnoticed.
        for (int i = 0; i < 2; ++i) completion.IncrementCompleated_ReceiveRodCards();
        for (int i = 0; i < 3; ++i) completion.IncrementCompleated_OpenLocation();
        // Coins write themselves on change, but values set straight on an item, such as the
        // durability, need this. It only queues the files, hence the longer wait after it.
        Model<StorageModel>().SaveAll();
        engine.WaitForSaves(SavesBound);
    }
    // Remembered for the last check, which compares the folder after the second start.
    const int files = SaveFiles(engine.DataDir());
    EXPECT_GE(files, 14);

    // The next start reads everything back over the scene's first-start content.
    LoadEconomyAndQuests("EconomySceneAgain");
    auto& fish = Model<InventoryModel>();
    // The fish went into an empty inventory, so it is expected in the first cell.
    const InventoryItemPtr loaded = fish.ItemsContainer().FindCellAt(0)->Item();
    ASSERT_TRUE(loaded);
    // The item must be joined to its fish data again, not just carry its ID.
    ASSERT_TRUE(loaded->itemData());
    EXPECT_EQ(loaded->ID(), "3");
    EXPECT_FLOAT_EQ(FishSavableData(loaded).Weight(), 812.5f);
    EXPECT_EQ(fish.ItemsContainer().CellsCount(), fish.GetOpenCellsConfig().startCellsCount + 1);
    auto& baits = Model<InventoryBitesModel>();
    // "5" is the item ID of the bait added above as bugs_1; the container looks items up by ID
    // text.
    EXPECT_EQ(baits.ItemsContainer().GetItemCount("5"), 7);
    EXPECT_EQ(baits.SelectedCellID(), 0);
    EXPECT_EQ(Model<BaitsStatisticModel>().AddedToInventoryCount(), 7);
    EXPECT_EQ(Model<CoinsModel>().Coins(), CoinsModel::k_defaultCoinsCount + 40);
    // The scene's 10 pearls plus the 3 added.
    EXPECT_EQ(Model<PearlsModel>().Pearls(), 13);
    EXPECT_EQ(Model<LocalizationModel>().LanguageIDCurrent(), LocalizationLanguageID::Korean);
    EXPECT_FLOAT_EQ(
        ToolSavableData(Model<InventoryToolsModel>().ItemsContainer().FindCellAt(0)->Item()).Durability(), 42.5f);
    auto& quests = Model<QuestModel>().GetData().activeQuests;
    // Stops the test here if the list is empty, since the lines below index its first entry.
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0]->GetQuestType(), QuestType::CatchFish);
    EXPECT_EQ(quests[0]->Tier(), TierType::tier3);
    EXPECT_EQ(quests[0]->ID(), 2);
    EXPECT_EQ(quests[0]->Progress(), 4);
    auto& completion = Model<QuestsCompletionModel>();
    EXPECT_EQ(completion.GetCompleated_CatchFish(2), 1);
    EXPECT_EQ(completion.GetCompleated_ReceiveBait(5), 1);
    EXPECT_EQ(completion.GetCompleated_CollectGold(), 1);
    EXPECT_EQ(completion.GetCompleated_ReceiveRodCards(), 2);
    EXPECT_EQ(completion.GetCompleated_OpenLocation(), 3);
    // Waits for whatever the second start queued, so that a file it adds is counted.
    engine.WaitForSaves(SavesBound);
    // The same number of files means the second start wrote over the records it read; a record
    // given a new uuid would leave an extra file.
    EXPECT_EQ(SaveFiles(engine.DataDir()), files);
}
