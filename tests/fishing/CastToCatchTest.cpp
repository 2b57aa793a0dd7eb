// One whole catch on the shipped main scene, driven by pointer input alone, as a player
// plays it: on the pirate camp's shore with the rod in hand, a press of the cast button
// turns the player toward the water and throws; the rod's throw clip lets the line go, the
// float flies out, the fish bites, a tap hooks it, the pull button is held and let go to
// keep the tension in the middle until the fish gives up, and the card's continue button
// (and the journal's close button, for a first catch) end the flow: the fish lies in the
// fish inventory and the water has one fish less.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "fishing/FishingModel.h"
#include "fishing/bite/FishingBitingView.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/cast/FishingInitView.h"
#include "fishing/journal/FishJournalView.h"
#include "fishing/pull/FishingPullView.h"
#include "fishing/zones/FishingZone.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/equipment/PlayerCameras.h"

using namespace playertest;

namespace {

int FishInInventory() { return ItemsIn(Find<InventoryModel>()); }

}  // namespace

TEST(CastToCatch, APressOnTheShoreEndsWithTheFishInTheInventory) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& fishing = Find<FishingModel>();
    std::vector<std::string> events;
    Subscriptions bag;
    bag.Add(fishing.OnTryThrow, [&] { events.push_back("try"); });
    bag.Add(fishing.OnThrowStart, [&] { events.push_back("throw"); });
    bag.Add(fishing.OnThrowLineShow, [&](glm::vec3) { events.push_back("line"); });
    bag.Add(fishing.OnThrowAnimationEnd, [&] { events.push_back("thrown"); });
    bag.Add(fishing.OnStartFishing, [&](bool ok) { events.push_back(ok ? "fishing" : "no fishing"); });
    bag.Add(fishing.OnHookResult, [&](bool ok) { events.push_back(ok ? "hooked" : "missed"); });
    bag.Add(fishing.OnFisingSuccessful, [&] { events.push_back("success"); });
    bag.Add(fishing.OnEndOfFishing, [&] { events.push_back("end"); });
    bool biting = false;
    float tension = 0.5f;
    bag.Add(fishing.OnBiting, [&](bool value) { biting = value; });
    bag.Add(fishing.OnTension, [&](float value) { tension = value; });

    // On the pirate camp's shore, looking level out to sea, the rod in hand.
    GameObject* shore = EventSystem::FindByPath("/World/PlayerFishingZones/PirateCampShore");
    auto* water = EventSystem::FindByPath("/World/FishingZones/PirateCampWater")->GetComponent<FishingZone>();
    ASSERT_TRUE(shore && water);
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(shore->GetTransform().Position() + Vector3{0, 5, 0}, Vector3{0, -1, 0}, ground, 20,
                                 LayerMask::GetMask({"Ground"})));
    Hub().GetTransform().SetPosition(ground.point + Vector3{0, 0.05f, 0});
    Hub().GetTransform().SetRotation(shore->GetTransform().Rotation());
    Find<PlayerCameras>().CameraWorld()->GetTransform().SetLocalEulerAngles(Vector3{0, 0, 0});
    Physics::SyncTransforms();
    engine.Step(3);
    Hub().ChangeEquippedItem.Try(
        std::make_shared<InventoryItem>(Find<ItemDbModel>().GetItemDataById("rod_regular_1", ItemDataType::Rod)), true);
    engine.Step(2);
    const int fishBefore = FishInInventory();
    // No refill lands while the test fishes, however long the bite keeps it waiting (the
    // wait is a draw of the shared random source, which every object of the scene moves on).
    ReadContext slowRefill("a refill an hour away");
    ReadJson(*water, Json{{"fishRespawnTime", 3600}}, slowRefill);
    water->SetFishCount(water->fishCount());
    const int stockBefore = water->fishCount();

    Tap(CentreOf<FishingInitView>());
    ASSERT_TRUE(engine.StepUntil([&] { return fishing.state() == FishingState::biting; }, 600)) << "the cast did not hold";
    ASSERT_TRUE(engine.StepUntil([&] { return biting; }, 60 * 35)) << "no bite";
    Tap(EventSystem::ScreenCenterOf(Shown<FishingBitingView>()->GetGameObject()));
    ASSERT_EQ(fishing.state(), FishingState::pulling);

    HoldThePullAroundTheMiddle(engine, tension);
    ASSERT_EQ(fishing.state(), FishingState::reciveFish) << "the pull was not won";

    // The card, then the journal a first catch opens.
    ASSERT_TRUE(engine.StepUntil([] { return Shown<FishInfoView>() != nullptr; }, 300));
    engine.Step(30);
    TapChild(*Shown<FishInfoView>(), "Window/ContinueButton");
    for (int i = 0; i < 600 && fishing.state() != FishingState::none; ++i) {
        if (FishJournalView* journal = Shown<FishJournalView>()) TapChild(*journal, "Window/CloseButton");
        engine.Step(1);
    }
    EXPECT_EQ(fishing.state(), FishingState::none);
    EXPECT_EQ(FishInInventory(), fishBefore + 1);
    EXPECT_EQ(water->fishCount(), stockBefore - 1);
    // The cast's second test starts fishing from inside the throw's end, before this
    // test's own listener of that end hears it.
    const std::vector<std::string> expected{"try", "throw", "line", "fishing", "thrown", "hooked", "success", "end"};
    EXPECT_EQ(events, expected);
}
