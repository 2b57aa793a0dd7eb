// Every shore played by pointer input alone, as a new player plays it: from the spawn the
// joystick walks the player over the bridges to the shore and on until the shore's wall at
// the water's edge stops them; the rod comes to hand on the shore by itself; a press of the
// cast button turns the player to the water and throws; a tap on the biting view hooks the
// fish, the pull button holds the tension in the middle, and the card's continue button (and
// the journal's close button, for a first catch) end the flow with the fish in the fish
// inventory. The player never leaves the shore from the cast to the catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/bite/FishingBitingView.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/cast/FishingButtonViewModel.h"
#include "fishing/cast/FishingInitView.h"
#include "fishing/journal/FishJournalView.h"
#include "fishing/pull/FishingPullView.h"
#include "fishing/zones/FishingZone.h"
#include "fishing/zones/PlayerFishingZone.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "core/views/ViewsSystem.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/fishinventory/InventoryView.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/trade/SellFishView.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "world/player/WorldCameraModel.h"
#include "engine/render/Screen.h"
#include "inventory/zones/ZonesModel.h"
#include "quests/QuestModel.h"
#include "quests/messages/IconMessageView.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/fishing/PointerWalk.h"
#include "tests/world/PlayerTestScene.h"

using namespace playertest;

namespace {

struct Shore {
    const char* shore;
    const char* water;
    std::vector<Vector2> path;  // ground points (x, z) from the spawn to the shore
    Vector2 toWater;            // the way to the water's edge from the path's end
};

int FishInInventory() { return ItemsIn(Find<InventoryModel>()); }

// Whether an item-operation message on the HUD shows an icon of this kind ("Items/fish/") with
// this count text (any, when empty).
bool MessageShows(const std::string& iconPrefix, const std::string& count = "") {
    for (IView* shown : Find<ViewsSystem>().ActiveViews(ViewConfigID::IconMessageConfig)) {
        const auto* message = dynamic_cast<IconMessageView*>(shown);
        if (message && message->IconImage()->SpriteName().rfind(iconPrefix, 0) == 0 &&
            (count.empty() || message->ValueText()->GetText() == count))
            return true;
    }
    return false;
}

// From where the player stands on a shore with the rod in hand: a press of the cast button,
// a tap on the bite, the pull held around the middle and the card (and journal) closed land
// one fish in the fish inventory, cast into the shore's own water, without leaving the shore.
void LandAFishFromHere(TestEngine& engine, PlayerFishingZone* shore, FishingZone* water, const std::string& label) {
    auto& fishing = Find<FishingModel>();
    auto& onShore = Find<PlayerFishingZoneModel>();
    const int fishBefore = FishInInventory();
    bool leftTheShore = false;
    FishingZone* fishedIn = nullptr;
    Subscriptions bag;
    bag.Add(onShore.IsInZoneChanged, [&] { leftTheShore |= onShore.CurrentZone() != shore; });
    bag.Add(fishing.OnStartFishing, [&](bool ok) {
        if (ok) fishedIn = fishing.fishingZone();
    });
    // The catch quest counts the landed fish when it is the quest's fish, and only then.
    IQuest* catchQuest = nullptr;
    for (const auto& quest : Find<QuestModel>().Quests())
        if (quest->Type() == QuestType::CatchFish) catchQuest = quest.get();
    ASSERT_NE(catchQuest, nullptr) << label;
    const int questProgress = catchQuest->progress();
    int landed = 0;
    bag.Add(fishing.OnFisingSuccessful, [&] {
        if (const auto& data = Find<GivingFishModel>().FishToGiveData()) landed = static_cast<int>(data->fishID());
    });
    bool biting = false;
    float tension = 0.5f;
    bag.Add(fishing.OnBiting, [&](bool value) { biting = value; });
    bag.Add(fishing.OnTension, [&](float value) { tension = value; });

    Tap(CentreOf<FishingInitView>());
    ASSERT_TRUE(engine.StepUntil([&] { return fishing.state() == FishingState::biting; }, 600))
        << label << ": the cast from the water's edge did not hold";
    EXPECT_EQ(fishedIn, water) << label;
    ASSERT_TRUE(engine.StepUntil([&] { return biting; }, 60 * 35)) << label << ": no bite";
    Tap(EventSystem::ScreenCenterOf(Shown<FishingBitingView>()->GetGameObject()));
    ASSERT_EQ(fishing.state(), FishingState::pulling) << label;

    HoldThePullAroundTheMiddle(engine, tension);
    ASSERT_EQ(fishing.state(), FishingState::reciveFish) << label << ": the pull was not won";

    ASSERT_TRUE(engine.StepUntil([] { return Shown<FishInfoView>() != nullptr; }, 300)) << label;
    engine.Step(30);
    TapChild(*Shown<FishInfoView>(), "Window/ContinueButton");
    for (int i = 0; i < 600 && fishing.state() != FishingState::none; ++i) {
        if (FishJournalView* journal = Shown<FishJournalView>()) TapChild(*journal, "Window/CloseButton");
        engine.Step(1);
    }
    EXPECT_EQ(fishing.state(), FishingState::none) << label;
    EXPECT_EQ(FishInInventory(), fishBefore + 1) << label;
    ASSERT_NE(landed, 0) << label;
    EXPECT_EQ(catchQuest->progress(), questProgress + (landed == catchQuest->Data()->ID() ? 1 : 0))
        << label << ": landed fish " << landed << ", the quest's fish " << catchQuest->Data()->ID();
    EXPECT_TRUE(MessageShows("Items/fish/", "x1")) << label << ": the landed fish's message on the HUD";
    EXPECT_FALSE(leftTheShore) << label;
    EXPECT_EQ(onShore.CurrentZone(), shore) << label;
}

}  // namespace

const Shore EveryShore[] = {
    {"PirateCampShore", "PirateCampWater", {{24, 30}, {21, 30}}, {-1, 0}},
    {"SandyBeachShore", "SandyBeachWater", {{40, 30}, {52, 30}, {55, 27}, {68, 27}}, {1, 0}},
    {"BoatDeck", "BoatWater", {{30, 18}, {30, 11}, {31.2f, 9.6f}, {31.3f, 7.5f}, {31.2f, 2.5f}}, {1, 0}},
    {"RocksShore", "RocksWater", {{24, 40}, {24, 52}, {17, 59}, {11, 59.5f}}, {-1, 0}},
    {"LakeShore", "LakeWater", {{37, 40}, {37, 52}, {47, 52.5f}, {55, 60}}, {1, 0}},
};

// One case per shore, so the walks run side by side.
class WalkToEachShore : public ::testing::TestWithParam<Shore> {};

INSTANTIATE_TEST_SUITE_P(ShoreWalkToCatch, WalkToEachShore, ::testing::ValuesIn(EveryShore),
                         [](const ::testing::TestParamInfo<Shore>& info) { return std::string(info.param.shore); });

TEST_P(WalkToEachShore, FromTheSpawnToTheWaterEdgeAndAFishLandedThere) {
    const Shore& s = GetParam();
    TestEngine engine;
    LoadGameScene(engine);
    // The zones are bought already; everything after this is input.
    auto& zones = Find<ZonesModel>();
    for (ZoneID zone : {ZoneID::SandyBeach, ZoneID::Rocks, ZoneID::Lake, ZoneID::Boat}) zones.UnlockZone(zone);
    engine.Step(2);
    auto* shore = EventSystem::FindByPath(std::string("/World/PlayerFishingZones/") + s.shore)->GetComponent<PlayerFishingZone>();
    auto* water = EventSystem::FindByPath(std::string("/World/FishingZones/") + s.water)->GetComponent<FishingZone>();
    ASSERT_TRUE(shore && water) << s.shore;
    auto& onShore = Find<PlayerFishingZoneModel>();

    std::string where;
    ASSERT_TRUE(WalkThrough(engine, s.path, where, 0.4f)) << s.shore << ": " << where;
    WalkUntilStopped(engine, s.toWater);
    ASSERT_EQ(onShore.CurrentZone(), shore) << s.shore << ": the water's edge is on the shore";
    // The rod comes to hand by itself, and with it the cast button.
    ASSERT_TRUE(engine.StepUntil([] { return Find<FishingButtonViewModel>().Show() && Shown<FishingInitView>(); }, 240))
        << s.shore << ": no cast button";
    engine.Step(60);
    LandAFishFromHere(engine, shore, water, s.shore);
}

// A new player's first catch quest asks for fish 1 of the camp: landing fish at the camp's
// shore until one is fish 1 makes the quest takeable, and no other fish counts toward it.
TEST(ShoreWalkToCatch, TheCampsFishOneLandedMakesTheFirstCatchQuestTakeable) {
    TestEngine engine;
    LoadGameScene(engine);
    engine.Step(2);
    auto* shore = EventSystem::FindByPath("/World/PlayerFishingZones/PirateCampShore")->GetComponent<PlayerFishingZone>();
    auto* water = EventSystem::FindByPath("/World/FishingZones/PirateCampWater")->GetComponent<FishingZone>();
    ASSERT_TRUE(shore && water);
    std::string where;
    ASSERT_TRUE(WalkThrough(engine, {{24, 30}, {21, 30}}, where, 0.4f)) << where;
    WalkUntilStopped(engine, {-1, 0});
    IQuest* quest = nullptr;
    for (const auto& live : Find<QuestModel>().Quests())
        if (live->Type() == QuestType::CatchFish) quest = live.get();
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->Data()->ID(), static_cast<int>(FishID::Fish1));
    for (int cast = 0; cast < 12 && !quest->canTakeReward(); ++cast) {
        ASSERT_TRUE(engine.StepUntil([] { return Find<FishingButtonViewModel>().Show() && Shown<FishingInitView>(); }, 240))
            << "no cast button for cast " << cast;
        engine.Step(60);
        LandAFishFromHere(engine, shore, water, "cast " + std::to_string(cast));
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(quest->canTakeReward()) << "fish 1 never landed in 12 casts";
    EXPECT_EQ(quest->progress(), 1);
    EXPECT_TRUE(Find<QuestModel>().AvaliableReward());
}

// The camp's shore bait lies on the beach the rod is drawn on. Walked up to by the joystick
// and looked at by dragging the view, it puts the rod away while it is looked at, goes into
// the bait inventory, and the rod and the cast button come back: the player then casts from
// the water's edge and lands a fish without ever leaving the shore.
TEST(ShoreWalkToCatch, TheCampsShoreBaitTakenThenAFishLandedWithoutLeavingTheShore) {
    TestEngine engine;
    LoadGameScene(engine);
    auto* shore = EventSystem::FindByPath("/World/PlayerFishingZones/PirateCampShore")->GetComponent<PlayerFishingZone>();
    auto* water = EventSystem::FindByPath("/World/FishingZones/PirateCampWater")->GetComponent<FishingZone>();
    ASSERT_TRUE(shore && water);
    auto& onShore = Find<PlayerFishingZoneModel>();
    auto& baits = Find<InventoryBitesModel>();
    auto baitCount = [&] { return ItemsIn(baits); };

    std::string where;
    ASSERT_TRUE(WalkThrough(engine, {{24, 30}, {22, 30}}, where, 0.4f)) << where;
    ASSERT_EQ(onShore.CurrentZone(), shore);
    Handle<CollectableItem> bait;
    for (CollectableItem* item : SceneManager::FindObjectsOfType<CollectableItem>())
        if (glm::distance(GroundOf(item->GetTransform().Position()), Vector2{21, 29}) < 0.6f) bait.Reset(item);
    ASSERT_TRUE(bait) << "no bait lies at the camp's shore point";
    const Vector3 baitAt = bait->GetTransform().Position();
    const int baitsBefore = baitCount();

    // Right up to the bait, then the view dragged until the bait sits under the centre dot.
    ASSERT_TRUE(WalkThrough(engine, {GroundOf(baitAt) + Vector2{0.45f, 0.2f}}, where, 0.4f)) << where;
    Camera& eye = *Find<WorldCameraModel>().WorldCamera();
    const Vector2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    const Vector2 dragFrom{Screen::Width() * 0.6f, Screen::Height() * 0.45f};
    // Which way a drag turns the view is found as a player finds it: by dragging and seeing.
    auto offCentre = [&] {
        const Vector3 onScreen = eye.WorldToScreenPoint(baitAt + Vector3{0, 0.1f, 0});
        return onScreen.z > 0 ? Vector2{onScreen.x, onScreen.y} - centre : Vector2{Screen::Width() * 0.5f, 0};
    };
    Vector2 way{1, 1};
    for (int drag = 0; drag < 200 && baitCount() == baitsBefore; ++drag) {
        const Vector2 before = offCentre();
        Vector2 step = before * way * 0.3f;
        if (glm::length(step) > 60) step = glm::normalize(step) * 60.0f;
        EventSystem::Down(dragFrom);
        EventSystem::Move(dragFrom + step);
        engine.Step(1);
        EventSystem::Up(dragFrom + step);
        engine.Step(3);
        const Vector2 after = offCentre();
        if (std::abs(after.x) > std::abs(before.x) + 1) way.x = -way.x;
        if (std::abs(after.y) > std::abs(before.y) + 1) way.y = -way.y;
    }
    ASSERT_TRUE(engine.StepUntil([&] { return baitCount() == baitsBefore + 1; }, 120)) << "the bait was never taken";
    EXPECT_TRUE(MessageShows("Items/baits/", "x1")) << "the bait's message on the HUD";
    EXPECT_EQ(onShore.CurrentZone(), shore) << "the bait was taken off the shore";
    ASSERT_TRUE(engine.StepUntil([] { return Find<FishingButtonViewModel>().Show() && Shown<FishingInitView>(); }, 240))
        << "the rod and the cast button did not come back";

    // The view goes back up to the horizon before the walk to the water.
    auto pitch = [&] {
        float x = eye.GetTransform().LocalEulerAngles().x;
        return x > 180 ? x - 360 : x;
    };
    float upWay = 1;
    for (int drag = 0; drag < 100 && std::abs(pitch()) > 2; ++drag) {
        const float before = pitch();
        const float step = std::clamp(before * 2 * upWay, -60.0f, 60.0f);
        EventSystem::Down(dragFrom);
        EventSystem::Move(dragFrom + Vector2{0, step});
        engine.Step(1);
        EventSystem::Up(dragFrom + Vector2{0, step});
        engine.Step(3);
        if (pitch() * before > 0 && std::abs(pitch()) > std::abs(before)) upWay = -upWay;  // dragged the wrong way
    }
    ASSERT_LT(std::abs(pitch()), 2.0f) << "the view did not come back up";
    WalkUntilStopped(engine, {-1, 0});
    ASSERT_EQ(onShore.CurrentZone(), shore) << "the water's edge is on the shore";
    ASSERT_TRUE(engine.StepUntil([] { return Find<FishingButtonViewModel>().Show() && Shown<FishingInitView>(); }, 240));
    engine.Step(60);
    LandAFishFromHere(engine, shore, water, "PirateCampShore");
}

// A fish landed at the camp's shore is sold at the camp fire by pointer input alone: the
// joystick walks the player up to the fire, a drag of the view brings the fire under the centre
// dot, the trader's bubble and the fish window come up by themselves, and a tap on the window's
// sell button turns the fish into its coins.
TEST(ShoreWalkToCatch, AFishLandedAtTheCampsShoreIsSoldAtTheCampFireByMouse) {
    TestEngine engine;
    LoadGameScene(engine);
    auto* shore = EventSystem::FindByPath("/World/PlayerFishingZones/PirateCampShore")->GetComponent<PlayerFishingZone>();
    auto* water = EventSystem::FindByPath("/World/FishingZones/PirateCampWater")->GetComponent<FishingZone>();
    ASSERT_TRUE(shore && water);
    std::string where;
    ASSERT_TRUE(WalkThrough(engine, {{24, 30}, {21, 30}}, where, 0.4f)) << where;
    WalkUntilStopped(engine, {-1, 0});
    ASSERT_TRUE(engine.StepUntil([] { return Find<FishingButtonViewModel>().Show() && Shown<FishingInitView>(); }, 240));
    engine.Step(60);
    LandAFishFromHere(engine, shore, water, "PirateCampShore");
    ASSERT_EQ(FishInInventory(), 1);
    const InventoryItemPtr caught = Find<InventoryModel>().ItemsContainer().FindNonEmptyCell()->Item();
    const int price = FishSavableData::RewardOf(*caught);
    ASSERT_GT(price, 0);
    const int coinsBefore = Find<CoinsModel>().Coins();

    // Up to the fire, facing it.
    ASSERT_TRUE(engine.StepUntil([] { return Shown<JoystickView>() != nullptr; }, 600)) << "no joystick after the catch";
    GameObject* fire = EventSystem::FindByPath("/World/Islands/Decoration/FirePit");
    ASSERT_NE(fire, nullptr);
    const Vector3 fireAt = fire->GetTransform().Position();
    ASSERT_TRUE(WalkThrough(engine, {{24, 30}, {fireAt.x - 1.9f, fireAt.z}}, where, 0.4f)) << where;
    WalkUntilStopped(engine, {1, 0});  // the fire stops the player
    EXPECT_LT(glm::distance(GroundOf(PlayerPosition()), GroundOf(fireAt)), 2.0f) << "the fire pit is solid";

    // The view dragged until the fire sits under the centre dot.
    Camera& eye = *Find<WorldCameraModel>().WorldCamera();
    const Vector2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    const Vector2 dragFrom{Screen::Width() * 0.6f, Screen::Height() * 0.45f};
    auto offCentre = [&] {
        const Vector3 onScreen = eye.WorldToScreenPoint(fireAt + Vector3{0, 0.3f, 0});
        return onScreen.z > 0 ? Vector2{onScreen.x, onScreen.y} - centre : Vector2{Screen::Width() * 0.5f, 0};
    };
    auto& views = Find<ViewsSystem>();
    Vector2 way{1, 1};
    for (int drag = 0; drag < 200 && !views.IsShow(ViewConfigID::SellFishConfig); ++drag) {
        const Vector2 before = offCentre();
        Vector2 step = before * way * 0.3f;
        if (glm::length(step) > 60) step = glm::normalize(step) * 60.0f;
        EventSystem::Down(dragFrom);
        EventSystem::Move(dragFrom + step);
        engine.Step(1);
        EventSystem::Up(dragFrom + step);
        engine.Step(3);
        const Vector2 after = offCentre();
        if (std::abs(after.x) > std::abs(before.x) + 1) way.x = -way.x;
        if (std::abs(after.y) > std::abs(before.y) + 1) way.y = -way.y;
    }
    ASSERT_TRUE(views.IsShow(ViewConfigID::SellFishConfig)) << "the trader's bubble never came up";
    EXPECT_EQ(Shown<SellFishView>()->CoinsText()->GetText(), std::to_string(price));
    ASSERT_TRUE(engine.StepUntil([&] { return views.IsShow(ViewConfigID::Inventory); }, 30)) << "no fish window";
    engine.Step(30);  // slid in, its buttons shown
    InventoryView* window = Shown<InventoryView>();
    ASSERT_NE(window, nullptr);
    TapChild(*window, "Buttons/Sell");
    EXPECT_EQ(FishInInventory(), 0);
    EXPECT_EQ(Find<CoinsModel>().Coins(), coinsBefore + price);
    EXPECT_EQ(Shown<SellFishView>()->CoinsText()->GetText(), "0");
    engine.Step(1);
    EXPECT_TRUE(MessageShows(Find<ItemDbModel>().GetIcon(IconID::coin)->Icon(), "x" + std::to_string(price)))
        << "the sale's coins on the HUD";
}
