// The tools panel and the use-tool button as a player meets them at the camp: a mineable whose
// tool is missing or broken pins that tool and offers one more for pearls; bought, it comes
// into the hands; the use-tool button strikes with it until it breaks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/controllers/ControllersSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "services/localization/LocalizationModel.h"
#include "engine/physics/Physics.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/equipment/FPManager.h"
#include "inventory/items/ToolSavableData.h"
#include "inventory/messages/MessagesViewModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/tools/ToolsView.h"
#include "inventory/tools/ToolsViewModel.h"
#include "inventory/tools/UseToolView.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/IslandsTestScene.h"
#include "world/interaction/LookAtModel.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "world/player/WorldCameraModel.h"

using namespace game;
using namespace islandstest;
using playertest::Shown;
using playertest::TapChild;

namespace {

// Both ids name files in the engine's data folder; Saved opens them to see what has reached the
// disk.
constexpr const char* ToolsRecord = "c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05";
constexpr const char* PearlsRecord = "2c7f9e14-4d8a-4b63-9f2e-6c5b4a3d2f09";

// Gives "" both for no item and for an item whose definition is absent, so comparing with "" is
// the check for empty hands.
std::string HeldId() {
    const InventoryItemPtr& held = Find<FPManager>().ItemCurrent();
    return held && held->itemData() ? held->ID() : "";
}

// The player stands at (x, z) turned to yaw degrees, the camera level.
void Face(TestEngine& engine, float x, float z, float yaw) {
    Hub().GetTransform().SetPosition({x, 2.05f, z});
    Hub().GetTransform().SetEulerAngles({0, yaw, 0});
    // The identity rotation takes away any tilt the camera had, so the look direction comes from
    // the hub's yaw alone.
    Find<WorldCameraModel>().WorldCamera()->GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    // The hub was moved by hand, so physics is given the new positions before the frames that look
    // for what lies ahead.
    Physics::SyncTransforms();
    engine.Step(60);  // a second: the hands put away and draw
}

// Right in front of the camp's log (it needs the hatchet), within a strike's reach of its hit
// box (0.35 deep from its middle; a tool reaches 0.5).
MineableObject& FaceTheLog(TestEngine& engine) {
    MineableObject& log = Mineable("PirateCamp", "Log2");
    const Vector3 at = log.GetTransform().Position();
    // The gap is 0.78 to the log's middle, less the 0.35 to the face of its hit box: 0.43, which
    // is inside the tool's reach of 0.5. Yaw 0 looks along +z, so the player has to stand on the
    // lower z side.
    Face(engine, at.x, at.z - 0.78f, 0);
    return log;
}

// Out in the open at the spawn, off every shore, looking along the camp at nothing within reach.
void FaceNothing(TestEngine& engine) {
    Face(engine, 30, 21.5f, 0);
    // Both conditions matter to the callers: a spot inside a fishing zone, or one with an object
    // in view, would no longer stand for a player with nothing to do.
    ASSERT_FALSE(Find<PlayerFishingZoneModel>().IsInZone());
    ASSERT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::none);
}

// Sets the stack straight into the cell, past the container's adding rules, so a test can make
// states such as a count of 0, a tool that is owned but used up. Whatever the cell held is
// replaced. The returned pointer is the stack the game works on, so a test can keep it and watch
// the count fall.
InventoryItemPtr PutTool(int cell, ToolID tool, int count) {
    auto item = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetToolData(tool), count);
    ToolSavableData(item).ResetDurability();
    Find<InventoryToolsModel>().ItemsContainer().FindCellAt(cell)->SetItem(item);
    return item;
}

// The panel lists the tools as they were at its last showing: show it again.
void ShowPanelAgain(TestEngine& engine) {
    // Turning the controller off and on again makes the panel build its list anew; the single
    // frame after it lets the panel come up before cells are read.
    auto& controllers = Find<ControllersSystem>();
    controllers.Deactivation(ControllerID::ActivateToolsViewController);
    controllers.Activation(ControllerID::ActivateToolsViewController);
    engine.Step(1);
}

// Finds the panel's cell for a tool, or null when the panel is not showing or does not list the
// tool. Inactive cells are passed over, because the panel's cells include ones that are not in use
// for the current list.
ToolsCellView* CellOf(ToolID tool) {
    ToolsView* panel = Shown<ToolsView>();
    if (!panel) return nullptr;
    for (ToolsCellView* cell : panel->Cells())
        if (cell->GetGameObject().ActiveSelf() && cell->Item() && InventoryToolsModel::ToolOf(*cell->Item()) == tool)
            return cell;
    return nullptr;
}

// Keeps the order of the panel's own cells, which is what lets a test compare positions. The panel
// has to be showing when this is called.
std::vector<ToolsCellView*> ListedCells() {
    std::vector<ToolsCellView*> listed;
    for (ToolsCellView* cell : Shown<ToolsView>()->Cells())
        if (cell->GetGameObject().ActiveSelf()) listed.push_back(cell);
    return listed;
}

// Reads a whole record as text. The wait comes first because the storage may still be writing when
// the game step is over. A record that was never written gives an empty string, so a search in it
// fails the test with a plain message.
std::string Saved(TestEngine& engine, const char* uuid) {
    // A loaded machine may take a while to write.
    Find<StorageModel>().WaitUntilWritten(std::chrono::seconds(30));
    std::ifstream in(engine.DataDir() / uuid, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own engine and a freshly loaded game scene, so tools, pearls and pins left by
// one test can't reach the next.
struct ToolsPanel : ::testing::Test {
    TestEngine engine;
    void SetUp() override { playertest::LoadGameScene(engine); }
};

}  // namespace

TEST_F(ToolsPanel, OnlyOwnedToolsOtherThanTheHookAreListedInCellOrder) {
    EXPECT_TRUE(ListedCells().empty()) << "a new player owns only the hook, which is never listed";
    // The shovel goes in first but into the later cell, so the expected order, hatchet then
    // shovel, can only come from the cells and not from the order of adding.
    PutTool(2, ToolID::tool_shovel, 2);
    PutTool(1, ToolID::tool_hatchet, 1);
    ShowPanelAgain(engine);
    const auto listed = ListedCells();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->Item()->ID(), "tool_hatchet");
    EXPECT_EQ(listed[1]->Item()->ID(), "tool_shovel");
    EXPECT_EQ(listed[1]->CountText()->GetText(), "2");
    EXPECT_EQ(listed[1]->Icon()->SpriteName(), "Items/tools/tool_shovel");
    EXPECT_FALSE(listed[1]->BrokenObject()->ActiveSelf());
    EXPECT_TRUE(listed[1]->DurabilityObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(listed[1]->RepairFillImage()->FillAmount(), 1.0f) << "a new stack is at full durability";
    // The label holds a sprite tag followed by the price, here 10. Only that piece is searched
    // for, so the words around it are free to change.
    EXPECT_NE(listed[0]->AddButtonText()->GetText().find("<sprite=2>10"), std::string::npos)
        << listed[0]->AddButtonText()->GetText();

    // A tap on a tool toggles its own add button.
    TapChild(*listed[1], "Button");
    EXPECT_TRUE(listed[1]->IsAddButtonsActive());
    EXPECT_FALSE(listed[0]->IsAddButtonsActive());
    TapChild(*listed[1], "Button");
    EXPECT_FALSE(listed[1]->IsAddButtonsActive());
}

TEST_F(ToolsPanel, ABrokenHatchetAtTheLogEmptiesTheHandsAndPinsItUntilOneIsBoughtByTap) {
    // A count of 0 keeps the hatchet in its cell as a used-up tool. The whole shovel beside it is
    // the control: it must not be offered at the log.
    PutTool(1, ToolID::tool_hatchet, 0);
    PutTool(2, ToolID::tool_shovel, 1);
    ShowPanelAgain(engine);
    // 25 pearls cover the price of 10 and leave 15, a number that shows exactly one purchase was
    // charged.
    Find<PearlsModel>().SetPearls(25);
    FaceTheLog(engine);
    ASSERT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::minableObject);

    auto& messages = Find<MessagesViewModel>();
    EXPECT_EQ(HeldId(), "");
    ASSERT_TRUE(messages.HasPinnedMessage());
    EXPECT_EQ(messages.PinnedMessage()->icon, "Items/tools/tool_hatchet");
    EXPECT_TRUE(messages.NotEnoughColor());
    EXPECT_EQ(Find<ToolsViewModel>().TargetToolID(), ToolID::tool_hatchet);
    // The pointer is kept through the purchase: the checks after the tap read the same cell, so
    // they also show that the panel updates it in place without being shown again.
    ToolsCellView* hatchet = CellOf(ToolID::tool_hatchet);
    ASSERT_NE(hatchet, nullptr);
    EXPECT_TRUE(hatchet->IsAddButtonsActive()) << "the missing tool is offered";
    EXPECT_FALSE(CellOf(ToolID::tool_shovel)->IsAddButtonsActive()) << "only the missing one";
    EXPECT_TRUE(hatchet->BrokenObject()->ActiveSelf());
    EXPECT_FALSE(hatchet->DurabilityObject()->ActiveSelf());
    EXPECT_EQ(hatchet->CountText()->GetText(), "0");
    EXPECT_EQ(hatchet->CountText()->GetColor(), hatchet->BrokenTextColor());
    EXPECT_FALSE(Shown<UseToolView>()) << "empty hands strike nothing";

    TapChild(*hatchet, "Add");
    EXPECT_EQ(Find<PearlsModel>().Pearls(), 15) << "the hatchet's price is 10";
    EXPECT_EQ(hatchet->Item()->Count(), 1);
    EXPECT_EQ(hatchet->CountText()->GetText(), "1");
    EXPECT_FALSE(hatchet->BrokenObject()->ActiveSelf());
    EXPECT_FALSE(messages.HasPinnedMessage());
    EXPECT_FALSE(messages.NotEnoughColor());
    EXPECT_FALSE(Find<ToolsViewModel>().HasTargetTool());
    // The purchase is on disk as one: the pearls and the tools record together.
    EXPECT_NE(Saved(engine, PearlsRecord).find("\"Pearls\":15"), std::string::npos);
    // The id and the count are matched as one piece of text, so a count of 1 belonging to some
    // other tool in the record can't satisfy the check.
    EXPECT_NE(Saved(engine, ToolsRecord).find("\"id\":\"tool_hatchet\",\"count\":1"), std::string::npos)
        << Saved(engine, ToolsRecord);
    // Drawing the tool takes time, so the hands are checked only after another second of frames.
    engine.Step(60);
    EXPECT_EQ(HeldId(), "tool_hatchet") << "the bought tool is taken into the hands";
    EXPECT_TRUE(Shown<UseToolView>()) << "a tool held and a log to strike";
}

TEST_F(ToolsPanel, LookingAwayAtNothingOffTheShoresTakesThePinAndTheOffersAway) {
    PutTool(1, ToolID::tool_hatchet, 0);
    ShowPanelAgain(engine);
    FaceTheLog(engine);
    // The pin and the offer must exist first; otherwise the checks after looking away would pass
    // without anything having been taken away.
    ASSERT_TRUE(Find<MessagesViewModel>().HasPinnedMessage());
    ASSERT_TRUE(CellOf(ToolID::tool_hatchet)->IsAddButtonsActive());
    FaceNothing(engine);
    // Asked again here because a failed ASSERT inside FaceNothing only leaves that helper, and the
    // test would carry on from a wrong spot.
    ASSERT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::none);
    EXPECT_EQ(HeldId(), "");
    EXPECT_FALSE(Find<MessagesViewModel>().HasPinnedMessage());
    EXPECT_FALSE(Find<ToolsViewModel>().HasTargetTool());
    EXPECT_FALSE(CellOf(ToolID::tool_hatchet)->IsAddButtonsActive());
}

TEST_F(ToolsPanel, AToolOwnedAndWholeIsTakenAtItsMineableWithNoPin) {
    FaceTheLog(engine);
    ASSERT_TRUE(Find<MessagesViewModel>().HasPinnedMessage()) << "no hatchet owned at all";
    // The player keeps standing at the log, so nothing about the look changes. Only the change in
    // the tools container can make the game choose a tool again, take the hatchet and drop the
    // pin.
    PutTool(1, ToolID::tool_hatchet, 1);  // a change of the tools while none usable is active
    engine.Step(60);
    EXPECT_EQ(HeldId(), "tool_hatchet");
    EXPECT_FALSE(Find<MessagesViewModel>().HasPinnedMessage());
}

// The add button as each player meets it. A tool whose price is 0 is never handed out free.
TEST(ToolsPanelBuy, TheAddButtonChargesOnlyWhatItGivesAndOpensTheStoreWhenShort) {
    // One row of the table: the pearls and price at the start, whether one more hatchet fits, and
    // the two outcomes. The outcomes are separate because a refused purchase doesn't always open
    // the store.
    struct Case {
        const char* name;
        int pearls;
        int price;
        bool roomForIt;
        bool bought;
        bool storeOpens;
    };
    // With 9 pearls against a price of 10 the store opens, and a price of 0 ends the same way with
    // nothing given. Without room there are pearls enough, so neither a charge nor the store
    // follows.
    const Case cases[] = {
        {"affordable", 12, 10, true, true, false},
        {"exactly affordable", 10, 10, true, true, false},
        {"short", 9, 10, true, false, true},
        {"price 0", 50, 0, true, false, true},
        {"no room for it", 50, 10, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for every row, so pearls, tools and the store's state start afresh.
        TestEngine engine;
        playertest::LoadGameScene(engine);
        // A copy of the database's definition, so the row can change the price and the stack size
        // without altering the shared one.
        auto definition = std::make_shared<ToolItemData>(*Find<ItemDbModel>().GetToolData(ToolID::tool_hatchet));
        definition->_addCost = c.price;
        // With a stack size of 1 the single hatchet already fills its stack, so one more would
        // need an empty cell.
        if (!c.roomForIt) definition->stackSize = 1;
        auto& tools = Find<InventoryToolsModel>();
        // Without room: every cell full and the hatchet's stack at its size.
        tools.ItemsContainer().FindCellAt(1)->SetItem(std::make_shared<InventoryItem>(definition, 1));
        if (!c.roomForIt) {
            PutTool(2, ToolID::tool_shovel, 99);
            PutTool(3, ToolID::tool_bag, 99);
        }
        ShowPanelAgain(engine);
        Find<PearlsModel>().SetPearls(c.pearls);
        // The store is closed beforehand, so finding it open at the end can only be the work of
        // the taps.
        Find<StoreViewModel>().SetShow(false);
        const int before = tools.ItemsContainer().FindCellAt(1)->Item()->Count();
        ToolsCellView* hatchet = CellOf(ToolID::tool_hatchet);
        ASSERT_NE(hatchet, nullptr);
        // Nothing is pinned here, so no tool is offered by itself: the first tap opens the add
        // button, and the second one, on Add, buys.
        TapChild(*hatchet, "Button");
        ASSERT_TRUE(hatchet->IsAddButtonsActive());
        TapChild(*hatchet, "Add");
        // In the first row 12 - 10 leaves 2 pearls, in the second 10 - 10 leaves 0; a row that
        // buys nothing must keep its pearls unchanged.
        EXPECT_EQ(Find<PearlsModel>().Pearls(), c.bought ? c.pearls - c.price : c.pearls);
        EXPECT_EQ(tools.ItemsContainer().GetItemCount("tool_hatchet"), before + (c.bought ? 1 : 0));
        EXPECT_EQ(Find<StoreViewModel>().Show(), c.storeOpens);
    }
}

// Blocking takes away only the automatic offer. The pin still tells the player which tool is
// missing, and the add button can still be opened by hand.
TEST_F(ToolsPanel, WithMonetizationBlockedTheMissingToolIsNotOfferedButATapStillShowsItsButton) {
    Find<MonetizationModel>().SetBlocked(true);
    PutTool(1, ToolID::tool_hatchet, 0);
    ShowPanelAgain(engine);
    FaceTheLog(engine);
    ToolsCellView* hatchet = CellOf(ToolID::tool_hatchet);
    ASSERT_TRUE(Find<MessagesViewModel>().HasPinnedMessage());
    EXPECT_FALSE(hatchet->IsAddButtonsActive());
    TapChild(*hatchet, "Button");
    EXPECT_TRUE(hatchet->IsAddButtonsActive());
}

TEST_F(ToolsPanel, TheUseToolButtonStrikesOnceAndTheLastHatchetBreakingEmptiesTheHands) {
    const InventoryItemPtr hatchet = PutTool(1, ToolID::tool_hatchet, 1);
    ShowPanelAgain(engine);
    // Set after the panel was shown, so the bar at 6 / 120 = 0.05 proves that the cell follows the
    // stack while it is on screen.
    ToolSavableData(hatchet).SetDurability(6);  // one strike of 6 left
    ToolsCellView* cell = CellOf(ToolID::tool_hatchet);
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->RepairFillImage()->FillAmount(), 6.0f / 120.0f) << "the bar follows the stack";
    MineableObject& log = FaceTheLog(engine);
    ASSERT_EQ(HeldId(), "tool_hatchet");
    ASSERT_TRUE(Shown<UseToolView>());
    EXPECT_FALSE(Find<MessagesViewModel>().HasPinnedMessage());

    // The tap lands at the button's centre on the screen and goes through pointer handling as a
    // player's would, rather than calling the strike directly.
    playertest::Tap(EventSystem::ScreenCenterOf(Shown<UseToolView>()->GetGameObject()));
    engine.Step(60);
    // One strike takes 15 health from the log; a press that repeated would take more. The same
    // strike uses up the last 6 durability, so the count drops from 1 to 0.
    EXPECT_EQ(log.Health(), log.MaxHealth() - 15) << "a press strikes once";
    EXPECT_EQ(hatchet->Count(), 0) << "the last hatchet broke";
    // The used-up tool stays listed: the cell fetched before the strike now shows the count 0 in
    // the broken colours.
    EXPECT_EQ(cell->CountText()->GetText(), "0");
    EXPECT_EQ(cell->CountText()->GetColor(), cell->BrokenTextColor());
    EXPECT_EQ(cell->Icon()->GetColor(), cell->BrokenIconColor());
    EXPECT_TRUE(cell->BrokenObject()->ActiveSelf());
    EXPECT_FALSE(cell->DurabilityObject()->ActiveSelf());
    EXPECT_EQ(HeldId(), "") << "a broken tool leaves the hands";
    EXPECT_TRUE(Find<MessagesViewModel>().HasPinnedMessage()) << "the log still stands and wants a hatchet";
    EXPECT_FALSE(Shown<UseToolView>());
}

TEST_F(ToolsPanel, TheUseToolButtonShowsOnlyWithAToolHeldOverSomethingItCanDamage) {
    PutTool(1, ToolID::tool_hatchet, 1);
    FaceTheLog(engine);
    EXPECT_TRUE(Shown<UseToolView>());
    FaceNothing(engine);
    EXPECT_FALSE(Shown<UseToolView>()) << "nothing looked at: empty hands";
    // The hook held with nothing ahead: a tool, but nothing to damage.
    Find<ControllersSystem>().Deactivation(ControllerID::ToolSelectionController);
    Hub().ChangeEquippedItem.Try(std::make_shared<InventoryItem>(Find<ItemDbModel>().GetToolData(ToolID::tool_hook)), false);
    engine.Step(60);
    ASSERT_EQ(HeldId(), "tool_hook");
    EXPECT_FALSE(Shown<UseToolView>());
}

// The add buttons' price labels fit their buttons in every language, on each screen played.
TEST_F(ToolsPanel, TheAddLabelsFitTheirButtonsInEveryLanguageAtEachScreen) {
    // One used-up tool and two whole ones, so the labels are measured on cells in both states.
    PutTool(1, ToolID::tool_hatchet, 0);
    PutTool(2, ToolID::tool_shovel, 1);
    PutTool(3, ToolID::tool_bag, 1);
    ShowPanelAgain(engine);
    // Nothing is offered at the spawn, so each tap opens an add button; a second tap on the same
    // cell would close it again.
    for (ToolsCellView* cell : ListedCells()) TapChild(*cell, "Button");
    const std::pair<int, int> screens[] = {{1280, 720}, {1560, 720}, {1024, 768}};
    for (const auto& [width, height] : screens) {
        // The three sizes differ in shape, with width to height of about 1.78, 2.17 and 1.33, so
        // the layout is tried wide, very wide and nearly square.
        Screen::SetResolution(width, height);
        for (const LocalizationLanguageID language : EnumsHelper::GetValues<LocalizationLanguageID>()) {
            // None is a value of the enum but not a language to show text in.
            if (language == LocalizationLanguageID::None) continue;
            Find<LocalizationModel>().SetLanguage(language);
            // A frame for the texts and the layout to take up the new language and size before
            // they are measured.
            engine.Step(1);
            for (ToolsCellView* cell : ListedCells()) {
                ASSERT_TRUE(cell->IsAddButtonsActive());
                Text* label = cell->AddButtonText();
                ASSERT_FALSE(label->VisibleText().empty());
                const Vector2 size = dynamic_cast<RectTransform&>(label->GetTransform()).Size();
                // Half a unit is allowed for rounding in the measured text.
                EXPECT_LE(label->PreferredWidth(), size.x + 0.5f)
                    << width << "x" << height << " " << EnumToString(language) << ": \"" << label->GetText() << "\"";
                EXPECT_LE(label->PreferredHeight(), size.y + 0.5f) << EnumToString(language);
            }
        }
    }
}

TEST(HudMessages, APinStaysUntilRemovedAndRemovingNothingRaisesNothing) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& messages = Find<MessagesViewModel>();
    int added = 0;
    int removed = 0;
    messages.OnAddedMessage.Subscribe([&](MessagesViewModel::MessagePtr) { ++added; });
    messages.OnRemovePinnedMessage.Subscribe([&] { ++removed; });
    messages.RemovePinedMessage();
    EXPECT_EQ(removed, 0);
    messages.PinMessage(ToolID::tool_shovel);
    messages.PinMessage(ToolID::tool_hatchet);
    // Pinning over an existing pin counts as an addition, so both calls raise the event.
    EXPECT_EQ(added, 2);
    EXPECT_EQ(messages.PinnedMessage()->icon, "Items/tools/tool_hatchet") << "a new pin replaces the old";
    messages.RemovePinedMessage();
    messages.RemovePinedMessage();
    // One event in all: replacing the shovel's pin raised none, the first removal raised it, and
    // the second found nothing to remove.
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(messages.HasPinnedMessage());
}
