/*
 * Runs the inventory models for fish, baits, tools and boosters in a loaded economy scene and
 * checks what they hold, announce and refuse. A test that needs saved content writes a JSON file
 * named after a model's uuid into the engine's data directory and only then loads the scene,
 * because the models read their saves during the load. Other tests start from the scene's first
 * content and fill the containers through the models, listening to their events. The two
 * controller tests build the controller by hand, assign its models, enable it, and show that it
 * stops passing things on once disabled.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/app/Log.h"

#include "fishing/GivingFishController.h"
#include "inventory/baits/BaitsStatisticController.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/items/ToolSavableData.h"
#include "tests/inventory/EconomyScene.h"
#include "tests/support/ExpectErrors.h"

using namespace economy_test;

namespace {

void WriteSave(const TestEngine& engine, const std::string& uuid, const std::string& text) {
    std::ofstream(engine.DataDir() / uuid) << text;
}

// Builds the inside of a JSON array, without the brackets: for 2 it gives
// {"_item":null},{"_item":null}. The comma goes before the cells after the first, so none trails.
std::string CellsOf(int count, const std::string& item = "null") {
    std::string cells;
    for (int i = 0; i < count; ++i) cells += std::string(i ? "," : "") + "{\"_item\":" + item + "}";
    return cells;
}

}  // namespace

TEST(InventoryBitesModel, ASaveWithMoreCellsThanTheStartKeepsThem) {
    TestEngine engine;
    WriteSave(engine, "6d2a9f13-8b4e-4c71-a5d6-1e0f9c8b7a03",
              R"({"_uuid":"6d2a9f13-8b4e-4c71-a5d6-1e0f9c8b7a03","ItemsContainer":{"cells":[)" + CellsOf(6) + "]}}");
    LoadEconomyScene();
    auto& baits = Model<InventoryBitesModel>();
    // The test proves something only if the save holds more cells than a new game opens.
    ASSERT_LT(baits.GetOpenCellsConfig().startCellsCount, 6);
    EXPECT_EQ(baits.ItemsContainer().CellsCount(), 6);
    EXPECT_EQ(Model<InventoryModel>().ItemsContainer().CellsCount(),
              Model<InventoryModel>().GetOpenCellsConfig().startCellsCount);
}

TEST(InventoryBitesModel, ASaveWithMoreCellsThanTheMaximumIsClampedAndAHugeOneRefused) {
    struct Case {
        int cells;
        int expected;  // -1: the configured maximum
    };
    // 20 cells lie above the configured maximum and are cut down to it. 5000 lie above the limit
    // of 1000 for a save: that content is refused whole and the model opens with its start cells.
    const Case cases[] = {{20, -1}, {5000, 0}};
    for (const auto& c : cases) {
        TestEngine engine;
        WriteSave(engine, "6d2a9f13-8b4e-4c71-a5d6-1e0f9c8b7a03",
                  R"({"_uuid":"6d2a9f13-8b4e-4c71-a5d6-1e0f9c8b7a03","ItemsContainer":{"cells":[)" + CellsOf(c.cells) + "]}}");
        // An optional, because the error is wanted in the refused case alone; it lives to the end
        // of the loop's turn and so covers the load.
        std::optional<ExpectErrors> refused;
        if (c.expected == 0) refused.emplace(std::initializer_list<std::string>{"more than 1000 cells"});
        LogCapture log;
        LoadEconomyScene();
        auto& baits = Model<InventoryBitesModel>();
        const auto& config = baits.GetOpenCellsConfig();
        const int expected = c.expected < 0 ? config.maxCellsCount : config.startCellsCount;
        EXPECT_EQ(baits.ItemsContainer().CellsCount(), expected) << c.cells;
        if (c.expected < 0) {
            EXPECT_TRUE(log.Contains("the cells past them are dropped")) << c.cells;
        }
    }
}

TEST(InventoryBitesModel, AnnouncesOnlyWhatEntered) {
    TestEngine engine;
    LoadEconomyScene();
    auto& baits = Model<InventoryBitesModel>();
    auto& container = baits.ItemsContainer();
    const int stack = Model<ItemDbModel>().GetBaitData(BaitID::worms_1)->StackSize();
    // Every cell full of another bait but the last, which holds a nearly full stack.
    int left = 0;
    // Leaves one cell free for the worms, so that the only room for more of them is the 2 missing
    // from that stack.
    for (int i = 0; i + 1 < container.CellsCount(); ++i) ASSERT_TRUE(baits.TryAddBite(BaitID::delicacy_4, stack, left));
    ASSERT_TRUE(baits.TryAddBite(BaitID::worms_1, stack - 2, left));

    std::vector<std::pair<BaitID, int>> added;
    baits.OnAddedBait.Subscribe([&added](BaitID id, int count) { added.emplace_back(id, count); });
    // Of 3 worms 2 enter and 1 is left: the call answers false for a partial entry too, so a
    // caller must read the rest from left. The next tries put nothing in and announce nothing.
    EXPECT_FALSE(baits.TryAddBite(BaitID::worms_1, 3, left));
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(baits.TryAddBite(BaitID::worms_1, 3, left));
    EXPECT_EQ(left, 3);
    EXPECT_FALSE(baits.TryAddBite(BaitID::worms_1));
    EXPECT_EQ(added, (std::vector<std::pair<BaitID, int>>{{BaitID::worms_1, 2}}));
}

TEST(InventoryBitesModel, SpendingTheLastSelectedBaitEmptiesTheCellAndKeepsTheSelection) {
    TestEngine engine;
    LoadEconomyScene();
    auto& baits = Model<InventoryBitesModel>();
    int left = 0;
    baits.TryAddBite(BaitID::worms_2, 1, left);
    baits.TryAddBite(BaitID::bugs_3, 2, left);
    int selections = 0;
    baits.OnSelectedCellChanged.Subscribe([&selections] { ++selections; });
    // Setting the selection raises the event, storing it does not; both change the selected cell,
    // so after a single event cell 0 with the worms is the selected one.
    baits.SetSelectedCellID(1);
    baits.StoreSelectedCellID(0);
    EXPECT_EQ(selections, 1);
    ASSERT_TRUE(baits.SelectedBaitItem());
    EXPECT_EQ(baits.SelectedBaitItem()->ID(), "2");

    baits.SpendSelectedBait();
    EXPECT_EQ(baits.LastSpendBait(), Model<ItemDbModel>().GetBaitData(BaitID::worms_2));
    EXPECT_FALSE(baits.ItemsContainer().FindCellAt(0)->HasItem());
    EXPECT_EQ(baits.SelectedCellID(), 0);
    EXPECT_FALSE(baits.SelectedBaitItem());
    // The cell is empty now: spending again takes nothing and clears the last spent bait, so a
    // caller cannot mistake the earlier one for a new one. The two bugs in cell 1 still count as
    // baits.
    baits.SpendSelectedBait();
    EXPECT_FALSE(baits.LastSpendBait());
    EXPECT_TRUE(baits.HasBaits());

    // Indexes outside the container are accepted but select nothing, and spending must then leave
    // the 2 bugs alone.
    for (int index : {-1, 99}) {
        baits.SetSelectedCellID(index);
        EXPECT_FALSE(baits.SelectedBaitItem());
        baits.SpendSelectedBait();
        EXPECT_EQ(baits.ItemsContainer().GetItemCount("7"), 2);
    }
}

TEST(InventoryModel, AFullInventoryRefusesTheFishButStillAnnouncesIt) {
    TestEngine engine;
    LoadEconomyScene();
    auto& fish = Model<InventoryModel>();
    auto perch = std::make_shared<InventoryItem>(Model<ItemDbModel>().GetFishData(FishID::Fish10));
    FishSavableData(perch).SetWeight(700);
    std::vector<FishID> announced;
    fish.OnAddFish.Subscribe([&announced](FishID id) { announced.push_back(id); });
    int left = 0;
    const int cells = fish.ItemsContainer().CellsCount();
    for (int i = 0; i < cells; ++i) ASSERT_TRUE(fish.TryAddFish(*perch, left));
    EXPECT_FALSE(fish.ItemsContainer().HasEmptyCell());
    EXPECT_FALSE(fish.TryAddFish(*perch, left));
    EXPECT_EQ(left, 1);
    // One announcement more than there are cells: the refused fish is announced as well, unlike
    // baits, tools and boosters, which are announced only for what entered.
    EXPECT_EQ(announced.size(), static_cast<std::size_t>(cells + 1));
    EXPECT_EQ(announced.back(), FishID::Fish10);

    // Selling the fish of cell 2 frees that very cell.
    ASSERT_TRUE(fish.ItemsContainer().TryRemoveItemInCell(2, 1, left));
    EXPECT_EQ(fish.ItemsContainer().FindEmptyCell(), fish.ItemsContainer().FindCellAt(2));
}

TEST(InventoryModel, TheNextCellCostsTheListedPriceAndZeroBeyondIt) {
    OpenCellsConfig config{4, 8, {10, 20}};
    struct Case {
        int cells;
        int cost;
    };
    // The price is found at cells minus start cells: 4 - 4 = 0 gives 10, 5 - 4 = 1 gives 20, 6 - 4
    // = 2 is past the list and 2 - 4 = -2 before it, and both give 0.
    for (const Case c : {Case{4, 10}, Case{5, 20}, Case{6, 0}, Case{2, 0}}) EXPECT_EQ(NextCellCost(config, c.cells), c.cost) << c.cells;
    // With no start cells the fallback is the first price.
    EXPECT_EQ(NextCellCost(OpenCellsConfig{0, 3, {7}}, 5), 7);

    TestEngine engine;
    LoadEconomyScene();
    auto& fish = Model<InventoryModel>();
    const auto& shipped = fish.GetOpenCellsConfig();
    EXPECT_EQ(fish.GetOpenCellCost(), shipped.openCellCosts.at(0));
    fish.ItemsContainer().AddCell();
    // The price follows from the present number of cells, so adding one moves it on with no
    // further call.
    EXPECT_EQ(fish.GetOpenCellCost(), shipped.openCellCosts.at(1));
    EXPECT_FALSE(fish.IsAllCellsOpened());
    while (fish.ItemsContainer().CellsCount() < shipped.maxCellsCount) fish.ItemsContainer().AddCell();
    EXPECT_TRUE(fish.IsAllCellsOpened());
}

TEST(InventoryToolsModel, LoadedToolsWithoutPropertiesGetFullDurability) {
    TestEngine engine;
    WriteSave(engine, "c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05",
              R"({"_uuid":"c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05","ItemsContainer":{"cells":[)"
              R"({"_item":{"id":"tool_shovel","count":1,"itemDataType":4,"properties":[]}},)"
              R"({"_item":{"id":"tool_hook","count":2,"itemDataType":4,"properties":[{"name":"Durability","value":"12.5"}]}}]}})");
    LoadEconomyScene();
    auto& tools = Model<InventoryToolsModel>();
    // A wrapper put on a tool without the property adds it at 0, so the 80 must have been given at
    // load time. The hook's saved 12.5 is left alone: the filling is for tools without properties.
    EXPECT_FLOAT_EQ(ToolSavableData(tools.ItemsContainer().FindCellAt(0)->Item()).Durability(), 80);
    EXPECT_FLOAT_EQ(ToolSavableData(tools.ItemsContainer().FindCellAt(1)->Item()).Durability(), 12.5f);
    EXPECT_TRUE(InventoryToolsModel::IsDefaultTool(ToolID::tool_hook));
    EXPECT_FALSE(InventoryToolsModel::IsDefaultTool(ToolID::tool_bag));

    std::vector<std::pair<ToolID, int>> added;
    tools.OnToolsAdded.Subscribe([&added](ToolID id, int count) { added.emplace_back(id, count); });
    // The saved inventory is full: a tool that does not enter is neither announced nor counted,
    // so a buyer is never charged for it.
    EXPECT_EQ(tools.AddTool(InventoryItem(Model<ItemDbModel>().GetToolData(ToolID::tool_bag), 1)), 0);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(tools.ItemsContainer().GetItemCount("tool_bag"), 0);
}

TEST(MineToolsModel, FindsTheToolPastEmptyCellsAndKnowsWhenItIsUsedUp) {
    TestEngine engine;
    WriteSave(engine, "c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05",
              R"({"_uuid":"c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05","ItemsContainer":{"cells":[)"
              R"({"_item":{"id":"tool_shovel","count":1,"itemDataType":4,"properties":[]}},{"_item":null},)"
              R"({"_item":{"id":"tool_hook","count":1,"itemDataType":4,"properties":[]}},)"
              R"({"_item":{"id":"tool_bag","count":0,"itemDataType":4,"properties":[]}}]}})");
    LoadEconomyScene();
    auto& mine = Model<MineToolsModel>();
    auto& tools = Model<InventoryToolsModel>();
    EXPECT_FALSE(mine.HasActiveTool());

    mine.SetActiveTool(ToolID::tool_hook);
    ASSERT_TRUE(mine.HasActiveTool());
    // Pointers are compared: the active tool must be the very item in the cell, not a copy, so
    // that a change to it reaches the inventory.
    EXPECT_EQ(mine.ActiveToolInstanceData()->inventoryItemPtr(), tools.ItemsContainer().FindCellAt(2)->Item());
    EXPECT_TRUE(mine.CanUseActiveTool());

    // A stack with count 0 can be active, so having an active tool does not mean that it can be
    // used; a caller has to ask for both.
    mine.SetActiveTool(ToolID::tool_bag);
    EXPECT_TRUE(mine.HasActiveTool());
    EXPECT_FALSE(mine.CanUseActiveTool());
    EXPECT_FALSE(mine.CanUseTool(ToolID::tool_bag));

    mine.SetActiveTool(ToolID::tool_hatchet);
    EXPECT_FALSE(mine.HasActiveTool());
    EXPECT_FALSE(mine.CanUseTool(ToolID::tool_hatchet));

    // The view keeps its item after the item left the inventory.
    mine.SetActiveTool(ToolID::tool_shovel);
    int left = 0;
    tools.ItemsContainer().TryRemoveItemInCell(0, 1, left);
    // The active tool's data keeps the item alive, so its id can still be read after the cell has
    // let go of it; only its use is refused.
    ASSERT_TRUE(mine.HasActiveTool());
    EXPECT_EQ(mine.ActiveToolInstanceData()->inventoryItem().ID(), "tool_shovel");
    EXPECT_FALSE(mine.CanUseActiveTool());
    mine.RemoveActiveTool();
    EXPECT_FALSE(mine.HasActiveTool());
}

TEST(InventoryToolsModel, ToolsOfOneKindShareAStackAndANewStackStartsAtFullDurability) {
    TestEngine engine;
    LoadEconomyScene();
    auto& tools = Model<InventoryToolsModel>();
    const auto& items = Model<ItemDbModel>();
    ASSERT_EQ(tools.ItemsContainer().GetItemCount("tool_hook"), 1) << "the first start holds one hook";

    // The answer is the number that entered: 1 here, but 0 for the full inventory of the earlier
    // test.
    EXPECT_EQ(tools.AddTool(InventoryItem(items.GetToolData(ToolID::tool_hook), 1)), 1);
    EXPECT_EQ(tools.ItemsContainer().FindCellAt(0)->Item()->Count(), 2) << "the second hook joins the first";
    EXPECT_FALSE(tools.ItemsContainer().FindCellAt(1)->HasItem());

    EXPECT_EQ(tools.AddTool(InventoryItem(items.GetToolData(ToolID::tool_bag), 1)), 1);
    const auto& bag = tools.ItemsContainer().FindCellAt(1)->Item();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->ID(), "tool_bag");
    EXPECT_FLOAT_EQ(ToolSavableData(bag).Durability(), items.GetToolData(ToolID::tool_bag)->FullDurability())
        << "a bought tool is not worn out before its first strike";
}

// The search takes the first stack of the tool with something left in it, and falls back on the
// first worn-out one if there is none. Cells 0 and 2 hold hooks with counts 0 and 1, so cell 2 is
// taken; the bag has cell 1 alone, with count 0.
TEST(MineToolsModel, AWornOutStackDoesNotHideAUsableOneOfTheSameTool) {
    TestEngine engine;
    // Saved before tools stacked: two hook stacks, the first worn out.
    WriteSave(engine, "c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05",
              R"({"_uuid":"c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05","ItemsContainer":{"cells":[)"
              R"({"_item":{"id":"tool_hook","count":0,"itemDataType":4,"properties":[]}},)"
              R"({"_item":{"id":"tool_bag","count":0,"itemDataType":4,"properties":[]}},)"
              R"({"_item":{"id":"tool_hook","count":1,"itemDataType":4,"properties":[]}},{"_item":null}]}})");
    LoadEconomyScene();
    auto& mine = Model<MineToolsModel>();
    auto& tools = Model<InventoryToolsModel>();

    mine.SetActiveTool(ToolID::tool_hook);
    ASSERT_TRUE(mine.HasActiveTool());
    EXPECT_EQ(mine.ActiveToolInstanceData()->inventoryItemPtr(), tools.ItemsContainer().FindCellAt(2)->Item());
    EXPECT_TRUE(mine.CanUseActiveTool());

    // Only worn-out stacks: the first of them, which reads as broken.
    mine.SetActiveTool(ToolID::tool_bag);
    ASSERT_TRUE(mine.HasActiveTool());
    EXPECT_EQ(mine.ActiveToolInstanceData()->inventoryItemPtr(), tools.ItemsContainer().FindCellAt(1)->Item());
    EXPECT_FALSE(mine.CanUseActiveTool());
}

TEST(BoostersModel, BoostersBeyondTenStillEnterAndWhatDoesNotFitIsNotAnnounced) {
    TestEngine engine;
    LoadEconomyScene();
    auto& boosters = Model<BoostersModel>();
    std::vector<int> announced;
    boosters.OnAddBooster.Subscribe([&announced](BoosterID, int count) { announced.push_back(count); });
    ASSERT_EQ(boosters.ItemsContainer().GetItemCount("booster_pistol"), 1);

    EXPECT_TRUE(boosters.AddBooster(BoosterID::Pistol, 10)) << "an eleventh booster still fits its cell";
    EXPECT_EQ(boosters.ItemsContainer().GetItemCount("booster_pistol"), 11);

    // With a stack size of 99 the room is 99 - 11 = 88; of the 93 asked for, 88 enter and 5 do
    // not, so the answer is false and the announcement says 88.
    const int room = Model<ItemDbModel>().GetBoosterData(BoosterID::Pistol)->StackSize() - 11;
    EXPECT_FALSE(boosters.AddBooster(BoosterID::Pistol, room + 5));
    EXPECT_EQ(announced, (std::vector<int>{10, room})) << "only what entered is announced";
}

TEST(BaitsStatistic, CountsWhatEnteredTheInventoryWhileTheControllerIsOn) {
    TestEngine engine;
    LoadEconomyScene();
    auto& baits = Model<InventoryBitesModel>();
    auto& stats = Model<BaitsStatisticModel>();
    BaitsStatisticController controller;
    // This controller is a plain local object, so the test assigns its models itself, and does so
    // before Enable, from which on it is to listen.
    ASSERT_TRUE(controller.inventoryBitesModel.Assign(&baits));
    ASSERT_TRUE(controller.baitsStatisticModel.Assign(&stats));
    controller.Enable();
    controller.Start();
    int left = 0;
    baits.TryAddBite(BaitID::worms_1, 3, left);
    baits.TryAddBite(BaitID::bugs_1, 2, left);
    baits.TryAddBite(BaitID::worms_1, 1, left);
    // From here on the counting stops: the 5 worms are not added to the statistic, which stays at
    // 3 + 1 = 4 worms and 2 bugs, 6 in all.
    controller.Disable();
    baits.TryAddBite(BaitID::worms_1, 5, left);

    const auto& entries = stats.GetData().baitsDatas;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Id(), BaitID::worms_1);
    EXPECT_EQ(entries[0].Collected(), 4);
    EXPECT_EQ(entries[1].Id(), BaitID::bugs_1);
    EXPECT_EQ(entries[1].Collected(), 2);
    EXPECT_EQ(stats.AddedToInventoryCount(), 6);
    // The exact text is compared because it is the saved form: a renamed field would no longer
    // match saves already written.
    EXPECT_EQ(ToJson(stats.GetData()).dump(),
              R"({"_uuid":"7e3b5a98-2f4c-4d71-b8e6-7d6c5b4a3e10","baitsDatas":[{"id":1,"collected":4},{"id":5,"collected":2}]})");
}

TEST(GivingFishController, ALandedFishEntersTheFishInventory) {
    TestEngine engine;
    LoadEconomyScene();
    auto* giving = GameObject::Create("Fishing")->AddComponent<GivingFishModel>();
    auto& fish = Model<InventoryModel>();
    GivingFishController controller;
    ASSERT_TRUE(controller.givingFishModel.Assign(giving));
    ASSERT_TRUE(controller.inventoryModel.Assign(&fish));
    controller.Enable();

    auto data = Model<ItemDbModel>().GetFishData(FishID::Fish1);
    auto caught = std::make_shared<InventoryItem>(data);
    FishSavableData(caught).SetWeight(260);
    giving->SetFishToGive(caught, data);
    giving->GiveFish();
    const CellModel* cell = fish.ItemsContainer().FindNonEmptyCell();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Item()->ID(), "1");
    // The stars are worked out from the weight and the definition's range, so this can fail if the
    // weight was lost on the way into the cell.
    EXPECT_EQ(FishSavableData(cell->Item()).Stars(), FishSavableData::StarsFor(260, data->MinWeight(), data->MaxWeight()));

    controller.Disable();
    // The model gives the fish once more, but the disabled controller does not pass it on, so the
    // count stays 1.
    giving->GiveFish();
    EXPECT_EQ(fish.ItemsContainer().GetItemCount("1"), 1);
}

TEST(InventoryModel, ADamagedSaveIsSetAsideAndTheStartContentStands) {
    ExpectErrors expected{"Can`t load InventoryModelBase::Data 3b9e7d41-2a6c-4f58-8e13-9d0c7b6a5f02"};
    TestEngine engine;
    const std::string uuid = "3b9e7d41-2a6c-4f58-8e13-9d0c7b6a5f02";
    // The id is a number where the other saves hold text, and the item's other fields are absent,
    // so the load fails as a whole and no cell of it is kept.
    WriteSave(engine, uuid, R"({"_uuid":")" + uuid + R"(","ItemsContainer":{"cells":[{"_item":{"id":12}}]}})");
    LogCapture log;
    LoadEconomyScene();
    auto& fish = Model<InventoryModel>();
    EXPECT_EQ(fish.ItemsContainer().CellsCount(), fish.GetOpenCellsConfig().startCellsCount);
    EXPECT_EQ(fish.ItemsContainer().GetEmptyCellsCount(), fish.ItemsContainer().CellsCount());
    // The damaged file is kept under another name, so a later save under the uuid does not
    // overwrite it.
    EXPECT_TRUE(std::filesystem::exists(engine.DataDir() / (uuid + ".corrupt")));
    EXPECT_GE(log.CountLevel(LogLevel::Error) + log.CountLevel(LogLevel::Warning), 1);
}

// Damage of this kind is mended in the cell instead of dropping the whole save: a count above the
// stack size is cut down to it, 1000 to 99, while a count below 0 or an unknown item empties the
// cell.
TEST(InventoryModels, SavedCellsOutsideTheirRangeAreMendedWithOneLineNamingTheFile) {
    struct Case {
        const char* name;
        const char* uuid;
        std::string item;        // the first cell's saved item
        const char* problem;     // a piece of the line
        int count;               // what the first cell holds after the load; 0: emptied
    };
    const Case cases[] = {
        {"a thousand boosters in a cell of 99", "e5d3a6c9-1b7f-4e82-9a4d-3c2b1a0f9e06",
         R"({"id":"booster_pistol","count":1000,"itemDataType":5,"properties":[]})", "/count: 1000 is above the stack size 99", 99},
        {"the largest count of a fish", "3b9e7d41-2a6c-4f58-8e13-9d0c7b6a5f02",
         R"({"id":"1","count":2147483647,"itemDataType":1,"properties":[]})", "/count: 2147483647 is above the stack size 1", 1},
        {"a negative fish", "3b9e7d41-2a6c-4f58-8e13-9d0c7b6a5f02",
         R"({"id":"1","count":-5,"itemDataType":1,"properties":[]})", "a count of -5 is below 0", 0},
        {"negative tools", "c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05",
         R"({"id":"tool_shovel","count":-3,"itemDataType":4,"properties":[]})", "a count of -3 is below 0", 0},
        {"an item the game does not have", "6d2a9f13-8b4e-4c71-a5d6-1e0f9c8b7a03",
         R"({"id":"9999","count":1,"itemDataType":2,"properties":[]})", "\"9999\" of kind 2 is no item the game has", 0},
    };
    for (const Case& c : cases) {
        ExpectErrors expected{std::string("Can`t load InventoryModelBase::Data ") + c.uuid};
        TestEngine engine;
        WriteSave(engine, c.uuid, std::string(R"({"ItemsContainer":{"cells":[{"_item":)") + c.item + R"(},{"_item":null}]}})");
        LogCapture log;
        LoadEconomyScene();
        InventoryModelBase* owner = nullptr;
        for (InventoryModelBase* model : SceneManager::FindObjectsOfType<InventoryModelBase>())
            if (model->GetData().UUID() == c.uuid) owner = model;
        ASSERT_NE(owner, nullptr) << c.name;
        const CellModel* cell = owner->ItemsContainer().FindCellAt(0);
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_EQ(cell->HasItem() ? cell->Item()->Count() : 0, c.count) << c.name;
        // A single error is allowed for the load. The line is then taken from the end of the log,
        // so nothing may be logged after it.
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1) << c.name;
        const std::string& line = log.Entries().back().message;
        // The line gives the file's full path and then the place inside it, down to the cell's
        // item, so a damaged save can be found by hand.
        EXPECT_NE(line.find((engine.DataDir() / c.uuid).string() + ": /ItemsContainer/cells/0/_item"), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << c.name << ": " << line;
    }
}
