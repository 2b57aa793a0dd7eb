// The islands played as a player would: taps on baits, strikes on a bush, and a zone bought at
// its board and walked into.
#include <gtest/gtest.h>

#include "core/audio/AudioIdentifier.h"
#include "core/audio/AudioSystem.h"
#include "core/views/ViewsSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/collectables/CollectableObjectsModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/zones/ZoneUnlockView.h"
#include "inventory/zones/ZonesModel.h"
#include "services/warnings/WarningModel.h"
#include "tests/world/HandsTestRig.h"
#include "tests/world/IslandsTestScene.h"
#include "world/input/InputModel.h"
#include "world/interaction/LookAtModel.h"
#include "world/time/GameTimeModel.h"

using namespace game;
using namespace islandstest;

namespace {

// Adds up the stacks of one bait over all cells, so stacks of 3 and 2 give 5. Item IDs are text,
// hence the comparison with the enum's number written in decimal. Empty cells and items without
// data are skipped.
int BaitsOf(BaitID bait) {
    int count = 0;
    for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
        if (cell && cell->Item() && cell->Item()->itemData() && cell->Item()->itemData()->ID() == std::to_string(static_cast<int>(bait)))
            count += cell->Item()->Count();
    return count;
}

// The player stands at (x, z) turned to yaw degrees, the camera level.
void Face(TestEngine& engine, float x, float z, float yaw) {
    Hub().GetTransform().SetPosition({x, 2.05f, z});
    Hub().GetTransform().SetEulerAngles({0, yaw, 0});
    // The identity rotation, w first, removes any pitch left on the camera, so the view direction
    // comes from the yaw set above.
    Find<WorldCameraModel>().WorldCamera()->GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    // Physics has to learn of the move before the frames run, or rays and triggers would still
    // work from the old place.
    Physics::SyncTransforms();
    engine.Step(2);
}

// A tap on the screen where a world point shows.
void TapAt(TestEngine& engine, const Vector3& world) {
    // The projection is useful only for a point in front of the camera, so the tests call Face
    // first. Press and release get a frame each, so the event system handles them as two separate
    // steps of one tap.
    const Vector3 screen = Find<WorldCameraModel>().WorldCamera()->WorldToScreenPoint(world);
    EventSystem::Down({screen.x, screen.y});
    engine.Step(1);
    EventSystem::Up({screen.x, screen.y});
    engine.Step(1);
}

// Searches inactive children too, since a bait outside the player's zone is hidden but still
// exists. The reference is good only as long as the spawned object lives.
CollectableItem& PickUpAt(BaitSpawener& point) {
    GameObject* lying = point.SpawnedObject();
    if (!lying) throw std::runtime_error("the point holds nothing");
    return *lying->GetComponentInChildren<CollectableItem>(true);
}

}  // namespace

TEST(IslandsPlay, ATapWithinReachTakesTheBaitAndThePointPutsOutANewOneLater) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    BaitSpawener& point = Point("PirateCamp", 1);  // worms_1, 180 s
    const Vector3 at = point.GetTransform().Position();
    // Yaw 0 looks along +z, so standing at a smaller z puts the bait straight ahead.
    Face(engine, at.x, at.z - 2.5f, 0);  // 2.5 away, looking at it
    CollectableItem& bait = PickUpAt(point);
    EXPECT_TRUE(bait.CanUse());
    const int before = BaitsOf(BaitID::worms_1);
    TapAt(engine, bait.GetTransform().Position() + Vector3{0, 0.15f, 0});
    EXPECT_EQ(BaitsOf(BaitID::worms_1), before + 1);
    EXPECT_FALSE(point.GetSpawner()->IsSpawned());
    // The saved time is compared with a margin of 0.1 s, because the tap itself takes two frames.
    EXPECT_GT(point.LastSpawnTimeTicks(), GameTimeModel::RealTimeNowTick() - GameTimeModel::GetTicks(0.1f))
        << "the pick-up time is saved";
    engine.Step(60);  // the pick-up flies to the player and is gone
    // The wait is 180 s counted from the pick-up. After 170 s and the few frames run it is not
    // over yet, and the next 10 s complete it.
    engine.Clock().AdvanceSeconds(170);
    engine.Step(1);
    EXPECT_FALSE(point.GetSpawner()->IsSpawned());
    engine.Clock().AdvanceSeconds(10);
    engine.Step(1);
    ASSERT_TRUE(point.GetSpawner()->IsSpawned());
    EXPECT_NE(point.SpawnedObject(), nullptr);
    EXPECT_TRUE(point.SpawnedObject()->ActiveSelf());
}

TEST(IslandsPlay, ABaitIsTakenOnceHoweverOftenItIsPickedUpBeforeItIsGone) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    BaitSpawener& point = Point("PirateCamp", 1);
    CollectableItem& bait = PickUpAt(point);
    const int before = BaitsOf(BaitID::worms_1);
    // No frame runs between the two calls, so the refusal must come from the item's own state and
    // not from its object having been removed.
    EXPECT_TRUE(bait.TryPickup());
    EXPECT_FALSE(bait.TryPickup()) << "the object is still there this frame";
    EXPECT_FALSE(bait.CanUse());
    EXPECT_EQ(BaitsOf(BaitID::worms_1), before + 1);
}

TEST(IslandsPlay, ATapOutOfReachDoesNothingAndAFullInventoryKeepsTheBaitWithOneWarning) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    BaitSpawener& point = Point("PirateCamp", 2);
    const Vector3 at = point.GetTransform().Position();
    Face(engine, at.x, at.z - 6, 0);
    CollectableItem& bait = PickUpAt(point);
    EXPECT_FALSE(bait.CanUse()) << "6 units away; the reach is 4";
    EXPECT_FALSE(bait.CanUse());

    // The same bait is now 2 units away, within reach, so from here on only the full inventory can
    // prevent the pick-up.
    Face(engine, at.x, at.z - 2, 0);
    auto& baits = Find<InventoryBitesModel>();
    // Adds one bait at a time until the inventory refuses, so the test does not depend on its
    // capacity.
    while (baits.TryAddBite(BaitID::delicacy_4)) {}
    int warnings = 0;
    // Subscribed after the filling loop, so a warning from its last, refused add would not be
    // counted and the one expected comes from the tap.
    Find<WarningModel>().OnShowWarning.Subscribe([&](const std::string&) { ++warnings; });
    TapAt(engine, bait.GetTransform().Position() + Vector3{0, 0.15f, 0});
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(point.GetSpawner()->IsSpawned()) << "the point still holds its bait";
    EXPECT_EQ(point.SpawnedObject(), bait.Root());
    EXPECT_FALSE(bait.IsCollected());
}

TEST(IslandsPlay, TwoStrikesOfTheHookMineTheCampBushAndItsBaitFliesIn) {
    handstest::HandsRig rig;
    MineableObject& bush = Mineable("PirateCamp", "Bush1");
    const Vector3 at = bush.GetTransform().Position();
    // Yaw -90 looks along -x, so the player stands on the +x side of the bush.
    Face(rig.engine, at.x + 1.05f, at.z, -90);  // beside it, looking west at its hit box
    rig.Hold(rig.HookInInventory());
    rig.Wait(0.8f);
    EXPECT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::minableObject);
    auto& collectables = Find<CollectableObjectsModel>();
    const std::size_t before = collectables.ActiveObjects().size();
    int held = 0;
    // Counts baits of every kind, because the bush can give more than one kind and the test does
    // not fix which.
    for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
        if (cell && cell->Item()) held += cell->Item()->Count();
    // One strike is not enough for this bush. Each attack gets a full second, so that the first
    // swing has landed before the second is asked for.
    for (int strike = 0; strike < 2; ++strike) {
        Find<InputModel>().Input(PlayerActions::AttackOnce);
        rig.Wait(1.0f);
    }
    EXPECT_EQ(bush.State(), MineableObject::MineState::End);
    // Checked before the longer wait, while the bait is still an object in the world. Two seconds
    // later it has to be in the inventory instead, as one more item.
    EXPECT_EQ(collectables.ActiveObjects().size(), before + 1) << "one bait for the mining";
    rig.Wait(2.0f);
    int now = 0;
    for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
        if (cell && cell->Item()) now += cell->Item()->Count();
    EXPECT_EQ(now, held + 1);
}

// Each kind of mineable sounds its own hit, placed where the tool struck its hit box.
TEST(IslandsPlay, AStrikeOnEachKindOfMineableSoundsItsOwnHitWhereTheToolStruck) {
    struct Case {
        std::string path;  // the mineable
        float dx, dz;      // where the player stands from it, looking back at it
        float yaw;
        AudioID sound;
    };
    // Offset and yaw belong together: a player 1.05 to the +x side looks back with yaw -90, one
    // 0.75 to the +z side with yaw 180. Changing one without the other turns the ray away from the
    // hit box.
    const Case cases[] = {
        {Zone("PirateCamp") + "/Mineables/Bush1", 1.05f, 0, -90, AudioID::BushHit},
        {Zone("PirateCamp") + "/Mineables/Log2", 0, 0.75f, 180, AudioID::WoodHit},
        {Zone("PirateCamp") + "/Mineables/Ground3", 1.05f, 0, -90, AudioID::GroundHit},
        {"/Wildlife/PirateCamp/Seagull", 1.05f, 0, -90, AudioID::SeagullHit},
    };
    for (const Case& c : cases) {
        handstest::HandsRig rig;
        MineableObject& mineable = At<MineableObject>(c.path);
        const Vector3 at = mineable.GetTransform().Position();
        Face(rig.engine, at.x + c.dx, at.z + c.dz, c.yaw);
        rig.Hold(rig.HookInInventory());
        rig.Wait(0.8f);
        ASSERT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::minableObject) << c.path;
        AudioSystem& audio = *AudioSystem::Instance();
        std::vector<AudioID> played;
        std::vector<Vector3> placedAt;
        Subscriptions subscriptions;
        // Subscribed only after the hook is out and the target is in view, so sounds from drawing
        // the tool are not recorded.
        subscriptions.Add(audio.OnPlayed, [&](AudioID id) {
            played.push_back(id);
            // When the event fires, the newest source is the last child of "Playing". Its position
            // is read at once, and both lists grow together, so an index into one fits the other.
            const Transform& playing = *audio.GetTransform().Find("Playing");
            placedAt.push_back(playing.GetChild(playing.ChildCount() - 1)->Position());
        });
        Find<InputModel>().Input(PlayerActions::AttackOnce);
        rig.Wait(1.0f);
        EXPECT_LT(mineable.Health(), mineable.MaxHealth()) << c.path << ": the strike landed";
        const auto hit = std::find(played.begin(), played.end(), c.sound);
        // Must stop the test when the sound is missing, because the iterator is used below as an
        // index into placedAt.
        ASSERT_NE(hit, played.end()) << c.path << " sounded no " << EnumToString(c.sound);
        // The swing's Whoosh is left out of the count. Of everything else exactly one sound may
        // remain, which together with the search above proves that no other hit sound played.
        EXPECT_EQ(std::count_if(played.begin(), played.end(), [](AudioID id) { return id != AudioID::Whoosh; }), 1)
            << c.path << ": one hit sound, and only its own";
        const Vector3 point = placedAt[static_cast<std::size_t>(hit - played.begin())];
        const Vector3 eye = rig.Eye();
        // Height is dropped here, so the player's eye level does not count against the reach. The
        // check after it uses the full distance, to rule out a sound placed at the eye itself.
        EXPECT_LT(glm::length(Vector3{point.x, 0, point.z} - Vector3{eye.x, 0, eye.z}), 0.5f)
            << c.path << ": the sound sits where the ray met the hit box, within the hook's reach";
        EXPECT_GT(glm::length(point - eye), 0.05f) << c.path << ": not at the player's ear";
    }
}

// A struck object without hit sounds is hit in silence, and damaged all the same.
TEST(IslandsPlay, AStrikeOnAnObjectWithoutHitSoundsIsSilentButStillDamages) {
    handstest::HandsRig rig;
    MineableObject& bush = Mineable("PirateCamp", "Bush1");
    GameObject& hitBox = ObjectAt(Zone("PirateCamp") + "/Mineables/Bush1/HitBox");
    // Only the sound component is removed. The hit box stays, so the look-at ray and the strike
    // still find the bush.
    Object::Destroy(hitBox.GetComponent<AudioIdentifier>());
    const Vector3 at = bush.GetTransform().Position();
    Face(rig.engine, at.x + 1.05f, at.z, -90);
    rig.Hold(rig.HookInInventory());
    rig.Wait(0.8f);
    std::vector<AudioID> played;
    Subscriptions subscriptions;
    subscriptions.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { played.push_back(id); });
    Find<InputModel>().Input(PlayerActions::AttackOnce);
    rig.Wait(1.0f);
    EXPECT_EQ(bush.Health(), bush.MaxHealth() - 15);
    // Compares the whole list, so a second swing or any stray sound would fail as well.
    EXPECT_EQ(played, (std::vector<AudioID>{AudioID::Whoosh})) << "only the swing is heard";
}

TEST(IslandsPlay, BuyingSandyBeachAtItsBoardOpensTheWayAndItsObjectsShowOnceWalkedInto) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& zones = Find<ZonesModel>();
    auto& views = Find<ViewsSystem>();
    auto& coins = Find<CoinsModel>();
    // Tops the coins up to exactly the price: with 30 held and a price of 100, it adds 70. The
    // purchase must then leave 0, which shows that the full price was taken once.
    coins.AddCoins(zones.GetZoneData(ZoneID::SandyBeach)->coinsPrice - coins.Coins(), AddCoinsType::Undefined);
    GameObject& board = ObjectAt(Zone("SandyBeach") + "/Gate/Board");
    const Vector3 at = board.GetTransform().Position();
    // Walk up to the board (it faces west) and look at it.
    Face(engine, at.x - 1.0f, at.z, 90);
    ASSERT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::zoneUnloker);
    ASSERT_TRUE(views.IsShow(ViewConfigID::ZoneUnlockConfig));
    auto* window = SceneManager::FindObjectOfType<ZoneUnlockView>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ZoneNameField()->GetText(), "Sandy Beach");
    engine.Step(30);  // the window has popped in
    // Tap the buy button.
    const Vector2 buy = EventSystem::ScreenCenterOf(window->BuyButton()->GetGameObject());
    EventSystem::Down(buy);
    engine.Step(1);
    EventSystem::Up(buy);
    engine.Step(1);
    EXPECT_TRUE(zones.IsZoneUnlocked(ZoneID::SandyBeach));
    EXPECT_EQ(Find<CoinsModel>().Coins(), 0);
    EXPECT_FALSE(views.IsShow(ViewConfigID::ZoneUnlockConfig));
    EXPECT_FALSE(board.ActiveSelf());
    EXPECT_FALSE(ObjectAt(Zone("SandyBeach") + "/Gate/Barrier").ActiveSelf());
    // Walk east over the bridge into the beach.
    Face(engine, 43, 30, 90);
    auto& joystick = Find<JoystickModel>();
    joystick.IsDownCurrent = true;
    // Full deflection on the second axis means straight ahead, which is east with this yaw. The
    // walk gets at most 600 frames, and the wait ends as soon as the zone changes.
    joystick.SetAxes(0, joystick.Radius());
    ASSERT_TRUE(engine.StepUntil([] { return Find<ZoneModel>().PlayerZone() == ZoneID::SandyBeach; }, 600));
    EXPECT_TRUE(Mineable("SandyBeach", "Bush1").View()->ActiveSelf());
    EXPECT_TRUE(Point("SandyBeach", 1).SpawnedObject()->ActiveSelf());
    // The camp's objects must disappear in the same change of zone that shows the beach's.
    EXPECT_FALSE(Mineable("PirateCamp", "Bush1").View()->ActiveSelf());
}
