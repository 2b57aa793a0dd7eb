/*
 * Checks how the islands' zones work at run time: bait timers, what each zone shows, the bait
 * query, loot and the placing of objects on the ground. Two tests drive a Spawner alone with
 * recording callbacks; the others load the main scene and reach its models and objects through the
 * shared helpers. Tests that enter or look across other zones unlock them first, because a locked
 * zone's barrier stands in the way. Switching the islands on or off takes effect in a later frame,
 * so those tests step the engine before looking.
 */
#include <gtest/gtest.h>

#include "core/injection/InjectionSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "world/player/WorldCameraModel.h"
#include "fishing/zones/PlayerFishingZone.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/islands/MinableObjectsModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "world/islands/DeactivateMapBaitsController.h"
#include "inventory/collectables/CollectableObjectsModel.h"
#include "inventory/islands/AvaliableBaitsModel.h"
#include "inventory/islands/IslandsCheck.h"
#include "inventory/islands/ZoneContext.h"
#include "inventory/zones/ZoneController.h"
#include "inventory/zones/ZonesModel.h"
#include "tests/world/IslandsTestScene.h"
#include "world/islands/IslandResourcesModel.h"
#include "world/time/GameTimeModel.h"

using namespace game;
using namespace islandstest;

namespace {

// Each name serves as the zone's object name, as a ZoneID enumerator and as the start of its
// water's name. EnumParse results are dereferenced without a check, so a name added here must
// exist in all three.
const char* const Zones[] = {"PirateCamp", "SandyBeach", "Rocks", "Lake", "Boat"};

}  // namespace

TEST(Spawner, RespawnsOnlyOnceTheWaitIsStrictlyExceededOnTheRealClock) {
    TestEngine engine;
    const std::int64_t reset = GameTimeModel::GetTicks(300);
    struct Case {
        const char* name;
        double secondsSincePickUp;
        bool spawns;
    };
    for (const Case& c : {Case{"299 s", 299, false}, Case{"exactly 300 s", 300, false},
                          Case{"just after 300 s", 300.0001, true}, Case{"clock set back an hour", -3600, false}}) {
        // Read afresh for each case, before the clock moves, so the elapsed time is exactly the
        // number in the table.
        const std::int64_t pickedUp = GameTimeModel::RealTimeNowTick();
        int spawns = 0;
        Spawner spawner([&] { ++spawns; }, nullptr, nullptr, reset, pickedUp);
        engine.Clock().AdvanceSeconds(c.secondsSincePickUp);
        spawner.Tick();
        EXPECT_EQ(spawner.IsSpawned(), c.spawns) << c.name;
        EXPECT_EQ(spawns, c.spawns ? 1 : 0) << c.name;
        // Undoes the shift, so that the next case starts from the same time, also after the one
        // that went back an hour.
        engine.Clock().AdvanceSeconds(-c.secondsSincePickUp);
    }
    // Never emptied: out at once. A damaged save far in the past or future neither overflows nor hangs.
    Spawner fresh(nullptr, nullptr, nullptr, reset, 0);
    fresh.Tick();
    EXPECT_TRUE(fresh.IsSpawned());
    // The distance from INT64_MIN to the present does not fit in 64 signed bits, so a plain
    // subtraction would overflow. The expected result is that of a wait long over.
    Spawner ancient(nullptr, nullptr, nullptr, reset, INT64_MIN);
    ancient.Tick();
    EXPECT_TRUE(ancient.IsSpawned());
    // A time in the far future counts as not yet waited out, like the clock set back above.
    Spawner future(nullptr, nullptr, nullptr, reset, INT64_MAX);
    future.Tick();
    EXPECT_FALSE(future.IsSpawned());
}

TEST(Spawner, SpawningWhileSpawnedDespawnsFirstAndEachDespawnNotesTheTime) {
    TestEngine engine;
    std::vector<std::string> calls;
    Spawner spawner([&] { calls.push_back("spawn"); }, [&] { calls.push_back("despawn"); }, nullptr, 10, 0);
    spawner.Spawn();
    engine.Clock().AdvanceSeconds(5);
    spawner.Spawn();
    // The second Spawn has to run the despawn callback before its own, so that two baits never lie
    // at one point.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawn", "despawn", "spawn"}));
    // The time noted is that of the despawn inside the second Spawn, 5 s after the start. No frame
    // runs in between, so it can be compared exactly.
    EXPECT_EQ(spawner.LastSpawnTimeTicks(), GameTimeModel::RealTimeNowTick());
}

TEST(Islands, EveryZoneHandsItsIdentifierDownAndTheGameStartsInPirateCamp) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& zoneModel = Find<ZoneModel>();
    EXPECT_TRUE(zoneModel.PlayerZoneIsSet());
    EXPECT_EQ(zoneModel.PlayerZone(), ZoneID::PirateCamp);
    for (const char* zone : Zones) {
        const ZoneID id = *EnumParse<ZoneID>(zone);
        EXPECT_EQ(At<ZoneContext>(Zone(zone)).GetZoneID(), id) << zone;
        // Inactive children are included, because everything outside the player's zone is hidden
        // at this point and would otherwise be missed.
        for (auto* point : ObjectAt(Zone(zone)).GetComponentsInChildren<BaitSpawener>(true)) {
            EXPECT_EQ(point->GetZone(), id) << point->GetGameObject().Path();
            EXPECT_TRUE(point->GetSpawner()->IsSpawned()) << point->GetGameObject().Path();  // a new game: all out
        }
        for (auto* mineable : ObjectAt(Zone(zone)).GetComponentsInChildren<MineableObject>(true)) {
            EXPECT_EQ(mineable->GetZone(), id) << mineable->GetGameObject().Path();
            EXPECT_EQ(mineable->State(), MineableObject::MineState::Start);
            // Shown only in the player's zone.
            EXPECT_EQ(mineable->View()->ActiveSelf(), id == ZoneID::PirateCamp) << mineable->GetGameObject().Path();
        }
    }
    // The check object gathers the faults it finds in the islands' data, so the shipped template
    // must leave its list empty.
    EXPECT_TRUE(At<IslandsCheck>("/World/Islands").Problems().empty());
}

TEST(Islands, WalkingIntoAZoneShowsItsObjectsAndHidesTheOthers) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    // Past the Rocks barrier, as after buying it.
    At<ZonesModel>("/Core/Zones").UnlockZone(ZoneID::Rocks);
    // The point (24, 52) lies in Rocks and (24, 40), used further down, in the camp, so the player
    // crosses the border once each way.
    Stand(engine, 24, 52);
    EXPECT_EQ(Find<ZoneModel>().PlayerZone(), ZoneID::Rocks);
    EXPECT_TRUE(Mineable("Rocks", "Bush1").View()->ActiveSelf());
    EXPECT_FALSE(Mineable("PirateCamp", "Bush1").View()->ActiveSelf());
    // The bait is hidden, not despawned: its object still exists and its timer has not started,
    // which is why it can simply be shown again on the way back.
    EXPECT_FALSE(Point("PirateCamp", 1).SpawnedObject()->ActiveSelf());
    EXPECT_TRUE(Point("Rocks", 1).SpawnedObject()->ActiveSelf());
    Stand(engine, 24, 40);
    EXPECT_EQ(Find<ZoneModel>().PlayerZone(), ZoneID::PirateCamp);
    EXPECT_TRUE(Point("PirateCamp", 1).SpawnedObject()->ActiveSelf());
    EXPECT_FALSE(Mineable("Rocks", "Bush1").View()->ActiveSelf());
}

TEST(Islands, TheIslandSwitchHidesEveryBaitOneFrameLaterAndShowsThemAgain) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& resources = Find<IslandResourcesModel>();
    GameObject* bait = Point("PirateCamp", 1).SpawnedObject();
    ASSERT_NE(bait, nullptr);
    resources.SetActive(false);
    // The call only records the wish. The bait is still visible until the next frame applies it.
    EXPECT_TRUE(bait->ActiveSelf());
    engine.Step(1);
    EXPECT_FALSE(bait->ActiveSelf());
    // This looks at the mineable's own object, not at its view. The view follows the player's zone
    // and the object follows the island switch, so the two do not overwrite each other.
    EXPECT_FALSE(Mineable("PirateCamp", "Bush1").GetGameObject().ActiveSelf());  // the group's activator
    resources.SetActive(true);
    engine.Step(1);
    EXPECT_TRUE(bait->ActiveSelf());
    EXPECT_TRUE(Mineable("PirateCamp", "Bush1").GetGameObject().ActiveSelf());
}

TEST(Islands, DespawnAllRestartsEveryTimerAndRespawnAllPutsOutNewBaits) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& resources = Find<IslandResourcesModel>();
    // A point outside the player's zone is used, which shows that both calls reach hidden zones
    // too.
    BaitSpawener& point = Point("SandyBeach", 2);
    GameObject* first = point.SpawnedObject();
    resources.DespawnAll();
    EXPECT_FALSE(point.GetSpawner()->IsSpawned());
    // Exact equality holds because no frame has run since the despawn.
    EXPECT_EQ(point.LastSpawnTimeTicks(), GameTimeModel::RealTimeNowTick());
    EXPECT_EQ(point.SpawnedObject(), nullptr);
    EXPECT_NE(first, nullptr);  // forgotten, left in the world
    // Puts baits out at once, although the timers restarted a moment ago and their waits are not
    // over.
    resources.RespawnAll();
    EXPECT_TRUE(point.GetSpawner()->IsSpawned());
    EXPECT_NE(point.SpawnedObject(), nullptr);
}

TEST(Islands, TheZoneBaitQueryListsEachBaitOnceInTheOrderFirstMet) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& model = Find<AvaliableBaitsModel>();
    const ZoneID zones[] = {ZoneID::PirateCamp, ZoneID::SandyBeach};
    // The order of the zones matters: the camp is searched first and the beach adds only what is
    // not yet listed. The camp gives worms_1, bugs_1 and worms_2, the beach then product_1, bugs_2
    // and worms_3.
    const auto baits = model.GetAvaliableBaitsByZone(std::span<const ZoneID>(zones));
    // Camp points (worms_1, bugs_1, worms_1), its mineables (bugs_1 worms_1 | bugs_1 | worms_1 worms_2), then the beach.
    EXPECT_EQ(baits, (std::vector<BaitID>{BaitID::worms_1, BaitID::bugs_1, BaitID::worms_2, BaitID::product_1,
                                          BaitID::bugs_2, BaitID::worms_3}));
    EXPECT_EQ(model.GetAvaliableBaitsByZone(ZoneID::Boat).size(), 6u);
    // Every zone has baits to give.
    for (const char* zone : Zones)
        EXPECT_FALSE(model.GetAvaliableBaitsByZone(*EnumParse<ZoneID>(zone)).empty()) << zone;
}

TEST(Islands, TheMapBaitsBlockerHidesTheIslandsWhileSwitchedOn) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    DeactivateMapBaitsController blocker;
    // The blocker is created by hand and not by the scene, so its dependencies have to be injected
    // before Enable can use them.
    Find<InjectionSystem>().Inject(blocker);
    GameObject* bait = Point("PirateCamp", 1).SpawnedObject();
    blocker.Enable();
    engine.Step(2);
    EXPECT_FALSE(Find<IslandResourcesModel>().Active());
    EXPECT_FALSE(bait->ActiveSelf());
    EXPECT_FALSE(Mineable("PirateCamp", "Bush1").GetGameObject().ActiveSelf());
    // Disabling must restore both the spawned baits and the mineables, which are hidden in
    // different ways.
    blocker.Disable();
    engine.Step(2);
    EXPECT_TRUE(bait->ActiveSelf());
    EXPECT_TRUE(Mineable("PirateCamp", "Bush1").GetGameObject().ActiveSelf());
}

TEST(Islands, LootHandedToThePlayerGoesStraightInOrStaysAsAPickUp) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& loot = Find<MinableObjectsModel>();
    std::vector<BaitID> heard;
    loot.OnGivePlayerLoot.Subscribe([&](BaitID bait, Vector3, float) { heard.push_back(bait); });
    auto& baits = Find<InventoryBitesModel>();
    // The container counts by text ID, and "6" is the one under which bugs_2 is kept, as the check
    // after the first gift shows.
    const int before = baits.ItemsContainer().GetItemCount("6");
    loot.GivePlayerLoot(BaitID::bugs_2, Hub().GetTransform().Position(), 0.5f);
    EXPECT_EQ(heard, std::vector<BaitID>{BaitID::bugs_2});
    // Checked without stepping a frame: with room in the inventory the loot is added during the
    // call and does not fly in first.
    EXPECT_EQ(baits.ItemsContainer().GetItemCount("6"), before + 1);
    // Fills the inventory until it refuses, so that the second gift finds no room and has to stay
    // in the world.
    while (baits.TryAddBite(BaitID::delicacy_4)) {}
    const std::size_t pickUps = SceneManager::FindObjectsOfType<CollectableItem>().size();
    // The same call as before, but now a pick-up must appear, so loot is not lost when the
    // inventory is full.
    loot.GivePlayerLoot(BaitID::bugs_2, Hub().GetTransform().Position(), 0.5f);
    EXPECT_EQ(SceneManager::FindObjectsOfType<CollectableItem>().size(), pickUps + 1) << "left lying for a tap";
}

TEST(Islands, EachZoneHasAShoreToFishFromInsideItsOwnTrigger) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    // Without this the barriers of the four locked zones would still stand when the player is put
    // on their shores.
    for (ZoneID zone : {ZoneID::SandyBeach, ZoneID::Rocks, ZoneID::Lake, ZoneID::Boat})
        Find<ZonesModel>().UnlockZone(zone);
    for (const char* zone : Zones) {
        const ZoneID id = *EnumParse<ZoneID>(zone);
        GameObject* shore = nullptr;
        // Location and zone are separate enums matched by number, so their values must stay in
        // step. Renumbering one of them would pair a zone with another zone's shore or with none.
        for (auto* candidate : SceneManager::FindObjectsOfType<PlayerFishingZone>())
            if (static_cast<int>(candidate->LocationID()) == static_cast<int>(id)) shore = &candidate->GetGameObject();
        ASSERT_NE(shore, nullptr) << zone;
        const Vector3 at = shore->GetTransform().Position();
        Stand(engine, at.x, at.z);
        EXPECT_EQ(Find<ZoneModel>().PlayerZone(), id) << zone;
        ASSERT_NE(Find<PlayerFishingZoneModel>().CurrentZone(), nullptr) << zone;
        // Compares the objects themselves, so a neighbouring shore whose trigger overlaps this one
        // would be noticed.
        EXPECT_EQ(&Find<PlayerFishingZoneModel>().CurrentZone()->GetGameObject(), shore) << zone;
        Stand(engine, 30, 25);  // back to the camp between shores
    }
}

// The islands' ground is a height field; everything that stands on it stands on its level top.
TEST(Islands, BaitPointsMineablesAndBoardsStandOnTheGround) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    const LayerMask ground = LayerMask::GetMask({"Ground"});
    // Casts straight down from y = 50 over a length of 100, seeing only the Ground layer and no
    // triggers. On a miss it returns -100, far from any object's height, so a thing standing over
    // the sea fails with its path.
    auto groundUnder = [&](const Vector3& at) {
        RaycastHit hit;
        if (!Physics::Raycast({at.x, 50, at.z}, {0, -1, 0}, hit, 100, ground, QueryTriggerInteraction::Ignore))
            return -100.0f;
        return hit.point.y;
    };
    std::vector<std::pair<std::string, Vector3>> standing;
    for (auto* point : SceneManager::FindObjectsOfType<BaitSpawener>())
        standing.emplace_back(point->GetGameObject().Path(), point->GetTransform().Position());
    for (auto* mineable : SceneManager::FindObjectsOfType<MineableObject>())
        standing.emplace_back(mineable->GetGameObject().Path(), mineable->GetTransform().Position());
    for (auto* gate : SceneManager::FindObjectsOfType<ZoneController>()) {
        GameObject& post = ObjectAt(gate->GetGameObject().Path() + "/Post");
        const Vector3 at = post.GetTransform().Position();
        // The post's position is its centre and its foot lies one y scale below, so a centre at 3
        // with a scale of 1 stands at 2. Points and mineables have their origin at the foot and
        // need no such step.
        standing.emplace_back(post.Path(), Vector3{at.x, at.y - post.GetTransform().LocalScale().y, at.z});
    }
    // At least 34 objects must have been gathered, or an empty search would let the loop below
    // pass without checking anything.
    ASSERT_GE(standing.size(), 5u * 6u + 4u);
    for (const auto& [path, at] : standing) EXPECT_NEAR(groundUnder(at), at.y, 0.02f) << path;
}

// The fishing waters lie off the shores: from the eye of a player on a shore no ground stands
// between it and its water (the low shore walls are cast over), so a cast from there reaches it.
TEST(Islands, FromEveryShoreTheEyeReachesItsWaterOverTheGround) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    for (ZoneID zone : {ZoneID::SandyBeach, ZoneID::Rocks, ZoneID::Lake, ZoneID::Boat}) Find<ZonesModel>().UnlockZone(zone);
    engine.Step(2);
    for (const char* zone : Zones) {
        const std::string water = std::string("/World/FishingZones/") + zone + "Water";
        GameObject* shore = nullptr;
        for (auto* candidate : SceneManager::FindObjectsOfType<PlayerFishingZone>())
            if (static_cast<int>(candidate->LocationID()) == static_cast<int>(*EnumParse<ZoneID>(zone)))
                shore = &candidate->GetGameObject();
        ASSERT_NE(shore, nullptr) << zone;
        // Multiplying by (1, 0, 1) drops the shore's own height, and 3.6 is then added: ground at
        // 2 plus an eye 1.6 above it. A shore at (12, 0.5, 7) gives the eye (12, 3.6, 7).
        const Vector3 eye = shore->GetTransform().Position() * Vector3{1, 0, 1} + Vector3{0, 2 + 1.6f, 0};
        const Vector3 target = ObjectAt(water).GetTransform().Position();
        RaycastHit hit;
        // The mask joins the ground with layer 4, and triggers are included. The nearest hit is
        // returned, so rising ground on the way would be reported in place of the water. The water
        // must also lie within 20 units.
        ASSERT_TRUE(Physics::Raycast(eye, glm::normalize(target - eye), hit, 20,
                                     LayerMask{LayerMask::GetMask({"Ground"}).value | LayerMask::Of(4).value},
                                     QueryTriggerInteraction::Collide))
            << zone;
        EXPECT_EQ(hit.collider->GetGameObject().Path(), water) << zone << ": the view to the water ends at "
                                                               << hit.collider->GetGameObject().Path();
    }
}

// A new player sees where to go: from the spawn, on a wide window, a phone held sideways and a
// tablet, some zone board stands in the picture with nothing in front of it.
TEST(Islands, FromTheSpawnABoardIsInViewOnEveryLandscapeScreen) {
    for (const Vector2 screen : {Vector2{1280, 720}, Vector2{1560, 720}, Vector2{1024, 768}}) {
        TestEngine engine;
        playertest::LoadGameScene(engine);
        Camera& camera = *Find<WorldCameraModel>().WorldCamera();
        // The three sizes give aspects of about 1.78, 2.17 and 1.33. The narrowest shows the least
        // to the sides, so it is the hardest for a board that is off centre.
        camera.SetAspect(screen.x / screen.y);
        engine.Step(1);
        std::vector<std::string> seen;
        for (auto* gate : SceneManager::FindObjectsOfType<ZoneController>()) {
            GameObject* board = gate->Board() ? &gate->Board()->GetGameObject() : nullptr;
            if (!board || !board->ActiveInHierarchy()) continue;
            const Vector3 centre = board->GetTransform().Position();
            const Vector3 viewport = camera.WorldToViewportPoint(centre);
            // A z of 0 or less means the board is behind the camera, where x and y say nothing.
            // The 0.05 margins keep out boards whose centre is at the very edge of the picture.
            if (viewport.z <= 0 || viewport.x < 0.05f || viewport.x > 0.95f || viewport.y < 0.05f || viewport.y > 0.95f)
                continue;
            const Vector3 eye = camera.GetTransform().Position();
            RaycastHit hit;
            // The ray is one unit longer than the distance to the board's centre, so that it does
            // not end just short. The first thing hit must be the board itself; a post or hut in
            // front of it disqualifies it.
            if (Physics::Raycast(eye, centre - eye, hit, glm::distance(eye, centre) + 1) && hit.gameObject() == board)
                seen.push_back(board->Path());
        }
        // One visible board is enough; which zone it belongs to does not matter.
        EXPECT_FALSE(seen.empty()) << "no board in view at " << screen.x << "x" << screen.y;
    }
}
