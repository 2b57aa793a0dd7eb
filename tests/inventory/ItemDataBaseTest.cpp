/*
 * Checks the item tables and inventory settings through the code that reads them: shipped data
 * must load and answer lookups, and data broken on purpose must be refused. A broken table is a
 * shipped one parsed to Json, changed and written into a DataRoot, a temporary copy of the data
 * folders that a TestEngine is then pointed at. Calling Load directly lets the DataError reach the
 * test with its file and JSON path, while adding ItemDbModel as a component turns the error into a
 * log line, a quit request and exit code 1. The order of locals matters: the DataRoot stands
 * before the engine that reads from it, and a LogCapture before the calls whose lines it counts.
 */
#include <gtest/gtest.h>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/data/BaitsStarsConfig.h"
#include "inventory/data/ColorProfile.h"
#include "inventory/data/OpenCellsConfig.h"
#include "inventory/data/RodExpirienceConfig.h"
#include "tests/inventory/ItemDataTestSupport.h"
#include "tests/support/TestEngine.h"
#include "engine/serialization/Json.h"

using namespace game;
using namespace item_data_test;

namespace {

// A running engine with the shipped tables loaded. The engine member is built before the
// constructor body runs, so the scene and the component have an engine to live in, and it is torn
// down with the fixture.
struct ShippedDb {
    TestEngine engine;
    // Points at the component on the "Db" object; the fixture does not delete it, and it must not
    // be used once the engine member is gone.
    ItemDbModel* db = nullptr;
    ShippedDb() {
        engine.EmptyScene();
        // Adding the component is what loads the tables: the tests ask IsLoaded() straight
        // afterwards without calling Load() themselves.
        db = GameObject::Create("Db")->AddComponent<ItemDbModel>();
    }
};

// The item tables with one of them broken by the case, loaded from a data folder of their own.
struct BrokenLoad {
    // Stays empty when Load() returned normally, so callers test it before reading the file, path
    // or message.
    std::optional<DataError> error;
    bool isLoaded = false;
};

// Runs breakIt on a parsed copy of one shipped table and reports how a full load of the item
// tables ends. The template takes both plain lambdas and the std::function held in the case lists.
template <class BreakIt>
BrokenLoad LoadWithBrokenTable(const char* tableName, const BreakIt& breakIt) {
    // Declared before the engine so that it is destroyed after it: the folder is deleted only when
    // nothing can read from it any more.
    DataRoot root;
    Json table = ShippedTable(tableName);
    breakIt(table);
    root.Write(std::string("items/") + tableName + ".json", table);
    TestEngine engine(TestEngine::Options{.dataRoot = root.Path()});
    GameObject::Create("Db");
    // Made on its own instead of through AddComponent, because the component path catches the
    // DataError and quits the game; here the exception has to come out of Load().
    auto db = std::make_unique<ItemDbModel>();
    BrokenLoad load;
    try {
        db->Load();
    } catch (const DataError& error) {
        // The error is copied out because the caught object ends with the handler. Exceptions of
        // other types are not caught and fail the test.
        load.error = error;
    }
    // Read after both outcomes, so a caller can check that a refused load also leaves the model
    // reporting itself as not loaded.
    load.isLoaded = db->IsLoaded();
    return load;
}

}  // namespace

TEST(ItemDbModel, ShippedTablesLoadAndHoldEveryMember) {
    ShippedDb f;
    ASSERT_TRUE(f.db->IsLoaded());
    // Starts after the load, so the error count below covers the lines of IsValidCheck() and not
    // those of loading.
    LogCapture log;
    EXPECT_TRUE(f.db->IsValidCheck());
    EXPECT_TRUE(log.Contains("FishDataBase is valid"));
    EXPECT_TRUE(log.Contains("No dublicates in ZoneDataBase"));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST(ItemDbModel, FindsDefinitionsBySavedTextIdAndKind) {
    ShippedDb f;
    // The same text "5" names a bait here and a fish below: the kind chooses the table first, and
    // the text id is looked up inside it. The cast then checks that the entry is of that kind's
    // own type.
    auto bait = std::dynamic_pointer_cast<const BaitItemData>(f.db->GetItemDataById("5", ItemDataType::Bait));
    ASSERT_TRUE(bait);
    EXPECT_EQ(bait->baitID, BaitID::bugs_1);
    auto fish = std::dynamic_pointer_cast<const FishItemData>(f.db->GetItemDataById("5", ItemDataType::Fish));
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->fishID(), FishID::Fish5);
    // Text ids follow the saved number where the kind uses numbers ("201" is Secret_fish2) and the
    // member's text where it does not, as in "tool_hook". Equality here means the same entry, not
    // one with equal fields.
    EXPECT_EQ(f.db->GetItemDataById("201", ItemDataType::Fish), f.db->GetFishData(FishID::Secret_fish2));

    auto hook = f.db->GetToolDataById("tool_hook");
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->toolID(), ToolID::tool_hook);
    EXPECT_EQ(f.db->GetItemDataById("booster_pistol", ItemDataType::Booster), f.db->GetBoosterData(BoosterID::Pistol));
    EXPECT_EQ(f.db->GetItemDataById("rod_regular_3", ItemDataType::Rod), f.db->GetRodData(FishingRodID::regular_3));

    // Text ids are exact: no trimming, no other kind's ids; each miss says what was missing.
    LogCapture log;
    EXPECT_FALSE(f.db->GetItemDataById(" 5", ItemDataType::Bait));
    EXPECT_FALSE(f.db->GetItemDataById("tool_hook", ItemDataType::Bait));
    EXPECT_FALSE(f.db->GetItemDataById("17", ItemDataType::Bait));
    EXPECT_FALSE(f.db->GetFishData(static_cast<FishID>(77)));
    // One warning for each of the four misses above, whether the lookup was by text or by enum
    // value.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("ItemDbModel: no item data for Bait \"17\""));
    EXPECT_TRUE(log.Contains("ItemDbModel: no item data for FishID 77"));
}

TEST(ItemDbModel, AKindWithoutDataBaseLogsAndAnswersNone) {
    ExpectErrors expected{"Exception: [No Data To provide]"};
    ShippedDb f;
    LogCapture log;
    // None and the raw value 9 have no table behind them, which is logged as an exception text
    // instead of the "no item data" warning. Two lookups give two lines.
    EXPECT_FALSE(f.db->GetItemDataById("5", ItemDataType::None));
    EXPECT_FALSE(f.db->GetItemDataById("5", static_cast<ItemDataType>(9)));
    EXPECT_EQ(log.Count("No Data To provide"), 2);
}

TEST(ItemDbModel, LootBoxIconsFollowTheTier) {
    ShippedDb f;
    auto icon = f.db->GetLootBoxIcon(TierType::tier3);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->id, IconID::lootBox_3);
    // Pins the number behind the icon's name as well, so that inserting a member before lootBox_3
    // shows up here.
    EXPECT_EQ(static_cast<int>(icon->id), 12);
    // Raw tiers 0 and 5 must answer none and not fall through to a neighbouring chest.
    EXPECT_FALSE(f.db->GetLootBoxIcon(static_cast<TierType>(0)));
    EXPECT_FALSE(f.db->GetLootBoxIcon(static_cast<TierType>(5)));
}

TEST(ItemDbModel, ShippedFishMakeAFairGame) {
    ShippedDb f;
    const auto& fish = f.db->GetFishDataBase().Datas();
    // The start zone's first fish bites on a bare hook.
    auto first = f.db->GetFishData(FishID::Fish1);
    // ASSERT leaves the test at once, which keeps the lines below from dereferencing a null entry.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fishBaitData().locationID, LocationID::PirateCamp);
    EXPECT_TRUE(first->fishBaitData().baits.empty());
    for (const auto& entry : fish) {
        EXPECT_LT(entry->MinWeight(), entry->MaxWeight()) << EnumToString(entry->fishID());
        EXPECT_GT(entry->BaseHealth(), 0);
    }
    // Cell prices and zone prices rise.
    auto zones = f.db->GetZoneDataBase().Datas();
    // Compares each zone with the one before it, hence the start at 1; equal prices pass. With
    // prices 0, 100, 100 the pairs are 0 <= 100 and 100 <= 100.
    for (std::size_t i = 1; i < zones.size(); ++i) EXPECT_LE(zones[i - 1]->coinsPrice, zones[i]->coinsPrice);
}

TEST(ConfigDataBase, DuplicateIdentifierLogsOnceAndTheFirstEntryAnswers) {
    ExpectErrors expected{"Dublicate for worms_2", "No data for "};
    ShippedDb f;
    BaitDataBase& baits = f.db->GetBaitDataBase();
    // Two entries share one identifier but differ in stack size and are separate objects, so the
    // pointer comparisons below can tell which one answered.
    auto first = std::make_shared<BaitItemData>();
    first->baitID = BaitID::worms_2;
    first->stackSize = 20;
    first->Prepare();
    auto second = std::make_shared<BaitItemData>();
    second->baitID = BaitID::worms_2;
    second->stackSize = 5;
    second->Prepare();
    // Replaces the table's contents with just these two entries, which is also why the validity
    // check further down finds the other members missing.
    baits.SetDatas({first, second});
    LogCapture log;
    EXPECT_FALSE(baits.NoDublicates());
    EXPECT_EQ(log.Count("Dublicate for worms_2"), 1);
    // The entry that stands first in the list answers both by enum value and by text id; the later
    // duplicate is not reachable by either.
    EXPECT_EQ(f.db->GetBaitData(BaitID::worms_2), first);
    EXPECT_EQ(f.db->GetBaitDataById("2"), first);
    // Every other member is missing.
    EXPECT_FALSE(baits.IsValid());
    EXPECT_EQ(log.Count("No data for worms_1 in BaitDataBase"), 1);
}

// Shipped tables that break a rule stop the load with the file and the entry named.
TEST(ConfigDataBase, BrokenTablesAreRefusedNamingFileAndEntry) {
    struct Case {
        const char* what;
        // Edits the parsed table in place. The edits address entries by position, so they depend
        // on the order of the shipped table: reordering it changes what a case breaks and which
        // path is expected.
        std::function<void(Json&)> breakIt;
        std::string path;     // expected JSON path of the error
        std::string problem;  // part of the message
    };
    // The expected path points at the narrowest place that can be blamed. Renaming entry 3 to
    // Fish2 is reported at the later duplicate, "/datas/3"; erasing entry 17 removes Fish18, so no
    // entry is left to point at and the path is the whole list, "/datas". Equal weights test the
    // edge of the rule: the minimum must be strictly below the maximum.
    const Case cases[] = {
        {"duplicate id", [](Json& t) { t["datas"][3]["_fishID"] = "Fish2"; }, "/datas/3", "duplicate FishID Fish2"},
        {"equal weights", [](Json& t) { t["datas"][5]["_maxWeight"] = t["datas"][5]["_minWeight"]; }, "/datas/5/_minWeight",
         "minimum weight must be below"},
        {"reversed weights", [](Json& t) { t["datas"][2]["_minWeight"] = 5000; }, "/datas/2/_minWeight", "below the maximum"},
        {"first fish needs bait", [](Json& t) { t["datas"][0]["_fishBaitData"]["baits"] = Json::array({"worms_1"}); },
         "/datas/0/_fishBaitData/baits", "first fish of the first zone"},
        {"zone without bare-hook fish", [](Json& t) { t["datas"][6]["_fishBaitData"]["baits"] = Json::array({"worms_1"}); },
         "/datas", "Rocks has no fish that bites without bait"},
        {"lower tier pays more", [](Json& t) { t["datas"][1]["_rewardForStar"] = 50; }, "/datas/1/_rewardForStar",
         "Fish2 of tier1 pays more per star than"},
        {"unknown member", [](Json& t) { t["datas"][0]["_fishID"] = "Fish99"; }, "/datas/0/_fishID", "no FishID member"},
        {"missing member", [](Json& t) { t["datas"].erase(17); }, "/datas", "no entry for FishID Fish18"},
        {"unknown field", [](Json& t) { t["datas"][4]["_colour"] = 3; }, "/datas/4/_colour", "unknown field"},
        {"wrong type", [](Json& t) { t["datas"][4]["_rewardForStar"] = "many"; }, "/datas/4/_rewardForStar", "expected an integer"},
        {"unknown bait", [](Json& t) { t["datas"][2]["_fishBaitData"]["baits"][0] = "worms_9"; },
         "/datas/2/_fishBaitData/baits/0", "no BaitID member"},
    };
    for (const Case& c : cases) {
        DataRoot root;
        Json table = ShippedTable("FishDataBase");
        c.breakIt(table);
        root.Write("items/FishDataBase.json", table);
        TestEngine engine(TestEngine::Options{.dataRoot = root.Path()});
        // The table is loaded alone, without ItemDbModel, so the error can only come from the fish
        // table's own reading and checks.
        FishDataBase fish;
        try {
            fish.Load("items/FishDataBase.json");
            // Reached only when Load() did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const DataError& error) {
            EXPECT_EQ(error.File(), "items/FishDataBase.json") << c.what;
            EXPECT_EQ(error.JsonPath(), c.path) << c.what << ": " << error.what();
            // The message holds more than the problem, so only a part of it is searched for.
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << c.what << ": " << error.what();
        }
        // A refused load leaves no entries behind, not even those read before the broken one.
        EXPECT_TRUE(fish.Datas().empty()) << c.what;
    }
}

TEST(ConfigDataBase, OtherTablesCheckTheirOwnRules) {
    struct Case {
        const char* table;
        std::function<void(Json&)> breakIt;
        std::string problem;
    };
    // Price cases lower one entry below its predecessor, as with index 4 set to 5, which makes
    // Boat cheaper than the zone before it. The damage of 1.5 oversteps a share that ends at 1,
    // and the icon case appends a copy of entry 0 to get a duplicate.
    const Case cases[] = {
        {"ToolsDataBase", [](Json& t) { t["datas"][1]["id"] = "hook"; }, "ToolID name \"tool_hook\""},
        {"FishingRodDataBase", [](Json& t) { t["datas"][4]["upgradePrice"] = 1; }, "regular_5 costs less to upgrade"},
        {"ZoneDataBase", [](Json& t) { t["datas"][4]["coinsPrice"] = 5; }, "Boat costs less"},
        {"BaitDataBase", [](Json& t) { t["datas"][0]["stackSize"] = 0; }, "at least 1"},
        {"BoosterDataBase", [](Json& t) { t["datas"][0]["relativeHealthDamage"] = 1.5; }, "0..1"},
        {"IconDataBase", [](Json& t) { t["datas"].push_back(t["datas"][0]); }, "duplicate IconID rodCard"},
    };
    for (const Case& c : cases) {
        const std::string file = std::string("items/") + c.table + ".json";
        const BrokenLoad load = LoadWithBrokenTable(c.table, c.breakIt);
        const std::optional<DataError>& error = load.error;
        // An if instead of an ASSERT, which would leave the test and skip the tables still to
        // come; the else keeps the empty optional from being read.
        if (!error) {
            ADD_FAILURE() << c.table << ": loaded";
        } else {
            EXPECT_EQ(error->File(), file);
            EXPECT_NE(std::string(error->what()).find(c.problem), std::string::npos) << error->what();
        }
        EXPECT_FALSE(load.isLoaded);
    }
}

TEST(ItemDbModel, BrokenShippedDataStopsTheGameWithTheFileNamed) {
    ExpectErrors expected{"Item data is broken"};
    DataRoot root;
    // The list and the object are never closed, so the text fails in parsing, before any rule of
    // the table is checked. The explicit std::string picks the Write overload that stores the text
    // as it is.
    root.Write("items/BaitDataBase.json", std::string("{ \"datas\": [ "));
    TestEngine engine(TestEngine::Options{.dataRoot = root.Path()});
    engine.EmptyScene();
    LogCapture log;
    // The load happens inside this call and no exception comes out of it; the failure has to be
    // read from the log and the Application state.
    auto* db = GameObject::Create("Db")->AddComponent<ItemDbModel>();
    EXPECT_FALSE(db->IsLoaded());
    EXPECT_TRUE(log.Contains("Item data is broken: "));
    EXPECT_TRUE(log.Contains("BaitDataBase.json"));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 1) << "broken shipped data is a failed run";
    // Lookups on a model whose load failed answer none.
    EXPECT_FALSE(db->GetBaitData(BaitID::worms_1));
}

TEST(ItemDbModel, BrokenConfigurationsStopTheStartNamingTheirFile) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
    };
    // Each text breaks one rule: a red of 2 lies above 1, an empty "Data" list leaves the tiers
    // without a star table, and 0 experience per card is below the least allowed.
    const Case cases[] = {
        {"items/ColorProfile.json", R"({"tier1":[2,0,0,1],"tier2":[1,1,1,1],"tier3":[1,1,1,1],"tier4":[1,1,1,1]})", "outside 0..1"},
        {"items/BaitsStarsConfig.json", R"({"Data":[],"DefaultFishData":{"starsConfig":[{"stars":1,"chance":100}]}})", "no star table"},
        {"items/RodExpirienceConfig.json", R"({"expForCard":0,"fishHealthExpMultiplier":0.1})", "at least 1 experience"},
    };
    for (const auto& c : cases) {
        ExpectErrors expected{"Item data is broken"};
        DataRoot root;
        root.Write(std::string(c.file), std::string(c.text));
        TestEngine engine(TestEngine::Options{.dataRoot = root.Path()});
        engine.EmptyScene();
        LogCapture log;
        auto* db = GameObject::Create("Db")->AddComponent<ItemDbModel>();
        EXPECT_FALSE(db->IsLoaded()) << c.file;
        // Only the bare file name is searched for, so the check does not depend on how the folder
        // is written in the log.
        EXPECT_TRUE(log.Contains(std::filesystem::path(c.file).filename().string())) << c.file;
        EXPECT_TRUE(log.Contains(c.problem)) << c.file;
        EXPECT_EQ(Application::ExitCode(), 1) << c.file;
    }
}

TEST(OpenCellsConfig, NextCellPricesLieInTheListOnly) {
    // Four cells are open at the start, so the price of cell i is at i - 4 in the list: index 4
    // gives 10 and index 5 gives 20. Index 6 is past the list, 3 is already open and -1 is no
    // cell.
    OpenCellsConfig config{4, 6, {10, 20}};
    struct Case {
        int index;
        bool found;
        int cost;
    };
    for (const Case c : {Case{4, true, 10}, Case{5, true, 20}, Case{6, false, 0}, Case{3, false, 0}, Case{-1, false, 0}}) {
        // No case expects -7, so a call that leaves the output untouched is noticed; a miss must
        // set it to 0.
        int cost = -7;
        EXPECT_EQ(config.TryGetOpenCellCost(c.index, cost), c.found) << c.index;
        EXPECT_EQ(cost, c.cost) << c.index;
    }
}

TEST(ConfigAssets, ShippedConfigurationsLoadFromTheirFiles) {
    TestEngine engine;
    ReadContext context("test");
    BaitsStarsConfig stars;
    // The Json value passed is a string, which ReadJson takes as the name of a file to read the
    // settings from; an object, as at the end of this test, is read directly.
    ReadJson(stars, Json("items/BaitsStarsConfig.json"), context);
    for (const TierType tier : EnumsHelper::GetValues<TierType>()) {
        const StarsChanceConfig* table = stars.GetStarsChanceConfig(tier);
        ASSERT_TRUE(table) << EnumToString(tier);
        EXPECT_EQ(table->starsConfig.size(), 10u);
    }
    EXPECT_FALSE(stars.GetStarsChanceConfig(static_cast<TierType>(7)));
    EXPECT_FALSE(stars.GetDefaultChanceConfig().starsConfig.empty());

    RodExpirienceConfig rod;
    ReadJson(rod, Json("items/RodExpirienceConfig.json"), context);
    EXPECT_EQ(rod.expForCard, 10);

    ColorProfile colors;
    ReadJson(colors, Json("items/ColorProfile.json"), context);
    EXPECT_NE(colors.GetColor(TierType::tier1), colors.GetColor(TierType::tier4));
    // A tier without a colour of its own gets opaque black.
    EXPECT_EQ(colors.GetColor(static_cast<TierType>(0)), (Color{0, 0, 0, 1}));

    for (const char* file : {"items/FishCellsConfig.json", "items/BaitCellsConfig.json"}) {
        OpenCellsConfig cells;
        ReadJson(cells, Json(file), context);
        EXPECT_GT(cells.startCellsCount, 0) << file;
        // Every price needs a cell it can open: 4 starting cells with 2 prices need a maximum of
        // at least 6.
        EXPECT_GE(cells.maxCellsCount, cells.startCellsCount + static_cast<int>(cells.openCellCosts.size())) << file;
    }
    // Inline values are checked like files.
    OpenCellsConfig broken;
    // Here 5 starting cells exceed a maximum of 2; the next line has prices that fall from 5 to 3.
    EXPECT_THROW(ReadJson(broken, Json::parse(R"({"startCellsCount":5,"maxCellsCount":2})"), context), DataError);
    EXPECT_THROW(ReadJson(broken, Json::parse(R"({"openCellCosts":[5,3],"maxCellsCount":9})"), context), DataError);
}

TEST(ItemDbModel, AnItemWhosePictureHasNoSpriteIsADataErrorNamingItsFile) {
    struct Case {
        const char* table;
        std::function<void(Json&)> breakIt;
        std::string path;
        std::string problem;
        const char* logged;  // the sprite library's own line, when the sheet itself is missing
    };
    // The part of the name before the slash selects the sheet: "Items/baits/worms_9" is sought in
    // sprites/Items.json, where only the sprite is missing, while "Chests/lootBox_4" asks for a
    // sheet that is not there, which adds a log line of its own.
    const Case cases[] = {
        {"BaitDataBase", [](Json& t) { t["datas"][3]["icon"] = "Items/baits/worms_9"; }, "/datas/3/icon",
         "no sprite \"Items/baits/worms_9\" in sprites/Items.json", nullptr},
        {"FishDataBase", [](Json& t) { t["datas"][20]["_extraIcon"] = "Items/fish/none"; }, "/datas/20/_extraIcon",
         "no sprite \"Items/fish/none\"", nullptr},
        {"ToolsDataBase", [](Json& t) { t["datas"][0]["icon"] = ""; }, "/datas/0/icon", "no sprite \"\"", nullptr},
        {"IconDataBase", [](Json& t) { t["datas"][9]["icon"] = "Chests/lootBox_4"; }, "/datas/9/icon",
         "no sprite \"Chests/lootBox_4\" in sprites/Chests.json", "Sprite sheet Chests not loaded"},
        {"FishingRodDataBase", [](Json& t) { t["datas"][14]["icon"] = "Items/rods/regular_16"; }, "/datas/14/icon",
         "regular_16", nullptr},
        {"BoosterDataBase", [](Json& t) { t["datas"][0]["icon"] = "Items/boosters"; }, "/datas/0/icon",
         "no sprite \"Items/boosters\"", nullptr},
    };
    for (const Case& c : cases) {
        // Filled only for a case that expects a log line, and kept outside the if so that it is
        // still alive during the load below.
        std::optional<ExpectErrors> expected;
        if (c.logged) expected.emplace(std::initializer_list<std::string>{c.logged});
        const std::string file = std::string("items/") + c.table + ".json";
        const BrokenLoad load = LoadWithBrokenTable(c.table, c.breakIt);
        const std::optional<DataError>& error = load.error;
        if (!error) {
            ADD_FAILURE() << c.table << ": loaded";
        } else {
            EXPECT_EQ(error->File(), file);
            EXPECT_EQ(error->JsonPath(), c.path) << error->what();
            EXPECT_NE(std::string(error->what()).find(c.problem), std::string::npos) << error->what();
        }
        EXPECT_FALSE(load.isLoaded);
    }
}

TEST(ItemDbModel, AMissingItemPictureStopsTheGameAtStart) {
    ExpectErrors expected{"Item data is broken"};
    DataRoot root;
    Json table = ShippedTable("BaitDataBase");
    table["datas"][0]["icon"] = "Items/baits/lost";
    root.Write("items/BaitDataBase.json", table);
    TestEngine engine(TestEngine::Options{.dataRoot = root.Path()});
    engine.EmptyScene();
    LogCapture log;
    auto* db = GameObject::Create("Db")->AddComponent<ItemDbModel>();
    EXPECT_FALSE(db->IsLoaded());
    // The line joins file, JSON path and problem, so the entry to mend can be found from the log
    // alone.
    EXPECT_TRUE(log.Contains("items/BaitDataBase.json: /datas/0/icon: no sprite \"Items/baits/lost\""));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 1);
}

// The journal and the bait panel look every bait a fish takes up in the bait table: a bait
// table that lacks one refuses the load, naming the fish table and the fish's entry.
TEST(ItemDbModel, EveryBaitAFishTakesHasAnEntry) {
    TestEngine engine;
    FishDataBase fish;
    fish.Load("items/FishDataBase.json");
    BaitDataBase shipped;
    shipped.Load("items/BaitDataBase.json");
    EXPECT_NO_THROW(CheckFishBaitsExist(fish, shipped));

    // Finds the first fish that takes bait, skipping bare-hook fish such as the first one. The
    // search relies on the shipped table having such a fish.
    std::size_t fishIndex = 0;
    while (fish.Datas()[fishIndex]->fishBaitData().baits.empty()) ++fishIndex;
    // Taking the first bait of the first such fish means no earlier entry can name it, so the
    // error must be at that fish and at baits/0.
    const BaitID missing = fish.Datas()[fishIndex]->fishBaitData().baits[0];
    std::vector<BaitDataBase::Entry> rest;
    for (const auto& bait : shipped.Datas())
        if (bait->baitID != missing) rest.push_back(bait);
    BaitDataBase lacking;
    // This table is filled by hand and not loaded from a file, so it is given the name that the
    // error message must contain.
    lacking.SetName("BaitDataBase");
    lacking.SetDatas(rest);
    try {
        CheckFishBaitsExist(fish, lacking);
        ADD_FAILURE() << "a bait without entry passed";
    } catch (const DataError& error) {
        EXPECT_EQ(error.File(), "items/FishDataBase.json");
        EXPECT_EQ(error.JsonPath(), "/datas/" + std::to_string(fishIndex) + "/_fishBaitData/baits/0");
        EXPECT_NE(std::string(error.what()).find(EnumToString(missing) + ", which has no entry in BaitDataBase"),
                  std::string::npos)
            << error.what();
    }
}
