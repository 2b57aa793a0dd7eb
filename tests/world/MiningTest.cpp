/*
 * Mines objects in the loaded game scene and follows the result: the strike lowers health, the
 * last one hides the object and drops a bait, the bait flies to the player, and the object returns
 * after a wait in real time. Other tests spawn collectables directly, relaunch the game to check
 * saved records, and switch zones to see what stays hidden. Damage takes effect at once, whereas
 * flights and returns need frames, and long waits are covered by advancing the engine's clock.
 * Counts of active collectables are compared with a value taken beforehand, so others already in
 * the scene do no harm.
 */
#include <gtest/gtest.h>

#include "inventory/collectables/CollectableObjectsModel.h"
#include "inventory/collectables/CollectableProviders.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/islands/MinableGeneric.h"
#include "inventory/zones/ZonesModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "core/audio/AudioSystem.h"
#include "services/warnings/WarningModel.h"
#include "tests/world/IslandsTestScene.h"
#include "world/islands/IslandResourcesModel.h"
#include "world/time/GameTimeModel.h"

using namespace game;
using namespace islandstest;

namespace {

using State = MineableObject::MineState;

// Adds up the counts of the items and not the occupied cells, because one cell can hold several
// baits: cells with 3 and 1 give 4. Empty cells are skipped.
int BaitsHeld() {
    int count = 0;
    for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
        if (cell && cell->Item()) count += cell->Item()->Count();
    return count;
}

// Relies on TryAddBite returning false once nothing more fits; that refusal is what ends the loop.
void FillBaitInventory() {
    auto& baits = Find<InventoryBitesModel>();
    while (baits.TryAddBite(BaitID::delicacy_4)) {}
}

// The player stands beside the camp's bush; the mined bait lands within the pick radius.
MineableObject& CampBush(TestEngine& engine) {
    // The scene must be loaded before this call. Standing the player there also runs two frames,
    // so a count meant to be compared is best taken afterwards.
    MineableObject& bush = Mineable("PirateCamp", "Bush1");
    const Vector3 at = bush.GetTransform().Position();
    Stand(engine, at.x + 1.1f, at.z);
    return bush;
}

}  // namespace

TEST(Mining, StrikesUntilHealthIsGoneThenOneBaitAndTheObjectWaitsHidden) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    MineableObject& bush = CampBush(engine);
    std::vector<State> seen;
    // Reads the state inside the signal, so the list holds what a listener would see each time.
    bush.OnStateChanged.Subscribe([&] { seen.push_back(bush.State()); });
    auto& collectables = Find<CollectableObjectsModel>();
    const std::size_t before = collectables.ActiveObjects().size();
    ASSERT_EQ(bush.MaxHealth(), 30.0f);
    bush.Damage(15, &Hub().GetGameObject());  // a tool's damage per hit: 30 / 15 = two strikes
    EXPECT_EQ(bush.State(), State::InProgress);
    EXPECT_EQ(bush.Health(), 15.0f);
    EXPECT_TRUE(bush.View()->ActiveSelf());
    EXPECT_EQ(collectables.ActiveObjects().size(), before);
    bush.Damage(15, &Hub().GetGameObject());
    // Two strikes give four signals, and both states occur twice in a row, so a listener must cope
    // with hearing the same state again.
    EXPECT_EQ(seen, (std::vector<State>{State::InProgress, State::InProgress, State::End, State::End}));
    EXPECT_EQ(collectables.ActiveObjects().size(), before + 1);  // exactly one bait
    EXPECT_FALSE(bush.View()->ActiveSelf());
    EXPECT_FALSE(bush.HitBox()->ActiveSelf());
    // The stamp is taken when the object is mined, and the wait for its return is counted from it.
    // No frame has run since the strike, so the two times can be equal to the tick.
    EXPECT_EQ(bush.LastSpawnTimeTicks(), GameTimeModel::RealTimeNowTick());

    // The bait arcs down, then flies into the bait inventory.
    const int held = BaitsHeld();
    int pickUps = 0;
    // Other sounds may play during these frames, so only the pick-up sound is counted.
    AudioSystem::Instance()->OnPlayed.Subscribe([&](AudioID id) { pickUps += id == AudioID::PickUp; });
    engine.Step(120);
    EXPECT_EQ(BaitsHeld(), held + 1);
    EXPECT_EQ(pickUps, 1);
    EXPECT_EQ(collectables.ActiveObjects().size(), before);
}

TEST(Mining, ADamageAboveFullHealthMinesAtOnceWithOneBait) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    MineableObject& bush = CampBush(engine);
    const std::size_t before = Find<CollectableObjectsModel>().ActiveObjects().size();
    // The damage exceeds the bush's 30 health many times over, yet the surplus must not bring more
    // baits. The null attacker shows that a strike needs no one behind it.
    bush.Damage(1000, nullptr);
    EXPECT_EQ(bush.State(), State::End);
    EXPECT_EQ(Find<CollectableObjectsModel>().ActiveObjects().size(), before + 1);
}

TEST(Mining, TheObjectComesBackOnlyAfterItsResetTimeOfRealTime) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    MineableObject& log = Mineable("PirateCamp", "Log2");
    ASSERT_EQ(log.ResetTime(), 120.0f);
    log.Damage(1000, nullptr);
    engine.Clock().AdvanceSeconds(120 - 1.0 / 60);  // the next frame lands on exactly 120 s
    engine.Step(1);
    // At exactly 120 s the log is still gone: the wait has to be exceeded, not just reached. The
    // next frame, at 120 s plus 1/60, brings it back with full health.
    EXPECT_EQ(log.State(), State::End);
    EXPECT_FALSE(log.View()->ActiveSelf());
    engine.Step(1);
    EXPECT_EQ(log.State(), State::Start);
    EXPECT_EQ(log.Health(), log.MaxHealth());
    EXPECT_TRUE(log.View()->ActiveSelf());
    EXPECT_TRUE(log.HitBox()->ActiveSelf());
}

TEST(Mining, AGroundSpotKeepsItsModelAndShowsTheWaitingBaitOnlyWhileWhole) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    MineableObject& spot = Mineable("PirateCamp", "Ground3");
    auto& generic = *spot.GetComponent<MinableGeneric>();
    // The bait lying in the spot must exist before mining, or finding none afterwards would say
    // nothing.
    ASSERT_NE(generic.BaitInstance(), nullptr);
    spot.Damage(1000, nullptr);
    engine.Step(1);
    EXPECT_EQ(generic.BaitInstance(), nullptr);
    // Unlike the bush and the log, whose view is switched off when mined, the ground spot stays
    // visible and only its bait goes.
    EXPECT_TRUE(spot.View()->ActiveSelf());
    engine.Clock().AdvanceSeconds(121);
    engine.Step(1);
    EXPECT_NE(generic.BaitInstance(), nullptr);
}

TEST(Mining, AFullBaitInventoryWarnsOnceAndLosesNothing) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    MineableObject& bush = CampBush(engine);
    // Filled before the strike, so the bait finds no room from the moment it drops.
    FillBaitInventory();
    const int held = BaitsHeld();
    int warnings = 0, fullSignals = 0;
    Find<WarningModel>().OnShowWarning.Subscribe([&](const std::string& text) {
        ++warnings;
        EXPECT_EQ(text, "The bait inventory is full");
    });
    // The full inventory is announced in two places, the warning text and this signal of the view
    // model, and both are counted.
    Find<InventoryBitesViewModel>().OnShowInventoryFull.Subscribe([&] { ++fullSignals; });
    auto& collectables = Find<CollectableObjectsModel>();
    const std::size_t before = collectables.ActiveObjects().size();
    bush.Damage(1000, nullptr);
    // The player stands within reach for all 180 frames, so a warning repeated on each frame would
    // push the count far above 1.
    engine.Step(180);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(fullSignals, 1);
    EXPECT_EQ(BaitsHeld(), held);
    ASSERT_EQ(collectables.ActiveObjects().size(), before + 1);  // still floating by the player
}

TEST(Mining, ABaitThatNoLongerFitsWhenItLandsFloatsAgain) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    MineableObject& bush = CampBush(engine);
    auto& collectables = Find<CollectableObjectsModel>();
    const std::size_t before = collectables.ActiveObjects().size();
    bush.Damage(1000, nullptr);
    // Wait until the bait starts its flight into the player, then fill the inventory.
    CollectableObject* bait = collectables.ActiveObjects().back().Get();
    // The bait enters this state once its flight into the player has begun, so it was let through
    // while there was still room. Waiting for it puts the filling between that decision and the
    // landing.
    ASSERT_TRUE(engine.StepUntil([&] { return bait->GetAnimator().State() == CoinBodyAnimator::AnimationState::Collected; }, 300));
    FillBaitInventory();
    const int held = BaitsHeld();
    int warnings = 0;
    Find<WarningModel>().OnShowWarning.Subscribe([&](const std::string&) { ++warnings; });
    engine.Step(120);
    EXPECT_EQ(BaitsHeld(), held);
    EXPECT_EQ(warnings, 1);
    ASSERT_EQ(collectables.ActiveObjects().size(), before + 1);
    // The bait must be free to be picked up again; left marked as collected, it would float there
    // for good.
    EXPECT_FALSE(bait->IsCollected());
}

TEST(Collectables, CoinsAddOneEachAndAreReused) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& collectables = Find<CollectableObjectsModel>();
    auto& coins = Find<CoinsModel>();
    const int start = coins.Coins();
    const Vector3 at = Hub().GetTransform().Position();
    std::vector<AddCoinsType> reasons;
    coins.OnCoinsAdded.Subscribe([&](int, AddCoinsType type) { reasons.push_back(type); });
    // Start and rest position are both the player's own and the spread is zero, so the coin is
    // collected without walking.
    collectables.SpawnAtPosition(1, at, at, 0.0f, CollectableItemType::Coin, BaitID::worms_1);
    engine.Step(120);
    EXPECT_EQ(coins.Coins(), start + 1);
    EXPECT_EQ(reasons, std::vector<AddCoinsType>{AddCoinsType::Undefined});
    // The collected coin goes to the pool instead of being destroyed. The second spawn has to take
    // that one, which brings the pool from 1 back to 0.
    ASSERT_EQ(CoinProvider::PooledCount(), 1u);
    GameObject* spawned = nullptr;
    // Subscribed after the first coin, so it reports the second alone. It fires during the spawn
    // call, as the pointer is checked before another frame runs.
    collectables.OnSpawnedCollectable.Subscribe([&](GameObject& object) { spawned = &object; });
    collectables.SpawnAtPosition(1, at, at, 0.0f, CollectableItemType::Coin, BaitID::worms_1);
    EXPECT_EQ(CoinProvider::PooledCount(), 0u);
    ASSERT_NE(spawned, nullptr);
    engine.Step(120);
    EXPECT_EQ(coins.Coins(), start + 2);
}

TEST(Collectables, SpreadKeepsEachCollectableWithinItsSquareAndNoTypeSpawnsNothing) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& collectables = Find<CollectableObjectsModel>();
    int spawned = 0;
    collectables.OnSpawnedCollectable.Subscribe([&](GameObject&) { ++spawned; });
    // Without an item type the call must spawn nothing, even though three are asked for.
    collectables.SpawnAtPosition(3, {30, 2, 30}, {30, 2, 30}, 0.0f);
    EXPECT_EQ(spawned, 0);
    const std::size_t before = collectables.ActiveObjects().size();
    collectables.SpawnAtPosition(20, {30, 2, 30}, {30, 2, 30}, 1.0f, CollectableItemType::AutopickupBait, BaitID::bugs_1);
    ASSERT_EQ(collectables.ActiveObjects().size(), before + 20);
    // New collectables are appended to the list, so the twenty just spawned start at the old size.
    for (std::size_t i = before; i < before + 20; ++i) {
        const Vector3 rest = collectables.ActiveObjects()[i]->attachedPosition();
        // The spread bounds x and z separately, which gives a square two units wide. A bait in its
        // corner, about 1.41 from the centre, is still allowed.
        EXPECT_LE(std::abs(rest.x - 30), 1.0f);
        EXPECT_LE(std::abs(rest.z - 30), 1.0f);
        EXPECT_NEAR(rest.y, 2.5f, 1e-3f);  // the ground under it plus half a unit
    }
}

TEST(IslandRecords, PointsMineablesAndZonesComeBackAfterARelaunch) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    Mineable("SandyBeach", "Log2").Damage(1000, nullptr);
    Point("Lake", 1).GetSpawner()->Despawn();  // as a pick-up does
    // Kept as a number, because the relaunch builds the scene anew and the objects have to be
    // looked up again by path.
    const std::int64_t mined = Mineable("SandyBeach", "Log2").LastSpawnTimeTicks();
    Find<ZonesModel>().UnlockZone(ZoneID::SandyBeach);
    // This minute counts toward both waits, so the relaunch must restore the old time stamps and
    // not start the waits afresh.
    engine.Clock().AdvanceSeconds(60);
    playertest::Relaunch(engine);
    EXPECT_EQ(Mineable("SandyBeach", "Log2").LastSpawnTimeTicks(), mined);
    EXPECT_FALSE(Mineable("SandyBeach", "Log2").GetSpawner()->IsSpawned());
    EXPECT_FALSE(Mineable("SandyBeach", "Log2").HitBox()->ActiveSelf());
    EXPECT_FALSE(Point("Lake", 1).GetSpawner()->IsSpawned());
    EXPECT_TRUE(Point("Lake", 2).GetSpawner()->IsSpawned());
    EXPECT_TRUE(Find<ZonesModel>().IsZoneUnlocked(ZoneID::SandyBeach));
    EXPECT_FALSE(ObjectAt(Zone("SandyBeach") + "/Gate/Barrier").ActiveSelf());
    // The waits run on: the point after its 180 s, the log after its 120 s.
    engine.Clock().AdvanceSeconds(61);
    // 60 s before the relaunch and 61 s after it make 121 s: past the log's 120 s but short of the
    // point's 180 s.
    engine.Step(1);
    EXPECT_EQ(Mineable("SandyBeach", "Log2").State(), State::Start);
    EXPECT_FALSE(Point("Lake", 1).GetSpawner()->IsSpawned());
    // Another 60 s make 181 s in all, just past the point's wait.
    engine.Clock().AdvanceSeconds(60);
    engine.Step(1);
    EXPECT_TRUE(Point("Lake", 1).GetSpawner()->IsSpawned());
}

TEST(Mining, AnObjectHiddenOutsideThePlayersZoneLeavesNoBoxToWalkInto) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    MineableObject& bush = Mineable("PirateCamp", "Bush1");
    auto& zone = Find<ZoneModel>();
    ASSERT_EQ(zone.PlayerZone(), ZoneID::PirateCamp);
    ASSERT_TRUE(bush.HitBox()->ActiveSelf());
    // The zone change is reported directly while the player stays where it is, and the checks
    // follow without a frame, so hiding has to happen within this call.
    zone.PlayerEnterZone(ZoneID::SandyBeach);
    EXPECT_FALSE(bush.View()->ActiveSelf());
    EXPECT_FALSE(bush.HitBox()->ActiveSelf()) << "an invisible wall";
    zone.PlayerEnterZone(ZoneID::PirateCamp);
    EXPECT_TRUE(bush.View()->ActiveSelf());
    EXPECT_TRUE(bush.HitBox()->ActiveSelf());
    // A mined object stays unhittable when its zone comes back.
    bush.Damage(1000, nullptr);
    // Two things hide the box, the zone being left and the object being mined. Coming back lifts
    // only the first, so the box must stay off until the object's own wait is over.
    zone.PlayerEnterZone(ZoneID::SandyBeach);
    zone.PlayerEnterZone(ZoneID::PirateCamp);
    EXPECT_FALSE(bush.HitBox()->ActiveSelf());
}
