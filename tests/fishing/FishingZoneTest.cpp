// The fish stock of a fishing water across play, catches and relaunches on a fake clock,
// and the shore zones the player stands in.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "fishing/FishingModel.h"
#include "fishing/zones/FishingZone.h"
#include "fishing/zones/FishingZoneJumper.h"
#include "fishing/zones/PlayerFishingZoneDetection.h"
#include "tests/fishing/FishingScene.h"
#include "tests/support/ExpectErrors.h"
#include "world/time/GameTimeModel.h"

using namespace fishing_test;

namespace {

// The save file is named after this id, and the scene literals repeat it by hand because a raw
// string can't take the constant. If they drift apart, the zone no longer finds the file written
// for it.
constexpr const char* ZoneUuid = "zone-test-uuid";

// The shipped world's objects (its start announcement belongs to the app and stays out), and
// the sun the sea reads.
Json ShippedWorld() {
    // ShippedObjects marks the tutorial as finished by default, so these objects arrive in their
    // post-tutorial state.
    Json world = ShippedObjects({"World", "Sun"});
    // The loop takes references so that the erase edits the array itself. Only World's own
    // components go; its children stay, and paths such as World/FishingZones still resolve.
    for (Json& object : world)
        if (object.value("name", "") == "World") object.erase("components");
    return world;
}

// Returns the direct children only, in child order. A wrong path throws instead of giving an empty
// list, which would let a loop over the children pass without checking anything.
std::vector<GameObject*> ChildrenOf(std::string_view path) {
    std::vector<GameObject*> children;
    GameObject* parent = SceneManager::GetActiveScene()->Find(path);
    if (!parent) throw std::runtime_error("the scene has no " + std::string(path));
    for (int i = 0; i < parent->GetTransform().ChildCount(); ++i)
        children.push_back(&parent->GetTransform().GetChild(i)->GetGameObject());
    return children;
}

// A zone for at most 3 fish with a 20 s refill. It carries no deadline, so the first fish is due
// on load: a fishCount of 1 shows as 2 once the scene runs.
Json ZoneObject(int fishCount = 1) {
    Json zone = Json::parse(R"({ "name": "Water", "components": [
        { "type": "FishingZone", "_data": { "_uuid": "zone-test-uuid" }, "maxFishCount": 3, "fishRespawnTime": 20 } ] })");
    zone["components"][0]["_data"]["_fishCount"] = fishCount;
    return zone;
}

// The unused engine parameter makes callers create a TestEngine first. When a save file exists,
// its stock and deadline win over fishCount, as the tests that call WriteZoneFile show.
void LoadZoneScene(TestEngine&, const std::string& name = "ZoneScene", int fishCount = 1) {
    LoadFishingScene(Json::array({ZoneObject(fishCount)}), name);
}

// Call this before the scene loads, since the zone takes its saved data then. The deadline is an
// absolute tick, not a wait, so callers pass Now() plus an offset. The stream closes on return,
// which puts the whole file on disk before the load.
void WriteZoneFile(TestEngine& engine, int fishCount, std::int64_t deadline) {
    std::ofstream file(engine.DataDir() / ZoneUuid);
    file << Json{{"_uuid", ZoneUuid}, {"_fishCount", fishCount}, {"_timeForNextFish", deadline}}.dump();
}

// Reads the same clock that the zone's deadlines are measured on, so advancing the engine's clock
// moves it too.
std::int64_t Now() { return GameTimeModel::RealTimeNowTick(); }
constexpr std::int64_t Second = engine::TicksPer::Second;

}  // namespace

TEST(FishingZone, FreshStartShowsTwoFishAtOnceAndThreeAfterOneInterval) {
    TestEngine engine;
    LoadZoneScene(engine);
    auto& zone = Model<FishingZone>();
    EXPECT_EQ(zone.fishCount(), 2);
    EXPECT_TRUE(zone.isOnSpawn());
    // No frame has run since the load, so Now() still gives the tick the zone used and the
    // comparison can be exact.
    EXPECT_EQ(zone.GetData()._timeForNextFish, Now() + 20 * Second);

    // 190 frames of 0.1 s make 19 s, one second short of the interval, so the third fish must not
    // be there yet.
    engine.Step(19 * 10, 0.1f);
    EXPECT_EQ(zone.fishCount(), 2);
    // Stopping on the frame where the count changes is what allows the exact deadline check after
    // it.
    EXPECT_TRUE(engine.StepUntil([&] { return zone.fishCount() == 3; }, 30, 0.1f));
    EXPECT_FALSE(zone.isOnSpawn());
    // Full: a deadline one interval ahead, no wait.
    EXPECT_EQ(zone.GetData()._timeForNextFish, Now() + 20 * Second);
    // Another 60 s is three whole intervals, so a refill that kept running in a full zone would
    // show here.
    engine.Step(60 * 10, 0.1f);
    EXPECT_EQ(zone.fishCount(), 3);
}

// The absence gives one fish, however many intervals it spans. The deadline is 115 s past on
// reopening, nearly six intervals, yet the stock goes from 1 to 2 and not to 3.
TEST(FishingZone, RelaunchAfterAnAbsenceGivesOneFishAtOnceThenAFullInterval) {
    TestEngine engine;
    // Closed with 1 fish and the next one 5 s away; reopened 2 minutes later.
    WriteZoneFile(engine, 1, Now() + 5 * Second);
    // The clock moves between the write and the load, which turns the deadline from 5 s ahead into
    // 115 s past.
    engine.Clock().AdvanceSeconds(120);
    LoadZoneScene(engine);
    auto& zone = Model<FishingZone>();
    EXPECT_EQ(zone.fishCount(), 2);
    engine.Step(19 * 10, 0.1f);
    EXPECT_EQ(zone.fishCount(), 2);
    // 19 s and 3 s make 22 s since the load, just over one interval, so exactly one more fish has
    // come.
    engine.Step(3 * 10, 0.1f);
    EXPECT_EQ(zone.fishCount(), 3);
}

// The wait after a load is the time left to the deadline, held between 0 and one interval: 5 s
// stays 5, a day becomes 20, and an hour ago becomes 0.
TEST(FishingZone, DeadlineStillAheadIsWaitedForAndOneSetFarAheadIsClampedToOneInterval) {
    struct Case {
        const char* name;
        // This is in ticks, while expectedWait is in seconds.
        std::int64_t deadlineFromNow;
        float expectedWait;
    };
    for (const Case& c : {Case{"5 s ahead", 5 * Second, 5}, Case{"clock set back a day", 86400 * Second, 20},
                          Case{"passed", -3600 * Second, 0}}) {
        // Each case gets its own engine, so no scene or clock carries over from the case before.
        TestEngine engine;
        WriteZoneFile(engine, 2, Now() + c.deadlineFromNow);
        LoadZoneScene(engine);
        auto& zone = Model<FishingZone>();
        // A passed deadline leaves no wait to measure: the stock of 2 is already 3 after the load,
        // and the timing checks are skipped.
        if (c.expectedWait == 0) {
            EXPECT_EQ(zone.fishCount(), 3) << c.name;
            continue;
        }
        EXPECT_FLOAT_EQ(zone.SpawnAt(), c.expectedWait) << c.name;
        EXPECT_LE(zone.timeForNextSpawn(), 20.0f) << c.name;
        // Stops two frames before the refill and then runs four, which leaves room for rounding in
        // the summed frame times. For the 5 s case that is 4.8 s with 2 fish and 5.2 s with 3.
        engine.Step(static_cast<int>(c.expectedWait * 10) - 2, 0.1f);
        EXPECT_EQ(zone.fishCount(), 2) << c.name;
        engine.Step(4, 0.1f);
        EXPECT_EQ(zone.fishCount(), 3) << c.name;
    }
}

TEST(FishingZone, ADeadlineAtTheEndsOfTheClockNeitherWrapsNorStopsTheRefill) {
    {
        // The inner block ends this engine and its scene before the second engine is created.
        TestEngine engine;
        LoadZoneScene(engine);
        auto& zone = Model<FishingZone>();
        // Subtracting the current tick from the smallest value would overflow, and a wrapped
        // result could look like a huge wait ahead. The expected answer is 0.
        zone.GetData()._timeForNextFish = std::numeric_limits<std::int64_t>::min();
        EXPECT_EQ(zone.timeForNextSpawn(), 0.0f) << "long past";
        zone.GetData()._timeForNextFish = std::numeric_limits<std::int64_t>::max();
        EXPECT_EQ(zone.timeForNextSpawn(), 20.0f) << "far ahead: one interval";
    }
    // From a save, a deadline before the first tick reads as the first tick, with a line.
    ExpectErrors expected{"Can`t load FishingZone::Data zone-test-uuid"};
    TestEngine engine;
    WriteZoneFile(engine, 2, std::numeric_limits<std::int64_t>::min());
    // The capture must start before the load, because the line is logged while the zone reads its
    // file.
    LogCapture log;
    LoadZoneScene(engine);
    EXPECT_EQ(Model<FishingZone>().fishCount(), 3) << "the fish is due at once";
    // The searched text ends after the field's path, so the check pins the file and the field but
    // not the wording of the reason.
    EXPECT_EQ(log.Count((engine.DataDir() / ZoneUuid).string() + ": /_timeForNextFish: "), 1);
}

TEST(FishingZone, ASavedStockOutsideZeroToTheMaximumIsClampedWithALineNamingTheFile) {
    ExpectErrors expected{"Can`t load FishingZone::Data zone-test-uuid"};
    for (const auto& [saved, kept] : {std::pair{1000000000, 3}, std::pair{-5, 0}}) {
        TestEngine engine;
        // The deadline is 5 s ahead so that no refill falls due on load. Otherwise the -5 case
        // would show 1 instead of the clamped 0.
        WriteZoneFile(engine, saved, Now() + 5 * Second);
        LogCapture log;
        LoadZoneScene(engine);
        EXPECT_EQ(Model<FishingZone>().fishCount(), kept) << saved;
        // This has to be an ASSERT: the next statement reads the last entry, which must exist.
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1) << saved;
        const std::string& line = log.Entries().back().message;
        // The line quotes the value found in the file, such as -5, and not the clamped one.
        EXPECT_NE(line.find((engine.DataDir() / ZoneUuid).string() + ": /_fishCount: " + std::to_string(saved)), std::string::npos) << line;
    }
}

// A catch takes a fish but leaves the running wait alone. With 8 s counted, 12 s remain, so the
// stock goes 2, 1, then 2 after 12.5 s and 3 after another 20.5 s.
TEST(FishingZone, CatchDuringAWaitKeepsTheCountedTimeAndNeverOverfills) {
    TestEngine engine;
    LoadZoneScene(engine);
    auto& zone = Model<FishingZone>();
    engine.Step(80, 0.1f);  // 8 s of the 20 s counted
    // A catch is played as setting the stock one lower.
    zone.SetFishCount(zone.fishCount() - 1);
    EXPECT_EQ(zone.fishCount(), 1);
    EXPECT_NEAR(zone.SpawnAt(), 12.0f, 0.15f);
    // The saved deadline must agree with the live timer. The cast to double comes before the
    // division so that fractions of a second survive.
    EXPECT_NEAR(static_cast<double>(zone.GetData()._timeForNextFish - Now()) / Second, 12.0, 0.15);
    engine.Step(125, 0.1f);
    EXPECT_EQ(zone.fishCount(), 2);
    engine.Step(205, 0.1f);
    EXPECT_EQ(zone.fishCount(), 3);
    engine.Step(400, 0.1f);
    EXPECT_EQ(zone.fishCount(), 3);
    // A catch from a full zone starts a full interval.
    zone.SetFishCount(2);
    EXPECT_FLOAT_EQ(zone.SpawnAt(), 20);
}

// A stock set full while a refill waits (a developer's restock) ends that wait: the zone never
// holds more than its maximum.
TEST(FishingZone, AStockSetFullWhileARefillWaitsEndsTheWaitAndNeverOverfills) {
    TestEngine engine;
    LoadZoneScene(engine);
    auto& zone = Model<FishingZone>();
    engine.Step(80, 0.1f);  // 8 s of the 20 s counted
    // Without a running wait the rest would prove nothing, so the test stops here if there is
    // none.
    ASSERT_TRUE(zone.isOnSpawn());
    zone.SetFishCount(zone.MaxFishCount());
    EXPECT_FALSE(zone.isOnSpawn());
    EXPECT_EQ(zone.GetData()._timeForNextFish, Now() + 20 * Second);
    // The interrupted wait had 12 s left. These 40 s would let it finish and add a fourth fish if
    // it were still running.
    engine.Step(400, 0.1f);
    EXPECT_EQ(zone.fishCount(), 3);
    // The next catch starts a full interval, as from any full zone.
    zone.SetFishCount(2);
    EXPECT_FLOAT_EQ(zone.SpawnAt(), 20);
}

TEST(FishingZone, ReEnableKeepsTheLiveStockOverAnOlderFileAndDoesNotCountTheTimeAway) {
    TestEngine engine;
    LoadZoneScene(engine);
    auto& zone = Model<FishingZone>();
    Model<StorageModel>().SaveAll();  // the file now holds 2 fish
    engine.Step(50, 0.1f);
    // The live stock is now 0 while the file still says 2, so the count after the re-enable tells
    // which of the two was used.
    zone.SetFishCount(0);  // two catches since the save
    zone.SetFishCount(0);
    engine.Step(30, 0.1f);  // 3 s counted
    zone.GetGameObject().SetActive(false);
    // These 10 s pass while the zone is inactive and must not shorten its wait.
    engine.Step(100, 0.1f);
    zone.GetGameObject().SetActive(true);
    EXPECT_EQ(zone.fishCount(), 0);
    EXPECT_TRUE(Model<StorageModel>().IsTracked(zone.GetData()));
    // 20 s less the 3 s counted after the stock was set to 0. Neither the 5 s before that nor the
    // 10 s away take anything off.
    EXPECT_NEAR(zone.SpawnAt(), 17.0f, 0.15f);
}

TEST(FishingZone, LastFishTurnsTheMarksOffAndOneReturnsAfterAnInterval) {
    TestEngine engine;
    LoadFishingScene(Json::parse(R"([{ "name": "Water", "components": [
        { "type": "FishingZone", "_data": { "_uuid": "zone-test-uuid", "_fishCount": 1 }, "maxFishCount": 1,
          "fishIndicator": { "ref": "/Water/Marks" } } ],
        "children": [ { "name": "Marks", "components": [ { "type": "ParticleSystem" } ] } ] }])"));
    // With a maximum of 1 and one fish saved, the zone is full from the start, so the catch starts
    // a whole interval.
    auto& zone = Model<FishingZone>();
    auto& particles = Model<ParticleSystem>();
    std::vector<bool> shown;
    Subscriptions bag;
    // Subscribing after the load keeps the initial state out of the list. The bag is declared
    // after the vector and so is destroyed first, which means the callback can't outlive what it
    // writes to.
    bag.Add(zone.onSetFishVisible, [&](bool visible) { shown.push_back(visible); });
    EXPECT_TRUE(particles.IsEmitting());
    zone.SetFishCount(zone.fishCount() - 1);
    EXPECT_FALSE(zone.isFishHere());
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_EQ(shown, std::vector<bool>{false});
    engine.Step(205, 0.1f);
    EXPECT_EQ(zone.fishCount(), 1);
    EXPECT_TRUE(particles.IsEmitting());
}

TEST(FishingZone, JumperLeapsWhileFishAreHereAndResumesAfterReEnable) {
    TestEngine engine;
    LoadFishingScene(Json::parse(R"([
        { "name": "Water", "components": [
            { "type": "FishingZone", "_data": { "_uuid": "zone-test-uuid" }, "maxFishCount": 3 } ] },
        { "name": "Jumper", "components": [
            { "type": "FishingZoneJumper", "zone": { "ref": "/Water", "component": "FishingZone" },
              "fishRoot": { "ref": "/Jumper/Fish" } } ],
          "children": [ { "name": "Fish" } ] } ])"));
    auto& jumper = Model<FishingZoneJumper>();
    GameObject* fish = SceneManager::GetActiveScene()->Find("/Jumper/Fish");
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(jumper.IsJumping());
    // Jumping being on doesn't mean the fish is visible yet, so the test waits for a leap to show
    // it.
    EXPECT_TRUE(engine.StepUntil([&] { return fish->ActiveSelf(); }, 200, 0.05f));
    jumper.GetGameObject().SetActive(false);
    EXPECT_FALSE(jumper.IsJumping());
    jumper.GetGameObject().SetActive(true);
    EXPECT_TRUE(jumper.IsJumping());
    // Without fish the loop ends after its current jump.
    Model<FishingZone>().SetFishCount(0);
    // The current leap is allowed to finish, so the end is waited for rather than checked right
    // after the stock is emptied.
    EXPECT_TRUE(engine.StepUntil([&] { return !jumper.IsJumping(); }, 200, 0.05f));
    EXPECT_FALSE(fish->ActiveSelf());
}

// Zones entered are counted, and the current zone is dropped only when the count returns to 0.
// Here it goes 1, 2, 1, 0, with the rock changing nothing.
TEST(PlayerFishingZone, OverlappingZonesKeepTheLastEnteredUntilThePlayerLeavesBoth) {
    TestEngine engine;
    LoadFishingScene(Json::parse(R"([
        { "name": "A", "components": [ { "type": "PlayerFishingZone", "locationID": "SandyBeach" } ] },
        { "name": "B", "components": [ { "type": "PlayerFishingZone", "locationID": "Rocks" } ] },
        { "name": "Rock" },
        { "name": "Player", "components": [ { "type": "PlayerFishingZoneDetection" } ] } ])"));
    auto& model = Model<PlayerFishingZoneModel>();
    auto& detection = Model<PlayerFishingZoneDetection>();
    // The result is dereferenced unchecked, so pass only names that the scene above contains.
    auto find = [](const char* name) -> GameObject& { return *SceneManager::GetActiveScene()->Find(name); };
    int changes = 0;
    Subscriptions bag;
    bag.Add(model.IsInZoneChanged, [&] { ++changes; });

    EXPECT_FALSE(model.IsInZone());
    // The enter and exit calls are made directly, which fixes their order without moving any
    // colliders.
    detection.ZoneEntered(find("A"));
    EXPECT_EQ(changes, 1);
    detection.ZoneEntered(find("B"));
    detection.ZoneEntered(find("Rock"));  // no shore zone: ignored
    EXPECT_EQ(model.CurrentZone()->LocationID(), LocationID::Rocks);
    detection.ZoneExited(find("B"));
    // Leaving B doesn't hand the zone back to A, although the player still stands in A.
    EXPECT_EQ(model.CurrentZone()->LocationID(), LocationID::Rocks);
    // The event reports going in or out of zones as a whole, so moving from A to B doesn't raise
    // it.
    EXPECT_EQ(changes, 1);
    detection.ZoneExited(find("Rock"));
    // Had the rock's exit been counted, the count would already be 0 and the player would have
    // lost the zone while still in A.
    EXPECT_EQ(detection.ZonesCounter(), 1);
    detection.ZoneExited(find("A"));
    EXPECT_FALSE(model.IsInZone());
    EXPECT_EQ(changes, 2);
}

TEST(PlayerFishingZone, ThePlayersColliderEnteringAndLeavingAShoreTriggerSetsTheCurrentZone) {
    TestEngine engine;
    LoadFishingScene(ShippedWorld());
    engine.Step(2, 0.02f);
    auto& model = Model<PlayerFishingZoneModel>();
    ASSERT_FALSE(model.IsInZone()) << "the player starts on no shore";
    Transform& player = Model<PlayerFishingZoneDetection>().GetTransform();

    // Every shipped shore zone is a trigger the player's collider finds.
    std::vector<PlayerFishingZone*> shores;
    for (GameObject* shore : ChildrenOf("World/PlayerFishingZones")) shores.push_back(shore->GetComponent<PlayerFishingZone>());
    // Fixes the number of shores, so a missing one, or an empty list, can't pass unnoticed.
    ASSERT_EQ(shores.size(), 5u);
    // The assertion above showed this spot to be on no shore. Going back to it after each visit
    // keeps the shores from overlapping in the count.
    const Vector3 away = player.Position();
    for (PlayerFishingZone* shore : shores) {
        ASSERT_TRUE(shore);
        player.SetPosition(shore->GetTransform().Position() - Vector3{0, 0.5f, 0});
        engine.Step(1, 0.02f);
        EXPECT_EQ(model.CurrentZone(), shore) << shore->GetGameObject().Name();
        player.SetPosition(away);
        engine.Step(1, 0.02f);
        EXPECT_FALSE(model.IsInZone()) << shore->GetGameObject().Name();
        // A count left above 0 would keep the player in a zone after leaving the next shore.
        EXPECT_EQ(Model<PlayerFishingZoneDetection>().ZonesCounter(), 0);
    }
}

TEST(FishingZone, AThrowRayFromAboveFindsEveryShippedFishingWater) {
    TestEngine engine;
    LoadFishingScene(ShippedWorld());
    engine.Step(1);
    const auto& fishing = Model<FishingModel>();
    const LayerMask throwMask{static_cast<std::uint32_t>(fishing.FishingThrowMask())};
    const LayerMask bottomMask{static_cast<std::uint32_t>(fishing.FishingBottomMask())};
    int zones = 0;
    for (GameObject* water : ChildrenOf("World/FishingZones")) {
        auto* zone = water->GetComponent<FishingZone>();
        ASSERT_TRUE(zone) << water->Name();
        ++zones;
        RaycastHit hit;
        // The ray starts 3 units up and half a unit to the side on x and z, and must reach the
        // water within the model's own fishing distance.
        const Vector3 above = water->GetTransform().Position() + Vector3{0.5f, 3, 0.5f};
        ASSERT_TRUE(Physics::Raycast(above, {0, -1, 0}, hit, fishing.startFishingDistance(), throwMask)) << water->Name();
        // The nearest collider in the throw mask must belong to this very zone. A sea surface
        // lying above it would be hit first.
        EXPECT_EQ(hit.collider->GetGameObject().GetComponent<FishingZone>(), zone) << water->Name() << ": the sea hides it";
        RaycastHit bottom;
        // The second ray goes down from the water's surface for the minimum depth. Hitting the
        // bottom within that length means the water is too shallow.
        EXPECT_FALSE(Physics::Raycast(hit.point, {0, -1, 0}, bottom, fishing.FishingMinDepth(), bottomMask))
            << water->Name() << ": too shallow to cast";
    }
    EXPECT_EQ(zones, 5);
}
