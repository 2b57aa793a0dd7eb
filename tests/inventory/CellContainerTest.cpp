/*
 * Checks how an inventory container adds, removes, counts, announces and saves the items in its
 * cells. The tests fill the cells through Prepare, act on the container, and compare two pictures
 * of the result: Contents gives the cells as text, and Recorder gives the events in the order they
 * came. Bait definitions are made on the spot, so an engine and the item database are started only
 * where saved ids must be matched with real definitions. A saved container is used in a fixed
 * order: ReadJson fills the cells, OnLoad ties the ids to definitions, and Init follows.
 */
#include <gtest/gtest.h>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "inventory/cells/InventoryItemsContainer.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "tests/support/TestEngine.h"
#include "engine/serialization/Json.h"

using namespace game;

namespace {

// Makes a definition without the database. The item's ID is the bait's number as text, which is
// why bugs_1 appears as "5" and worms_3 as "3" in the expected contents.
std::shared_ptr<BaitItemData> Bait(BaitID id, int stackSize = 10) {
    auto bait = std::make_shared<BaitItemData>();
    bait->baitID = id;
    bait->stackSize = stackSize;
    bait->Prepare();
    return bait;
}

// A container of `cells` cells filled as given: {bait, count} or {nullptr, 0} for empty.
struct Fill {
    std::shared_ptr<BaitItemData> bait;
    int count;
};
// Items go straight into the cells, past the stacking rules, so a test can start from any state.
// Init comes once all the cells exist, and a Recorder made afterwards doesn't see the filling.
void Prepare(InventoryItemsContainer& container, std::initializer_list<Fill> cells) {
    for (const Fill& fill : cells) {
        container.AddCell();
        if (fill.bait) container.FindCellAt(container.CellsCount() - 1)->SetItem(std::make_shared<InventoryItem>(fill.bait, fill.count));
    }
    container.Init();
}

// "id x count" per cell, "-" for an empty one.
std::string Contents(const InventoryItemsContainer& container) {
    // Emptiness is judged by HasItem, so a cell whose item has no known definition also reads as
    // "-".
    std::string text;
    for (const auto& cell : container.Cells()) {
        if (!text.empty()) text += ", ";
        text += cell->HasItem() ? cell->Item()->ID() + "x" + std::to_string(cell->Item()->Count()) : "-";
    }
    return text;
}

// Keeps both kinds of event in one list, so their order can be checked too. The callbacks hold
// this object's address, so it must stay where it is while the container raises events.
struct Recorder {
    std::vector<std::string> events;
    explicit Recorder(InventoryItemsContainer& container) {
        container.OnChanged.Subscribe([this] { events.push_back("changed"); });
        container.OnItemsAdded.Subscribe([this](ItemDataPtr data, int count) {
            events.push_back("added " + (data ? data->ID() : std::string("?")) + " " + std::to_string(count));
        });
    }
};

}  // namespace

TEST(InventoryItemsContainer, TopsUpStacksBeforeTheFirstEmptyCell) {
    auto worms = Bait(BaitID::bugs_1);
    InventoryItemsContainer container;
    Prepare(container, {{worms, 7}, {nullptr, 0}, {worms, 10}, {nullptr, 0}});
    Recorder recorder(container);
    // Starts at -1 so that a 0 afterwards shows the call really wrote it.
    int left = -1;
    // Of 6 worms 3 bring the first stack from 7 to 10, the full third cell takes none, and the
    // other 3 go into the empty second cell.
    EXPECT_TRUE(container.TryAddItem(InventoryItem(worms, 6), left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(Contents(container), "5x10, 5x3, 5x10, -");
    // One change per touched stack, one for the new cell, then one add of everything.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"changed", "changed", "added 5 6"}));
}

TEST(InventoryItemsContainer, ReportsWhatFoundNoRoom) {
    auto worms = Bait(BaitID::bugs_1);
    InventoryItemsContainer container;
    Prepare(container, {{worms, 7}, {worms, 10}});
    Recorder recorder(container);
    int left = -1;
    // Only 3 of the 6 fit, and those stay in. False therefore means that not everything was added,
    // not that nothing was, and the event names the 3 that went in.
    EXPECT_FALSE(container.TryAddItem(InventoryItem(worms, 6), left));
    EXPECT_EQ(left, 3);
    EXPECT_EQ(Contents(container), "5x10, 5x10");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"changed", "added 5 3"}));

    // Nothing fits at all: no event.
    recorder.events.clear();
    EXPECT_FALSE(container.TryAddItem(InventoryItem(worms, 2), left));
    EXPECT_EQ(left, 2);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(container.CanAddItem(*worms, 1));
}

TEST(InventoryItemsContainer, TheRestGoesWholeIntoOneCell) {
    auto worms = Bait(BaitID::bugs_1);
    InventoryItemsContainer container;
    Prepare(container, {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}});
    int left = -1;
    // The stack size of 10 limits topping up only: 25 put into an empty cell are not split among
    // the three.
    EXPECT_TRUE(container.TryAddItem(InventoryItem(worms, 25), left));
    EXPECT_EQ(Contents(container), "5x25, -, -");
    // The oversized stack is full for later adds.
    EXPECT_TRUE(container.TryAddItem(InventoryItem(worms, 1), left));
    EXPECT_EQ(Contents(container), "5x25, 5x1, -");
}

TEST(InventoryItemsContainer, AddingNothingOrLessDoesNothing) {
    auto worms = Bait(BaitID::bugs_1);
    InventoryItemsContainer container;
    Prepare(container, {{worms, 3}, {nullptr, 0}});
    Recorder recorder(container);
    int left = -1;
    // Adding 0 succeeds, while a negative count is refused; in both cases nothing is left over and
    // no event is raised.
    EXPECT_TRUE(container.TryAddItem(InventoryItem(worms, 0), left));
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(container.TryAddItem(InventoryItem(worms, -4), left));
    EXPECT_EQ(left, 0);
    // An item without a definition has no stack size: refused whole.
    InventoryItem loose;
    EXPECT_FALSE(container.TryAddItem(loose, left));
    // The item made without arguments has a count of 1, and all of it is handed back.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Contents(container), "5x3, -");
    EXPECT_TRUE(recorder.events.empty());
}

TEST(InventoryItemsContainer, AddedItemsAreCopiesWithTheirProperties) {
    auto fishData = std::make_shared<FishItemData>();
    fishData->_fishID = FishID::Fish3;
    fishData->_minWeight = 100;
    fishData->_maxWeight = 200;
    fishData->Prepare();
    auto caught = std::make_shared<InventoryItem>(fishData);
    FishSavableData(caught).SetWeight(150);
    InventoryItemsContainer container;
    Prepare(container, {{nullptr, 0}});
    int left = 0;
    ASSERT_TRUE(container.TryAddItem(*caught, left));
    const InventoryItemPtr& stored = container.FindCellAt(0)->Item();
    // The container keeps an item of its own, so a later change to the caught fish's weight must
    // not reach the stored one.
    EXPECT_NE(stored, caught);
    EXPECT_FLOAT_EQ(FishSavableData(stored).Weight(), 150);
    FishSavableData(caught).SetWeight(190);
    EXPECT_FLOAT_EQ(FishSavableData(stored).Weight(), 150);
}

TEST(InventoryItemsContainer, CanAddWheneverACellIsEmpty) {
    auto worms = Bait(BaitID::bugs_1);
    auto other = Bait(BaitID::worms_3);
    InventoryItemsContainer container;
    Prepare(container, {{other, 1}, {nullptr, 0}});
    // An empty cell takes a rest of any size whole, so even 1000 fit.
    EXPECT_TRUE(container.CanAddItem(*worms, 1000));
    InventoryItemsContainer stacks;
    Prepare(stacks, {{worms, 7}, {worms, 9}});
    // The stacks have room for 3 and 1 more, so 4 fit and 5 don't.
    EXPECT_TRUE(stacks.CanAddItem(*worms, 4));
    EXPECT_FALSE(stacks.CanAddItem(*worms, 5));
}

TEST(InventoryItemsContainer, RemovesByIdAcrossCellsAndReportsWhatWasMissing) {
    auto worms = Bait(BaitID::bugs_1);
    auto other = Bait(BaitID::worms_3);
    InventoryItemsContainer container;
    Prepare(container, {{worms, 3}, {other, 1}, {worms, 4}});
    Recorder recorder(container);
    int left = -1;
    // The first cell gives its 3 and is emptied, the other bait is passed over, and the last cell
    // gives 2 of its 4.
    EXPECT_TRUE(container.TryRemoveItem("5", 5, left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(Contents(container), "-, 3x1, 5x2");
    // Cell 0: its count, then its emptying; cell 2: its count.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"changed", "changed", "changed"}));

    InventoryItemsContainer short_;
    Prepare(short_, {{worms, 3}, {other, 1}, {worms, 4}});
    // Ten are asked for and 7 are there: those 7 are removed all the same, and left tells of the 3
    // that were missing.
    EXPECT_FALSE(short_.TryRemoveItem("5", 10, left));
    EXPECT_EQ(left, 3);
    EXPECT_EQ(Contents(short_), "-, 3x1, -");
}

TEST(InventoryItemsContainer, RemovesFromOneCell) {
    auto worms = Bait(BaitID::bugs_1);
    InventoryItemsContainer container;
    Prepare(container, {{worms, 2}, {nullptr, 0}});
    Recorder recorder(container);
    int left = -1;
    EXPECT_TRUE(container.TryRemoveItemInCell(0, 0, left));  // still a change
    EXPECT_EQ(recorder.events.size(), 1u);
    // The cell has 2 of the 5 asked for; it is emptied and the other 3 are reported.
    EXPECT_FALSE(container.TryRemoveItemInCell(0, 5, left));
    EXPECT_EQ(left, 3);
    EXPECT_EQ(Contents(container), "-, -");
    // Before the first cell, an empty cell, one past the last, and far beyond: each hands the
    // whole request back.
    for (int index : {-1, 1, 2, 99}) {
        EXPECT_FALSE(container.TryRemoveItemInCell(index, 1, left)) << index;
        EXPECT_EQ(left, 1) << index;
    }
}

TEST(InventoryItemsContainer, QueriesSeeOnlyCellsWithKnownItems) {
    auto worms = Bait(BaitID::bugs_1);
    InventoryItemsContainer container;
    Prepare(container, {{worms, 2}, {worms, 3}, {nullptr, 0}});
    // An item whose definition went away after an update.
    auto orphan = std::make_shared<InventoryItem>();
    // The item has a saved id but no definition, so HasItemID is true and HasItem false. The
    // container then treats the cell as empty, and a count by that id gives 0.
    orphan->SetSaved("77", 4, ItemDataType::Bait, {});
    container.FindCellAt(2)->SetItem(orphan);
    EXPECT_TRUE(container.FindCellAt(2)->HasItemID());
    EXPECT_FALSE(container.FindCellAt(2)->HasItem());
    EXPECT_EQ(container.GetEmptyCellsCount(), 1);
    EXPECT_EQ(container.FindEmptyCell(), container.FindCellAt(2));
    // 2 and 3 from the two cells of worms.
    EXPECT_EQ(container.GetItemCount("5"), 5);
    EXPECT_EQ(container.CalculateCount("77"), 0);
    EXPECT_EQ(container.FindNonEmptyCell(), container.FindCellAt(0));
    EXPECT_TRUE(container.HasItems());
    EXPECT_EQ(container.FindCellAt(3), nullptr);

    // The next add may take the orphan's cell.
    int left = 0;
    EXPECT_TRUE(container.TryAddItem(InventoryItem(Bait(BaitID::worms_1), 1), left));
    EXPECT_EQ(container.FindCellAt(2)->Item()->ID(), "1");

    container.ClearCells();
    // Clearing takes the items out but leaves the three cells in place.
    EXPECT_EQ(container.CellsCount(), 3);
    EXPECT_FALSE(container.HasItems());
    EXPECT_FALSE(container.FindNonEmptyCell());
}

TEST(InventoryItemsContainer, EveryCellChangeIsLogged) {
    auto worms = Bait(BaitID::bugs_1);
    InventoryItemsContainer container;
    Prepare(container, {{worms, 2}});
    // Capturing starts after the filling, so the one line comes from the SetCount below.
    LogCapture log;
    container.FindCellAt(0)->Item()->SetCount(4);
    EXPECT_EQ(log.Count("[iLoggeri][items container changed]"), 1);
}

TEST(InventoryItemsContainer, RoundTripsThroughItsSavedForm) {
    TestEngine engine;
    engine.EmptyScene();
    auto* db = GameObject::Create("Db")->AddComponent<ItemDbModel>();
    // The ids can be matched with definitions only once the database has loaded.
    ASSERT_TRUE(db->IsLoaded());

    InventoryItemsContainer container;
    Prepare(container, {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}});
    int left = 0;
    auto fish = std::make_shared<InventoryItem>(db->GetFishData(FishID::Fish12));
    FishSavableData(fish).SetWeight(2.35f);
    container.TryAddItem(*fish, left);
    container.TryAddItem(InventoryItem(db->GetBaitData(BaitID::bugs_1), 3), left);

    const Json saved = ToJson(container);
    // The whole text is compared, so the key names, their order, the weight kept as text and the
    // null of an empty cell are all part of the save format. A change here would affect saves
    // already written.
    EXPECT_EQ(saved.dump(),
              R"({"cells":[{"_item":{"id":"12","count":1,"itemDataType":1,"properties":[{"name":"Weight","value":"2.35"}]}},)"
              R"({"_item":{"id":"5","count":3,"itemDataType":2,"properties":[]}},{"_item":null}]})");

    InventoryItemsContainer loaded;
    ReadContext context("save", false);
    ReadJson(loaded, saved, context);
    // Until this call the items know only their saved ids; it gives them the database's
    // definitions, which the checks below compare by pointer.
    loaded.OnLoad(db);
    loaded.Init();
    EXPECT_EQ(Contents(loaded), "12x1, 5x3, -");
    EXPECT_EQ(loaded.FindCellAt(0)->Item()->itemData(), db->GetFishData(FishID::Fish12));
    EXPECT_FLOAT_EQ(FishSavableData(loaded.FindCellAt(0)->Item()).Weight(), 2.35f);
    int changes = 0;
    loaded.OnChanged.Subscribe([&changes] { ++changes; });
    // A property changed inside a loaded item must still reach the container as exactly one
    // change, as it would for an item added in play.
    FishSavableData(loaded.FindCellAt(0)->Item()).SetWeight(3);
    EXPECT_EQ(changes, 1);
}

TEST(InventoryItemsContainer, BothFormsOfAnEmptyCellAndUnknownIdsLoadAsEmpty) {
    TestEngine engine;
    engine.EmptyScene();
    auto* db = GameObject::Create("Db")->AddComponent<ItemDbModel>();
    // In order: a null item, no item key, an item with an empty id, an id the database doesn't
    // know, and a known bait without its properties. Only the last one loads as an item.
    const Json saved = Json::parse(R"({"cells":[
        {"_item":null}, {}, {"_item":{"id":"","count":0,"itemDataType":0,"properties":[]}},
        {"_item":{"id":"99","count":2,"itemDataType":2,"properties":[]}},
        {"_item":{"id":"5","count":2,"itemDataType":2}}]})");
    InventoryItemsContainer loaded;
    ReadContext context("save", false);
    ReadJson(loaded, saved, context);
    loaded.OnLoad(db);
    loaded.Init();
    EXPECT_EQ(Contents(loaded), "-, -, -, -, 5x2");
    // The unknown bait keeps its saved fields for a later version.
    EXPECT_EQ(ToJson(loaded)["cells"][3]["_item"]["id"], "99");
}

TEST(InventoryItemsContainer, ASaveWithWrongTypesIsRefused) {
    // The id is a number where text is expected and the count is text where a number is; reading
    // must throw instead of converting them.
    const Json saved = Json::parse(R"({"cells":[{"_item":{"id":5,"count":"two"}}]})");
    InventoryItemsContainer loaded;
    ReadContext context("save", false);
    EXPECT_THROW(ReadJson(loaded, saved, context), DataError);
}

TEST(InventoryItemsContainer, ABrokenCountInASaveReadsAsUsedUp) {
    // This is the lowest 32-bit integer, whose sign can't even be turned round within that range;
    // the count must come out as 0.
    const Json saved = Json::parse(R"({"cells":[{"_item":{"id":"5","count":-2147483648,"itemDataType":2,"properties":[]}}]})");
    InventoryItemsContainer loaded;
    ReadContext context("save", false);
    ReadJson(loaded, saved, context);
    // No database is given, so the item stays without a definition; Item() still returns it, and
    // its count can be read.
    loaded.OnLoad(nullptr);
    ASSERT_TRUE(loaded.FindCellAt(0)->Item());
    EXPECT_EQ(loaded.FindCellAt(0)->Item()->Count(), 0);
}
