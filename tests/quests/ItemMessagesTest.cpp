// Item-operation messages over the game's own scene: every gain of coins, pearls, baits, fish,
// boosters, rod cards and tools, and every pearl spent, opens an icon message in the
// resource-messages area, and a gain of the same context while its message is on screen
// grows that message's count and pulses it instead of opening another.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsSystem.h"
#include "engine/ui/RectTransform.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "quests/messages/ActionsLogModel.h"
#include "quests/messages/IconMessageView.h"
#include "quests/messages/ResourceMessagesView.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {

// Reads the active icon messages afresh on each call, in the order the views system lists them.
// The tests match that order against the order of opening, so index 0 is the oldest message. A
// view of another class would come out of the cast as null and still be counted in the size.
std::vector<IconMessageView*> Messages() {
    std::vector<IconMessageView*> shown;
    for (IView* view : Find<ViewsSystem>().ActiveViews(ViewConfigID::IconMessageConfig))
        shown.push_back(dynamic_cast<IconMessageView*>(view));
    return shown;
}

// Asks for the animator's current state on layer 0, so the answer holds only for the frame it is
// asked in. That is why the tests step one frame after a gain and look at once.
bool Pulsing(const IconMessageView& view) {
    return view.GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Pulse");
}

// The expected sprite names come from the item database, not from literals, so the tests follow
// the data when an icon changes. The enum type of the argument picks the table. A scene must be
// loaded before any of these is called.
std::string Icon(IconID id) { return Find<ItemDbModel>().GetIcon(id)->Icon(); }
std::string Icon(BaitID id) { return Find<ItemDbModel>().GetBaitData(id)->Icon(); }
std::string Icon(FishID id) { return Find<ItemDbModel>().GetFishData(id)->Icon(); }

// Nothing is checked here: a fish that was not taken in shows up only as a missing message in the
// calling test.
void AddFish(FishID id) {
    int left = 0;
    Find<InventoryModel>().TryAddFish(InventoryItem(Find<ItemDbModel>().GetFishData(id)), left);
}
// The count travels inside the item, so one call with 4 is a single gain of 4: a shovel gain of 1
// followed by one of 4 must read x5.
void AddTool(ToolID id, int count) {
    Find<InventoryToolsModel>().AddTool(InventoryItem(Find<ItemDbModel>().GetToolData(id), count));
}

// gtest builds a new fixture for each test, so the engine, the scene and the balances are never
// shared between tests.
class ItemMessages : public ::testing::Test {
protected:
    TestEngine engine;
    // Prepares a scene with a quiet message area. The balances of 500 cover what the tests spend,
    // 7 pearls and 50 coins. They are set before Settle, so a message raised by loading or by
    // setting them is gone before the test body starts. A fatal failure here makes gtest skip the
    // body.
    void SetUp() override {
        playertest::LoadGameScene(engine);
        Find<PearlsModel>().SetPearls(500);
        Find<CoinsModel>().SetCoins(500);
        // Without the area on screen, the checks that no message is open would pass without
        // proving anything.
        ASSERT_TRUE(Find<ViewsSystem>().IsShow(ViewConfigID::ResourceMessages));
        Settle();
    }
    // Every message on the screen runs out.
    void Settle() {
        // Steps frame by frame and stops at the first one with no message. The limit of 600 frames
        // ends the wait when a message never hides, and the assertion below then reports it.
        for (int frame = 0; frame < 60 * 10 && !Messages().empty(); ++frame) engine.Step(1);
        // A fatal assertion returns only from Settle. A test that calls it carries on with its
        // next line, though it is already marked as failed.
        ASSERT_TRUE(Messages().empty());
    }
};

}  // namespace

TEST_F(ItemMessages, GainsOfOneContextMergeWhileTheirMessageIsOnScreen) {
    struct Expected {
        std::string icon;
        const char* count;
        // The default lets the rows for gains leave this out; only the row for spent pearls sets
        // it.
        bool removed = false;
    };
    struct Case {
        const char* name;
        std::vector<std::function<void()>> gains;  // a frame apart
        std::vector<Expected> messages;             // in the order they opened
    };
    // The amount is captured by value because the returned function runs later, when its case is
    // reached, long after this call has ended.
    auto coins = [](int n) { return [n] { Find<CoinsModel>().AddCoins(n, AddCoinsType::SellFish); }; };
    auto bait = [](BaitID id) { return [id] { Find<InventoryBitesModel>().TryAddBite(id); }; };
    // The icons are looked up while the table is built, but the gains run only in the loop below.
    // In the pearl row the gain of 3 reads x3, while the spendings of 2 and 5 merge into a second
    // message of x7: gaining and spending share an icon but not a context. An empty message list
    // means that nothing may open.
    const std::vector<Case> cases = {
        {"three coin gains", {coins(5), coins(10), coins(20)}, {{Icon(IconID::coin), "x35"}}},
        {"a lootbox's coins as well", {[] { Find<CoinsModel>().AddCoins(40, AddCoinsType::LootboxReward); }},
         {{Icon(IconID::coin), "x40"}}},
        {"baits 1, 2, 1", {bait(BaitID::worms_1), bait(BaitID::worms_2), bait(BaitID::worms_1)},
         {{Icon(BaitID::worms_1), "x2"}, {Icon(BaitID::worms_2), "x1"}}},
        {"pearls gained and spent",
         {[] { Find<PearlsModel>().AddPearls(3, AddPearlsType::RewardedVideo); },
          [] { Find<PearlsModel>().RemvoePearls(2, RemovePearlsType::BuyTool); },
          [] { Find<PearlsModel>().RemvoePearls(5, RemovePearlsType::UpgradeRod); }},
         {{Icon(IconID::pearl), "x3"}, {Icon(IconID::pearl), "x7", true}}},
        {"two fish of a species and one of another", {[] { AddFish(FishID::Fish2); }, [] { AddFish(FishID::Fish5); },
                                                      [] { AddFish(FishID::Fish2); }},
         {{Icon(FishID::Fish2), "x2"}, {Icon(FishID::Fish5), "x1"}}},
        {"rod cards", {[] { Find<FishingRodsModel>().AddRodCrads(2); }, [] { Find<FishingRodsModel>().AddRodCrads(3); }},
         {{Icon(IconID::rodCard), "x5"}}},
        {"boosters", {[] { Find<BoostersModel>().AddBooster(BoosterID::Pistol, 2); }},
         {{Find<ItemDbModel>().GetBoosterData(BoosterID::Pistol)->Icon(), "x2"}}},
        {"tools by kind", {[] { AddTool(ToolID::tool_shovel, 1); }, [] { AddTool(ToolID::tool_bag, 2); },
                           [] { AddTool(ToolID::tool_shovel, 4); }},
         {{Find<ItemDbModel>().GetToolData(ToolID::tool_shovel)->Icon(), "x5"},
          {Find<ItemDbModel>().GetToolData(ToolID::tool_bag)->Icon(), "x2"}}},
        {"coins spent show nothing", {[] { Find<CoinsModel>().RemvoeCoins(50, RemoveCoinsType::UpgradeRod); }}, {}},
    };
    // The cases share one scene, so each must end with an empty screen. Without the Settle at the
    // end, the 40 lootbox coins could join the x35 message of the first case and read x75.
    for (const Case& c : cases) {
        for (const auto& gain : c.gains) {
            // An unchanged size after the gain means it merged. For baits 1, 2, 1 the size goes 0
            // to 1, 1 to 2, then stays at 2, so only the third gain is checked for a pulse. Spent
            // coins go from 0 to 0, which the test for a size above 0 keeps out.
            const std::size_t before = Messages().size();
            gain();
            engine.Step(1);
            // A gain that merged pulses the message it went into.
            if (Messages().size() == before && before > 0) {
                bool pulsed = false;
                // One pulsing message is enough; this does not tell which of them it is. The
                // counts checked below show where the gain went.
                for (IconMessageView* view : Messages()) pulsed = pulsed || Pulsing(*view);
                EXPECT_TRUE(pulsed) << c.name;
            }
        }
        const auto shown = Messages();
        // This has to be fatal, because the loop below uses the index of a shown message to read
        // the expected ones. It also ends the whole test, so later cases do not run.
        ASSERT_EQ(shown.size(), c.messages.size()) << c.name;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Expected& expected = c.messages[i];
            const IconMessageView& view = *shown[i];
            EXPECT_EQ(view.IconImage()->SpriteName(), expected.icon) << c.name << " #" << i;
            EXPECT_EQ(view.ValueText()->GetText(), expected.count) << c.name << " #" << i;
            EXPECT_TRUE(view.ValueObject()->ActiveSelf()) << c.name << " #" << i;
            // The added and removed marks must be exact opposites, so both are checked: a reused
            // view could otherwise show the two together.
            EXPECT_EQ(view.RemovedItemIconObject()->ActiveSelf(), expected.removed) << c.name << " #" << i;
            EXPECT_EQ(view.AddedItemIconObject()->ActiveSelf(), !expected.removed) << c.name << " #" << i;
            EXPECT_EQ(view.GetTransform().Parent(), Find<ResourceMessagesView>().ContainerContent()) << c.name;
        }
        Settle();
    }
}

TEST_F(ItemMessages, AMergeGrowsTheCountOfTheMessageOnScreenPulsesItAndShowsItsCount) {
    auto& coins = Find<CoinsModel>();
    coins.AddCoins(5, AddCoinsType::SellFish);
    engine.Step(1);
    ASSERT_EQ(Messages().size(), 1u);
    // The reference is taken once and kept through both merges, so the later checks prove that
    // this very view grew and was not replaced by another.
    IconMessageView& view = *Messages()[0];
    EXPECT_EQ(view.ValueText()->GetText(), "x5");
    EXPECT_FALSE(Pulsing(view)) << "a new message shows, it does not pulse";
    // A reused view keeps the count element as its last use left it: a merge shows it.
    view.SetIsVisibleCount(false);
    // Each gain adds 1 if the view pulses in the frame after it, so two merges must give 2.
    int pulses = 0;
    for (int gain : {10, 20}) {
        // The waits keep the message on screen: the last gain is checked 43 frames after the first
        // one, while the next test shows a message still open after 61. The count goes from 5 to
        // 15 to 35.
        engine.Step(20);
        coins.AddCoins(gain, AddCoinsType::SellFish);
        engine.Step(1);
        pulses += Pulsing(view);
    }
    EXPECT_EQ(pulses, 2);
    EXPECT_EQ(view.ValueText()->GetText(), "x35");
    EXPECT_TRUE(view.ValueObject()->ActiveSelf());
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ItemMessages, AGainAfterItsMessageHasGoneOpensANewOneFromThatGain) {
    auto& coins = Find<CoinsModel>();
    coins.AddCoins(5, AddCoinsType::SellFish);
    engine.Step(1);
    ASSERT_EQ(Messages().size(), 1u);
    // It stays a while, then hides itself at the end of its animation.
    engine.Step(60);
    EXPECT_EQ(Messages().size(), 1u);
    // The wait must end with an empty screen. If the first message were still open, the 7 coins
    // would merge into it and read x12 instead of x7.
    Settle();
    coins.AddCoins(7, AddCoinsType::SellFish);
    engine.Step(1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->ValueText()->GetText(), "x7");
    EXPECT_FALSE(Pulsing(*Messages()[0]));
}

TEST_F(ItemMessages, WhileTheAreaIsOffNoMessageOpensAndItsGainsAreNotShownLater) {
    auto& controllers = Find<ControllersSystem>();
    controllers.Deactivation(ControllerID::ActivateResourceMessagesViewController);
    // Checked without stepping a frame: the area has to be off as soon as the deactivation
    // returns, or the gains below would still find it.
    ASSERT_FALSE(Find<ViewsSystem>().IsShow(ViewConfigID::ResourceMessages));
    Find<CoinsModel>().AddCoins(5, AddCoinsType::SellFish);
    Find<InventoryBitesModel>().TryAddBite(BaitID::worms_1);
    engine.Step(1);
    EXPECT_TRUE(Messages().empty());
    controllers.Activation(ControllerID::ActivateResourceMessagesViewController);
    // This frame gives a gain that had been held back the chance to appear, so the empty screen
    // shows that none was kept.
    engine.Step(1);
    EXPECT_TRUE(Messages().empty());
    Find<CoinsModel>().AddCoins(6, AddCoinsType::SellFish);
    engine.Step(1);
    ASSERT_EQ(Messages().size(), 1u);
    // The count tells the same story: x11 would mean that the 5 coins gained while the area was
    // off had been remembered.
    EXPECT_EQ(Messages()[0]->ValueText()->GetText(), "x6");
}

// Under a hidden area an icon message could never finish its animation and would stay shown,
// stuck, for good: the area takes its messages with it.
TEST_F(ItemMessages, TakingTheAreaOffTheScreenTakesItsMessagesWithIt) {
    auto& controllers = Find<ControllersSystem>();
    Find<CoinsModel>().AddCoins(5, AddCoinsType::SellFish);
    Find<InventoryBitesModel>().TryAddBite(BaitID::worms_1);
    engine.Step(1);
    ASSERT_EQ(Messages().size(), 2u);
    controllers.Deactivation(ControllerID::ActivateResourceMessagesViewController);
    // No frame passes between the deactivation and this check, so the messages must be gone by the
    // time the call returns.
    EXPECT_TRUE(Messages().empty());
    controllers.Activation(ControllerID::ActivateResourceMessagesViewController);
    // Bringing the area back must not bring its messages back. After 300 frames, one that had
    // returned and got stuck would still be here.
    engine.Step(60 * 5);
    EXPECT_TRUE(Messages().empty());
}

// The area stays on here and only the controller is off, so the empty screen is due to the
// controller and not to a hidden area.
TEST_F(ItemMessages, WithTheForwardingControllerOffGainsOpenNothing) {
    Find<ControllersSystem>().Deactivation(ControllerID::MessagesController);
    Find<CoinsModel>().AddCoins(5, AddCoinsType::SellFish);
    Find<FishingRodsModel>().AddRodCrads(2);
    engine.Step(1);
    EXPECT_TRUE(Messages().empty());
}

// Five gains of different contexts land in the same frame, so none can merge and five messages
// have to share the area.
TEST_F(ItemMessages, TheMessagesStackInTheAreaWithoutCoveringEachOther) {
    Find<CoinsModel>().AddCoins(5, AddCoinsType::SellFish);
    Find<PearlsModel>().AddPearls(1, AddPearlsType::CatchFishReward);
    Find<FishingRodsModel>().AddRodCrads(2);
    AddFish(FishID::Fish1);
    Find<InventoryBitesModel>().TryAddBite(BaitID::worms_1);
    // Thirty frames let the messages take their places, and fall short of the 61 for which a
    // message is known to stay open.
    engine.Step(30);
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 5u);
    // World rectangles put the area and the messages into one coordinate space, so their edges can
    // be compared although they have different parents. The cast to a reference throws if a
    // transform is not a RectTransform.
    const Rect area = dynamic_cast<RectTransform&>(Find<ResourceMessagesView>().GetTransform()).WorldRect();
    for (std::size_t a = 0; a < shown.size(); ++a) {
        const Rect one = dynamic_cast<RectTransform&>(shown[a]->GetTransform()).WorldRect();
        // Half a unit of slack on each edge absorbs rounding in the layout.
        EXPECT_GE(one.YMin(), area.YMin() - 0.5f) << a;
        EXPECT_LE(one.YMax(), area.YMax() + 0.5f) << a;
        // Starting at a + 1 visits each pair once and never compares a message with itself: 5
        // messages make 10 pairs.
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const Rect other = dynamic_cast<RectTransform&>(shown[b]->GetTransform()).WorldRect();
            // Two messages are apart when either one ends before the other begins, whichever is
            // higher. With the slack, an upper edge at 100 and a lower edge at 99.6 still pass,
            // since 100 is below 100.1. Only the vertical axis counts, as the messages are
            // stacked.
            EXPECT_TRUE(one.YMax() <= other.YMin() + 0.5f || other.YMax() <= one.YMin() + 0.5f) << a << " and " << b;
        }
    }
}

// The hub makes a fresh record for each call; the records tell their contexts apart.
TEST(ActionsLog, EachCallMakesAFreshRecordOfItsKindAndCount) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& log = Find<ActionsLogModel>();
    // Both records of a case are held at the same time, so different pointers really mean
    // different objects.
    std::vector<ItemsOperationMessagePtr> records;
    Subscriptions bag;
    // The callback refers to the list by reference. The bag is declared after the list and so is
    // destroyed before it.
    bag.Add(log.OnMessageRecived, [&](ItemsOperationMessagePtr record) { records.push_back(record); });
    struct Case {
        const char* name;
        std::function<void()> call;
        InventoryMessageType type;
        int count;
    };
    // The counts differ from row to row, so a value that ends up in the wrong record is noticed.
    // Fish are logged without a count, and their record must say 1.
    const Case cases[] = {
        {"coins", [&] { log.CollectCoins(4, AddCoinsType::SellFish); }, InventoryMessageType::AddedCoinsMessage, 4},
        {"pearls", [&] { log.CollectPerls(5, AddPearlsType::Undefined); }, InventoryMessageType::AddedPearlsMessage, 5},
        {"pearls spent", [&] { log.RemovePerls(6, RemovePearlsType::TaskReroll); }, InventoryMessageType::RemovedPearlsMessage, 6},
        {"bait", [&] { log.CollectBait(BaitID::bugs_1, 7); }, InventoryMessageType::AddedBaitMessage, 7},
        {"fish", [&] { log.CollectFish(FishID::Fish9); }, InventoryMessageType::AddedFishMessage, 1},
        {"booster", [&] { log.CollectBooster(BoosterID::Pistol, 8); }, InventoryMessageType::AddedBoosterMessage, 8},
        {"rod cards", [&] { log.CollectRodCards(9); }, InventoryMessageType::AddedRodCardsMessage, 9},
        {"tools", [&] { log.CollectTools(ToolID::tool_bag, 10); }, InventoryMessageType::AddedToolsMessage, 10},
    };
    for (const Case& c : cases) {
        records.clear();
        c.call();
        c.call();
        // No frame is stepped: the records must arrive during the calls themselves. The check is
        // fatal because the lines below read both entries.
        ASSERT_EQ(records.size(), 2u) << c.name;
        EXPECT_NE(records[0], records[1]) << c.name << ": a fresh record each time";
        EXPECT_EQ(records[0]->MessageType(), c.type) << c.name;
        EXPECT_EQ(records[0]->Count, c.count) << c.name;
        EXPECT_TRUE(records[0]->HasSameContext(records[1].get())) << c.name;
        // Having nothing to compare with is an ordinary answer of false, not an error.
        EXPECT_FALSE(records[0]->HasSameContext(nullptr)) << c.name;
    }
}

// Within one kind the item's id decides, so two separate records of worms_1 match and bugs_1 does
// not. Comparing across kinds throws, so a caller has to match the kinds before it asks about the
// context.
TEST(ItemsOperationMessage, ContextsAreTheItemsOwnAndAnotherKindIsACastError) {
    AddedBaitMessage worms(BaitID::worms_1), otherWorms(BaitID::worms_1), bugs(BaitID::bugs_1);
    AddedFishMessage fish(FishID::Fish1);
    AddedCoinsMessage coins;
    AddedPearlsMessage pearls;
    EXPECT_TRUE(worms.HasSameContext(&otherWorms));
    EXPECT_FALSE(worms.HasSameContext(&bugs));
    EXPECT_THROW(worms.HasSameContext(&fish), std::bad_cast);
    // Coins and pearls carry no item id here, yet comparing them throws all the same and does not
    // simply answer false.
    EXPECT_THROW(coins.HasSameContext(&pearls), std::bad_cast);
    EXPECT_EQ(coins.MessageType(), InventoryMessageType::AddedCoinsMessage);
    EXPECT_EQ(pearls.MessageType(), InventoryMessageType::AddedPearlsMessage);
}
