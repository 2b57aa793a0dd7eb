// Selling fish at the trader, as the game's scene runs it: the camp fire's trader opens the
// fish window in trading mode and the bubble with what all the fish are worth; the sell-all
// button sells one unit per cell per press, each fish credited with the sale's reason and
// announced after it left, with one coin flight for the total; the sale and a bought cell reach
// the disk together with their coins or pearls; the HUD fish button reads used/total and
// toggles the window except while trading; the window grows its cell views with the inventory;
// the add-cell buttons offer the video or the pearls as the rules say; the give-away button.
#include <gtest/gtest.h>

#include <fstream>

#include "core/audio/AudioSystem.h"
#include "core/views/ViewsSystem.h"
#include "engine/render/Camera.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/fishinventory/InventoryButtonView.h"
#include "inventory/fishinventory/InventoryButtonViewModel.h"
#include "inventory/fishinventory/InventoryView.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/purchases/WatchRewardedCellPurchase.h"
#include "inventory/trade/AnimatedCoinsModel.h"
#include "inventory/trade/GiveAwayFishView.h"
#include "inventory/trade/SellFishView.h"
#include "inventory/trade/TradeModel.h"
#include "inventory/trade/__CampFireObjectView.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/WorldCameraModel.h"
#include "engine/physics/Physics.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"

using namespace playertest;

namespace {

// The tests keep the pointer after putting the item in a cell, so they can still read its id and
// reward once the sale has emptied that cell. The count is one unit unless a test asks for a
// stack, as the sell-all test does with its pair of 2.
InventoryItemPtr Fish(FishID id, float weight, int count = 1) {
    auto item = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetFishData(id), count);
    FishSavableData(item).SetWeight(weight);
    return item;
}

InventoryItemsContainer& FishCells() { return Find<InventoryModel>().ItemsContainer(); }

// The fish inventory with exactly these cells (null: an empty cell).
void SetCells(std::initializer_list<InventoryItemPtr> items) {
    auto& container = FishCells();
    // Dropping all cells first makes the count exactly the length of the list, whatever the scene
    // started with. Each pass then appends a cell and fills it through back(), so the add has to
    // come before the set. {a, nullptr, b} ends as three cells with the middle one empty.
    container.KeepFirstCells(0);
    for (const auto& item : items) {
        container.AddCell();
        container.Cells().back()->SetItem(item);
    }
}

// Waits for pending saves before opening the record, so a test reads what the game has finished
// writing and not an older state. A record that does not exist reads as an empty string, since the
// failed stream has nothing to copy.
std::string SaveText(const TestEngine& engine, const std::string& uuid) {
    engine.WaitForSaves();
    std::ifstream in(engine.DataDir() / uuid);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parsing runs with exceptions off: a missing or broken record gives a discarded value here
// instead of a throw, so the test has to look into the result to notice. The sale test asserts a
// known fish count first for that reason.
Json Saved(const TestEngine& engine, const std::string& uuid) {
    return Json::parse(SaveText(engine, uuid), nullptr, false);
}

__CampFireObjectView& CampFire() { return Find<__CampFireObjectView>(); }

// The player stands beside the camp fire looking down at it, or turned away from it.
void LookAtTrader(TestEngine& engine, bool looking) {
    // The player is put 1.6 units before the fire along z. With yaw 0 he faces +z, straight at it,
    // and the camera's pitch of 25 tips the view down; yaw 180 keeps the same spot but turns his
    // back, so the two calls differ by the look alone and not by distance.
    const Vector3 fire = CampFire().GetTransform().Position();
    Hub().GetTransform().SetPosition({fire.x, 2.05f, fire.z - 1.6f});
    Hub().GetTransform().SetEulerAngles({0, looking ? 0.0f : 180.0f, 0});
    Find<WorldCameraModel>().WorldCamera()->GetTransform().SetLocalEulerAngles({25, 0, 0});
    // Position and angles were set directly on the transforms, so physics has to be told before
    // the next step, or a query there could still meet the old poses.
    Physics::SyncTransforms();
    engine.Step(30);  // the window has slid in and shows its buttons
}

// Null stands for a closed window, so tests use this both to reach the view and to check that it
// is on screen. It asks the views system on each call; a pointer kept from before a close or
// reopen should be fetched again.
InventoryView* Window() { return Find<ViewsSystem>().IsShow(ViewConfigID::Inventory) ? Shown<InventoryView>() : nullptr; }

// Takes null as inactive, and looks at the whole chain of parents: a button that is on itself but
// sits under a switched-off object counts as not showing. The price checks use ActiveSelf instead,
// which reads the object's own switch.
bool Active(const Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }

// What selling hears, in order.
struct SaleLog {
    // One list for all three events, so comparing it with an expected vector checks the order
    // across them as well as their contents. A test clears it between presses to look at one press
    // alone.
    std::vector<std::string> lines;
    // The callbacks added to this bag capture the log's own address, so a log has to stay where it
    // was built and must not be copied or moved while they can still run.
    Subscriptions bag;
    SaleLog() {
        // Counts the fish at the very moment the coins arrive. This is what shows that the unit
        // has already left the inventory when its price is credited.
        bag.Add(Find<CoinsModel>().OnCoinsAdded, [this](int coins, AddCoinsType type) {
            lines.push_back("coins " + std::to_string(coins) + " " + std::string(EnumName(type)) + " with " +
                            std::to_string(ItemsIn(Find<InventoryModel>())) + " fish left");
        });
        // Records the balance at the moment of the announcement, so a sale announced before its
        // credit would show the old amount and fail the comparison.
        bag.Add(Find<TradeModel>().OnFishSold, [this](const std::string& id) {
            lines.push_back("sold " + id + " at " + std::to_string(Find<CoinsModel>().Coins()) + " coins");
        });
        bag.Add(Find<AnimatedCoinsModel>().OnPlayCoinsAnimation,
                [this](int coins, Vector2) { lines.push_back("fly " + std::to_string(coins)); });
    }
};

}  // namespace

TEST(FishButton, ReadsUsedOverTotalCellsWithItsFillAndFollowsTheInventory) {
    TestEngine engine;
    LoadGameScene(engine);
    auto* button = Shown<InventoryButtonView>();
    ASSERT_NE(button, nullptr) << "the fish button is on the HUD from the start";
    struct Case {
        std::vector<bool> cells;
        const char* text;
        float fill;
    };
    // Each row lists which cells hold a fish; the text is occupied over total and the fill is
    // their quotient. The first row has 3 fish in 8 cells, so "3/8" and 3 / 8 = 0.375. The rows
    // also cover none used, all used and no cells.
    const Case cases[] = {
        {{true, false, true, false, true, false, false, false}, "3/8", 0.375f},
        {{false, false, false, false, false, false}, "0/6", 0},
        {{true}, "1/1", 1},
        {{}, "0/0", 0},  // no cells: empty, not a division by zero
    };
    for (const Case& c : cases) {
        FishCells().KeepFirstCells(0);
        for (bool occupied : c.cells) {
            FishCells().AddCell();
            if (occupied) FishCells().Cells().back()->SetItem(Fish(FishID::Fish1, 300));
        }
        FishCells().OnChanged.Invoke();  // dropping cells raises nothing by itself
        EXPECT_EQ(button->TextField(), c.text);
        EXPECT_FLOAT_EQ(button->FillImage()->FillAmount(), c.fill) << c.text;
    }
}

TEST(FishButton, APressTogglesTheWindowWithAClickButNotWhileTrading) {
    TestEngine engine;
    LoadGameScene(engine);
    std::vector<AudioID> sounds;
    Subscriptions bag;
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { sounds.push_back(id); });
    // The view model says whether the window is meant to be open, while Window() finds the view
    // really on screen. Both are checked after each toggle, with one step between the tap and the
    // check.
    auto& window = Find<InventoryViewModel>();
    EXPECT_FALSE(window.Show()) << "the window starts closed";
    Tap(CentreOf<InventoryButtonView>());
    engine.Step(1);
    EXPECT_TRUE(window.Show());
    EXPECT_NE(Window(), nullptr);
    // Comparing the whole list also proves that the press made exactly one sound; opening the
    // window adds none of its own.
    EXPECT_EQ(sounds, std::vector<AudioID>{AudioID::Click});
    Tap(CentreOf<InventoryButtonView>());
    engine.Step(1);
    EXPECT_FALSE(window.Show());
    EXPECT_EQ(Window(), nullptr);

    // The second press left the window closed, so it is the trader that opens it here. The next
    // press would close it if the button still toggled.
    LookAtTrader(engine, true);
    ASSERT_TRUE(window.CanTrade());
    ASSERT_TRUE(window.Show());
    Tap(CentreOf<InventoryButtonView>());
    engine.Step(1);
    EXPECT_TRUE(window.Show()) << "while trading the button leaves the window alone";
    EXPECT_NE(Window(), nullptr);
}

TEST(FishButton, ANewFishFlashesTheButtonAfterATenthOfASecondAndItsOwnDelay) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& model = Find<InventoryButtonViewModel>();
    int flashes = 0;
    Subscriptions bag;
    bag.Add(model.OnHilight, [&] { ++flashes; });
    int left = 0;
    Find<InventoryModel>().TryAddFish(*Fish(FishID::Fish3, 1200), left);
    engine.Step(3);  // 0.05 s
    EXPECT_EQ(flashes, 0);
    engine.Step(4);  // 0.117 s
    EXPECT_EQ(flashes, 1);
    Image* icon = Shown<InventoryButtonView>()->Icon();
    ASSERT_NE(icon, nullptr);
    engine.Step(48);  // 0.9 s: the flash itself waits its delay of 1 s
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1);
    engine.Step(30);  // 1.4 s: swelling
    EXPECT_GT(icon->GetTransform().LocalScale().x, 1.05f);
    engine.Step(60);
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1);
}

TEST(Trader, LookingAtTheCampFireOpensTheWindowToTradeWithTheBubbleAndLookingAwayClosesBoth) {
    TestEngine engine;
    LoadGameScene(engine);
    const auto a = Fish(FishID::Fish3, 1200), b = Fish(FishID::Fish1, 300), c = Fish(FishID::Fish2, 800);
    // Empty cells lie between and after the fish, so the bubble's sum has to skip them and still
    // reach the last fish.
    SetCells({a, nullptr, b, c, nullptr, nullptr});
    auto& window = Find<InventoryViewModel>();
    LookAtTrader(engine, true);
    EXPECT_TRUE(window.CanTrade());
    EXPECT_TRUE(window.Show());
    ASSERT_NE(Window(), nullptr);
    auto* bubble = Shown<SellFishView>();
    ASSERT_NE(bubble, nullptr);
    // Holds as a plain sum because each of the three items is a single unit; RewardOf gives the
    // price of one unit, as the sell-all test shows with its pair.
    const int worth = FishSavableData::RewardOf(*a) + FishSavableData::RewardOf(*b) + FishSavableData::RewardOf(*c);
    EXPECT_EQ(bubble->CoinsText()->GetText(), std::to_string(worth));
    EXPECT_EQ(bubble->MessageText()->GetText(), "All your fish");
    EXPECT_TRUE(Active(Window()->SellButton())) << "the sell button shows while trading";

    // One fish sold: the bubble reads the rest at once.
    FishCells().Cells()[0]->SetItem(nullptr);
    EXPECT_EQ(bubble->CoinsText()->GetText(), std::to_string(worth - FishSavableData::RewardOf(*a)));

    // Same place, turned round: the trade ends because the look ends, although the player has not
    // stepped away.
    LookAtTrader(engine, false);
    EXPECT_FALSE(window.CanTrade());
    EXPECT_FALSE(window.Show());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(Find<ViewsSystem>().IsShow(ViewConfigID::SellFishConfig));
}

TEST(Trader, TheBubbleReadsNoughtForNoFishAndStaysInsideItsBoundsWhereverTheFireIs) {
    TestEngine engine;
    LoadGameScene(engine);
    SetCells({nullptr, nullptr});
    // Shown as the trader shows it, but with the player looking elsewhere, so that moving the
    // fire around does not end the look.
    auto* bubble = Find<ViewsSystem>().Show<SellFishView>(ViewConfigID::SellFishConfig);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->CoinsText()->GetText(), "0");
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Clamping points far beyond any screen gives back the two extreme corners the bubble may
    // take. The test thus learns the bounds from the view itself and needs no knowledge of the
    // canvas size.
    const Vector2 low = bubble->Clamp({-1e9f, -1e9f}), high = bubble->Clamp({1e9f, 1e9f});
    // The fire moved behind the camera, far off to each side, right at the eye and far ahead.
    const Transform& eye = camera->GetTransform();
    // These are worked out before the fire is moved and depend on the camera, which stays put.
    // They pick the awkward cases of turning a world point into a screen point: negative depth,
    // far outside the sides and the top, and the pivot lying on the eye, where the depth is zero.
    // The last place is an ordinary one ahead.
    const Vector3 places[] = {eye.Position() - eye.Forward() * 3.0f, eye.Position() + eye.Right() * 40.0f + eye.Forward(),
                              eye.Position() - eye.Right() * 40.0f + eye.Forward(), eye.Position() + eye.Up() * 30.0f + eye.Forward(),
                              eye.Position() - CampFire().ViewPivot(), eye.Position() + eye.Forward() * 20.0f};
    for (const Vector3& place : places) {
        CampFire().GetTransform().SetPosition(place);
        engine.Step(1);
        // Asserted in each pass, because a bubble that had been hidden would keep its last
        // position and let the bounds checks pass without testing anything.
        ASSERT_TRUE(Find<ViewsSystem>().IsShow(ViewConfigID::SellFishConfig));
        // The four comparisons also catch a position that is not a number, since any ordered
        // comparison with NaN is false.
        const Vector2 at = bubble->GetRectTransform()->AnchoredPosition();
        EXPECT_GE(at.x, low.x);
        EXPECT_LE(at.x, high.x);
        EXPECT_GE(at.y, low.y);
        EXPECT_LE(at.y, high.y);
    }
}

TEST(Selling, SellAllSellsOneUnitPerCellCreditsEachFishBeforeAnnouncingItAndFliesTheTotalOnce) {
    TestEngine engine;
    LoadGameScene(engine);
    const auto first = Fish(FishID::Fish3, 1200), pair = Fish(FishID::Fish1, 300, 2);
    SetCells({first, nullptr, pair});
    const int coinsBefore = Find<CoinsModel>().Coins();
    LookAtTrader(engine, true);
    ASSERT_NE(Window(), nullptr);
    // Both are prices for one unit, though the second item holds two. That is why the balance
    // after two presses is checked as one + 2 * two.
    const int one = FishSavableData::RewardOf(*first), two = FishSavableData::RewardOf(*pair);
    ASSERT_GT(one, 0);
    // Created after the trader has opened the window, so the log starts empty and holds nothing
    // but what the presses cause.
    SaleLog log;
    std::vector<Vector2> from;
    Subscriptions bag;
    bag.Add(Find<AnimatedCoinsModel>().OnPlayCoinsAnimation, [&](int, Vector2 at) { from.push_back(at); });

    Tap(EventSystem::ScreenCenterOf(Window()->SellButton()->GetGameObject()));
    // Three units are in the cells at the start. The first fish leaves and 2 remain, its coins
    // arrive and it is announced; then one unit of the pair leaves, 1 remains, and the same
    // follows. The coins fly once at the end, with the sum of both prices.
    const std::vector<std::string> expected = {
        "coins " + std::to_string(one) + " SellFish with 2 fish left",
        "sold " + first->ID() + " at " + std::to_string(coinsBefore + one) + " coins",
        "coins " + std::to_string(two) + " SellFish with 1 fish left",
        "sold " + pair->ID() + " at " + std::to_string(coinsBefore + one + two) + " coins",
        "fly " + std::to_string(one + two),
    };
    EXPECT_EQ(log.lines, expected);
    ASSERT_EQ(from.size(), 1u);
    EXPECT_EQ(from[0], EventSystem::ScreenCenterOf(Window()->SellButton()->GetGameObject()))
        << "the coins leave from the sell button";
    EXPECT_EQ(ItemsIn(Find<InventoryModel>()), 1) << "the pair gives up one unit per press";

    log.lines.clear();
    Tap(EventSystem::ScreenCenterOf(Window()->SellButton()->GetGameObject()));
    // The first cell is empty by now, so a single unit is sold: one line for the coins, one for
    // the sale, one for the flight.
    EXPECT_EQ(log.lines.size(), 3u) << "the second unit of the pair, then its flight";
    EXPECT_EQ(ItemsIn(Find<InventoryModel>()), 0);
    EXPECT_EQ(Find<CoinsModel>().Coins(), coinsBefore + one + 2 * two);

    log.lines.clear();
    std::vector<AudioID> sounds;
    // Subscribed just before the last press, so the sounds of the two real sales are not in the
    // list. What remains is the button's own click, with nothing added for a sale.
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { sounds.push_back(id); });
    Tap(EventSystem::ScreenCenterOf(Window()->SellButton()->GetGameObject()));
    EXPECT_TRUE(log.lines.empty()) << "nothing to sell: no coins, no event, no flight";
    EXPECT_EQ(sounds, std::vector<AudioID>{AudioID::Click});
}

TEST(Selling, ASaleReachesTheDiskWithItsCoinsAndABoughtCellWithItsPearls) {
    TestEngine engine;
    LoadGameScene(engine);
    SetCells({Fish(FishID::Fish3, 1200), Fish(FishID::Fish1, 300), nullptr, nullptr, nullptr, nullptr});
    Find<PearlsModel>().SetPearls(100);
    // Writes a full starting state, so that the records exist and the later reads show a change
    // made by the sale and the purchase.
    Find<StorageModel>().SaveAll();
    const std::string fishUuid = Find<InventoryModel>().GetData().UUID();
    const std::string coinsUuid = Find<CoinsModel>().GetData().UUID();
    const std::string pearlsUuid = Find<PearlsModel>().GetData().UUID();
    // Reads the record afresh at each call and adds up the units, not the cells, so a stack of 2
    // would count as 2. An empty cell has no object under "_item" and is passed over.
    const auto fishOnDisk = [&] {
        int count = 0;
        const Json saved = Saved(engine, fishUuid);
        for (const auto& cell : saved["ItemsContainer"]["cells"])
            if (cell["_item"].is_object()) count += cell["_item"]["count"].get<int>();
        return count;
    };
    // Proves that the reader finds the fish while they are there. Without it, the 0 expected after
    // the sale could just as well come from a record that was read wrongly.
    ASSERT_EQ(fishOnDisk(), 2) << SaveText(engine, fishUuid);

    LookAtTrader(engine, true);
    ASSERT_NE(Window(), nullptr);
    Tap(EventSystem::ScreenCenterOf(Window()->SellButton()->GetGameObject()));
    // Read before any autosave could run: the sale's records are on disk already.
    EXPECT_EQ(fishOnDisk(), 0) << "a sold fish must not come back after a crash";
    EXPECT_EQ(Saved(engine, coinsUuid)["Coins"].get<int>(), Find<CoinsModel>().Coins());

    // Count and price are taken before the tap, because the purchase changes the count and a price
    // asked for afterwards would be for a further cell. The 100 pearls set above have to cover
    // this price; with too few, the tap buys nothing.
    const int cells = FishCells().CellsCount();
    const int cost = Find<InventoryModel>().GetOpenCellCost();
    Button* addCell = Window()->AddCellButton();
    ASSERT_TRUE(Active(addCell));
    Tap(EventSystem::ScreenCenterOf(addCell->GetGameObject()));
    EXPECT_EQ(FishCells().CellsCount(), cells + 1);
    EXPECT_EQ(Find<PearlsModel>().Pearls(), 100 - cost);
    EXPECT_EQ(Saved(engine, fishUuid)["ItemsContainer"]["cells"].size(), static_cast<std::size_t>(cells + 1))
        << "a paid-for cell must not be lost after a crash";
    EXPECT_EQ(Saved(engine, pearlsUuid)["Pearls"].get<int>(), 100 - cost);
}

TEST(FishWindow, PricesShowOnlyWhileTradingAndEmptyCellsShowTheDefaultIcon) {
    TestEngine engine;
    LoadGameScene(engine);
    const auto fish = Fish(FishID::Fish3, 1200);
    SetCells({fish, nullptr, nullptr});
    // Opens the window without a trader, so it shows the fish while the trading mode stays off.
    Find<InventoryViewModel>().SetShow(true);
    engine.Step(30);
    InventoryView* window = Window();
    ASSERT_NE(window, nullptr);
    CellView* occupied = window->CellViews()[0];
    CellView* empty = window->CellViews()[1];
    EXPECT_FALSE(occupied->PriceObject()->ActiveSelf()) << "no prices outside trading";
    EXPECT_FALSE(Active(window->SellButton()));
    EXPECT_EQ(occupied->Icon()->SpriteName(), fish->GetItemData<FishItemData>()->ExtraIcon());
    EXPECT_EQ(empty->Icon()->SpriteName(), window->DefaultIcon());
    EXPECT_EQ(empty->Icon()->GetColor(), window->DefaultIconColor());
    EXPECT_FALSE(empty->PriceObject()->ActiveSelf());

    LookAtTrader(engine, true);
    // The view and its cells are fetched again after the trader has taken over the window, so the
    // checks do not lean on pointers from before. The icons are left out this time, since trading
    // is meant to change just the prices and the sell button.
    window = Window();
    ASSERT_NE(window, nullptr);
    occupied = window->CellViews()[0];
    EXPECT_TRUE(occupied->PriceObject()->ActiveSelf());
    EXPECT_EQ(occupied->PriceText()->GetText(), std::to_string(FishSavableData::RewardOf(*fish)));
    EXPECT_FALSE(window->CellViews()[1]->PriceObject()->ActiveSelf());
}

TEST(FishWindow, MoreCellsThanViewsClonesTheFirstViewFirstAmongItsSiblingsAndSurplusViewsAreOnlyDeactivated) {
    TestEngine engine;
    LoadGameScene(engine);
    SetCells({nullptr, nullptr});
    Find<InventoryViewModel>().SetShow(true);
    engine.Step(30);
    InventoryView* window = Window();
    ASSERT_NE(window, nullptr);
    // The number of cell views the scene comes with. The expectations are built from it, so the
    // test goes on working when the layout gains or loses some, as long as there are at least two.
    const std::size_t authored = window->Cells().size();
    ASSERT_GE(authored, 2u);
    for (std::size_t i = 0; i < authored; ++i)
        EXPECT_EQ(Active(window->CellViews()[i]), i < 2) << "cell view " << i << " beyond the cells is off";

    const auto fish = Fish(FishID::Fish3, 1200);
    FishCells().KeepFirstCells(0);
    // Two cells more than there are views, so two clones are needed. With 8 views that makes 10
    // cells, and the clones take the indices 8 and 9.
    for (std::size_t i = 0; i < authored + 2; ++i) FishCells().AddCell();
    FishCells().Cells().back()->SetItem(fish);
    ASSERT_EQ(window->Cells().size(), authored + 2);
    std::vector<CellView*> views = window->CellViews();
    Transform* parent = views[0]->GetTransform().Parent();
    // Each clone goes in front of its siblings, so the later one pushes the earlier one back. With
    // 8 views, clone 9 has sibling index 0 and clone 8 has index 1. The order in CellViews()
    // therefore follows the cells and not the order of the children.
    EXPECT_EQ(views[authored + 1]->GetTransform().SiblingIndex(), 0) << "the last clone is placed first";
    EXPECT_EQ(views[authored]->GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(views[authored]->GetTransform().Parent(), parent);
    EXPECT_EQ(views[authored + 1]->Icon()->SpriteName(), fish->GetItemData<FishItemData>()->ExtraIcon())
        << "the clone shows its own cell";
    // Checks that the clone points at its own copied icon; if it still held the first view's,
    // filling the last cell would repaint the first.
    EXPECT_NE(views[authored + 1]->Icon(), views[0]->Icon()) << "a clone has its own icon";

    FishCells().KeepFirstCells(1);
    FishCells().Cells()[0]->SetItem(nullptr);  // a change the window hears
    // The earlier list is a copy, so it is taken again to see whether the window's own list has
    // shrunk. It keeps its full length, and the views past the one remaining cell are switched
    // off, ready for use when cells are added again.
    views = window->CellViews();
    ASSERT_EQ(views.size(), authored + 2) << "cell views are never destroyed";
    for (std::size_t i = 1; i < views.size(); ++i) EXPECT_FALSE(Active(views[i])) << i;
}

TEST(FishWindow, TheAddCellButtonsOfferTheVideoAtTheStartingCellsThenPearlsAndNothingWhenBlockedOrFull) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& fish = Find<InventoryModel>();
    const int start = fish.GetOpenCellsConfig().startCellsCount;
    ASSERT_EQ(FishCells().CellsCount(), start);
    auto& video = Find<WatchRewardedFishCellPurchase>();
    // At the starting number of cells a ready video takes precedence: its button shows and the
    // pearls button stays off, so the two offers do not appear together.
    video.SetVideoReady(true);
    Find<InventoryViewModel>().SetShow(true);
    engine.Step(30);
    InventoryView* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Active(window->AddCellVideoButton()));
    EXPECT_FALSE(Active(window->AddCellButton()));
    // With monetization blocked neither offer shows, the ready video included.
    Find<MonetizationModel>().SetBlocked(true);
    FishCells().Cells()[0]->SetItem(nullptr);  // the buttons follow the next change
    EXPECT_FALSE(Active(window->AddCellVideoButton()));
    EXPECT_FALSE(Active(window->AddCellButton()));
    Find<MonetizationModel>().SetBlocked(false);
    // Lifting the block does not bring the offer back by itself in this test; setting an empty
    // cell to empty again serves as the change that makes the window look at the rules anew.
    FishCells().Cells()[0]->SetItem(nullptr);
    ASSERT_TRUE(Active(window->AddCellVideoButton()));

    // The cell is there within the tap. Being one past the starting count is what ends the video
    // offer and turns the pearls button on with the current price in its label.
    Tap(EventSystem::ScreenCenterOf(window->AddCellVideoButton()->GetGameObject()));
    EXPECT_EQ(FishCells().CellsCount(), start + 1);
    EXPECT_FALSE(Active(window->AddCellVideoButton()));
    ASSERT_TRUE(Active(window->AddCellButton()));
    EXPECT_EQ(window->AddCellButtonLable()->GetText(), "Add cell <sprite=2>" + std::to_string(fish.GetOpenCellCost()));

    // Too few pearls: the store opens, nothing is added or charged.
    Find<PearlsModel>().SetPearls(fish.GetOpenCellCost() - 1);
    Tap(EventSystem::ScreenCenterOf(window->AddCellButton()->GetGameObject()));
    EXPECT_EQ(FishCells().CellsCount(), start + 1);
    EXPECT_EQ(Find<PearlsModel>().Pearls(), fish.GetOpenCellCost() - 1);
    EXPECT_TRUE(Find<StoreViewModel>().Show());

    // A video getting ready once past the starting cells changes nothing.
    video.SetVideoReady(true);
    EXPECT_FALSE(Active(window->AddCellVideoButton()));

    Find<MonetizationModel>().SetBlocked(true);
    FishCells().Cells()[0]->SetItem(nullptr);  // the buttons follow the next change
    EXPECT_FALSE(Active(window->AddCellVideoButton()));
    EXPECT_FALSE(Active(window->AddCellButton()));
    Find<MonetizationModel>().SetBlocked(false);

    while (!fish.IsAllCellsOpened()) FishCells().AddCell();
    EXPECT_FALSE(Active(window->AddCellVideoButton()));
    EXPECT_FALSE(Active(window->AddCellButton())) << "every cell open";
    const int pearls = Find<PearlsModel>().Pearls();
    // The button is off and cannot be tapped, so its handler is called directly. This checks that
    // the handler itself takes no pearls when there is no cell left to open, whatever the button
    // shows.
    Window()->AddCellButtonClick();
    EXPECT_EQ(Find<PearlsModel>().Pearls(), pearls);
}

TEST(GiveAway, APressSellsTheFirstFishCreditsItFliesItOnceAndAnnouncesItAfterItLeft) {
    TestEngine engine;
    LoadGameScene(engine);
    const auto fish = Fish(FishID::Fish3, 1200);
    // The fish sits in the second cell, so the press has to look for the first fish and not simply
    // take the first cell.
    SetCells({nullptr, fish, nullptr});
    const int coinsBefore = Find<CoinsModel>().Coins();
    auto* view = Find<ViewsSystem>().Show<GiveAwayFishView>(ViewConfigID::GiveAwayFish);
    ASSERT_NE(view, nullptr);
    engine.Step(1);
    SaleLog log;
    Tap(EventSystem::ScreenCenterOf(view->GetGameObject()));
    const int price = FishSavableData::RewardOf(*fish);
    // The order differs from the sell-all button: here the coins fly before the sale is announced,
    // there the one flight follows all announcements. In both, the fish has left before its coins
    // are credited and the credit comes before the announcement.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"coins " + std::to_string(price) + " SellFish with 0 fish left",
                                                   "fly " + std::to_string(price),
                                                   "sold " + fish->ID() + " at " + std::to_string(coinsBefore + price) +
                                                       " coins"}));
    log.lines.clear();
    Tap(EventSystem::ScreenCenterOf(view->GetGameObject()));
    EXPECT_TRUE(log.lines.empty()) << "no fish: nothing";
    EXPECT_EQ(Find<CoinsModel>().Coins(), coinsBefore + price);
}

TEST(Trader, ATraderGoneWhileTradingEndsTheTradeSoTheFishButtonTogglesTheWindowAgain) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& window = Find<InventoryViewModel>();
    LookAtTrader(engine, true);
    ASSERT_TRUE(window.CanTrade());
    // The player does not move or turn; switching the component off is what ends the look. The
    // trade has to be closed on this path too, or the fish button would stay without effect as it
    // does while trading.
    CampFire().SetEnabled(false);
    engine.Step(1);
    EXPECT_FALSE(window.CanTrade());
    EXPECT_FALSE(window.Show());
    EXPECT_FALSE(Find<ViewsSystem>().IsShow(ViewConfigID::SellFishConfig));
    Tap(CentreOf<InventoryButtonView>());
    engine.Step(1);
    EXPECT_TRUE(window.Show()) << "the fish button works again";
}

TEST(Trader, TheWindowIsInTradingModeBeforeTheBubbleOpens) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& window = Find<InventoryViewModel>();
    std::vector<std::string> heard;
    // Added before the look begins, and it reads the state inside the callback. Checking after the
    // steps would show the finished state, with trading on and the window open, and say nothing
    // about the order.
    Find<ViewsSystem>().OnBeginShow().AddListener(ViewConfigID::SellFishConfig, [&] {
        heard.push_back(std::string("bubble opens, trading ") + (window.CanTrade() ? "on" : "off") + ", window " +
                        (window.Show() ? "open" : "shut"));
    });
    LookAtTrader(engine, true);
    // A single entry also shows that the bubble opens once during the 30 steps and not anew on
    // each of them.
    ASSERT_EQ(heard, std::vector<std::string>{"bubble opens, trading on, window shut"})
        << "whoever hears the bubble open finds the trade set up, the window opening next";
    EXPECT_TRUE(window.Show());
}
