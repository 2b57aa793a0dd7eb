// The creatures of the islands: the camp's seagull turning toward whoever strikes it and back
// to its bait, flying off when mined and coming back at its respawn; the crab walking the
// navigation mesh, stopped when mined and walking again when it respawns; the free mover
// wandering its box; and the movers' defaults. Every test steps a fixed 1/60 s.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/serialization/Json.h"
#include "engine/time/Time.h"
#include "inventory/islands/CreatureSteps.h"
#include "inventory/islands/FlyAwayBehaviour.h"
#include "inventory/islands/FreeMovement.h"
#include "inventory/islands/MoveBehaviour.h"
#include "inventory/islands/MovingMineableAnimation.h"
#include "inventory/islands/MovingMineableObject.h"
#include "inventory/islands/NawMeshMovement.h"
#include "inventory/islands/SeagullIdleBehaviour.h"
#include "inventory/models/InventoryBitesModel.h"
#include "tests/world/HandsTestRig.h"
#include "tests/world/IslandsTestScene.h"
#include "world/input/InputModel.h"
#include "world/interaction/LookAtModel.h"

using namespace game;
using namespace islandstest;

namespace {

using State = MineableObject::MineState;
constexpr float Frame = 1.0f / 60.0f;

// The root object carries the mineable and the flight, while its "/View" child is what turns and
// flies. The tests append child names such as "/Bait" and "/FlyTo" to this path.
const std::string GullPath = "/Wildlife/PirateCamp/Seagull";
// Laid out like the gull, but the walking and the animator sit on the "/View" child, so that
// child's transform travels and the root's is not the one to measure.
const std::string CrabPath = "/Wildlife/PirateCamp/Crab";

// The level angle in degrees between where a transform faces and the direction to a point.
float DegreesOffFacing(const Transform& from, const Vector3& point) {
    // Heights are dropped from both vectors before they are normalised, so a bait on the ground or
    // a raised pivot adds no pitch to the angle. The point must lie to the side: one straight
    // above or below has no level direction to normalise.
    Vector3 to = point - from.Position();
    Vector3 forward = from.Forward();
    to.y = 0;
    forward.y = 0;
    const float cosine = glm::dot(glm::normalize(to), glm::normalize(forward));
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp turns that into a plain 0 degrees.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * Math::Rad2Deg;
}

// The loaded camp with its gull looked up once by path. The pointers are borrowed from the scene's
// objects and hold only while that scene stays loaded.
struct GullScene {
    TestEngine engine;
    MineableObject* gull = nullptr;
    SeagullIdleBehaviour* idle = nullptr;
    FlyAwayBehaviour* flyAway = nullptr;
    Transform* bird = nullptr;
    Transform* bait = nullptr;

    GullScene() {
        playertest::LoadGameScene(engine);
        gull = &At<MineableObject>(GullPath);
        idle = &At<SeagullIdleBehaviour>(GullPath);
        flyAway = &At<FlyAwayBehaviour>(GullPath);
        bird = &ObjectAt(GullPath + "/View").GetTransform();
        bait = &ObjectAt(GullPath + "/Bait").GetTransform();
        // The player stands square to the gull's left, so turning to it is a quarter turn.
        const Vector3 at = bird->Position();
        // With the bird at (5, y, 5) and its right along +x, left is (-1, 0, 0) and the player is
        // stood at x 2, z 5. The quarter turns in the tests below all rest on this placing.
        const Vector3 left = -bird->Right();
        Stand(engine, at.x + left.x * 3, at.z + left.z * 3);
    }
    Vector3 Player() const { return Hub().GetTransform().Position(); }
    // Turns a duration into whole frames by rounding, since a float quotient such as 0.5 / Frame
    // may land just under 30 and plain truncation would lose a frame. 0.25 s gives 15 frames and
    // 3.9 s gives 234.
    void Seconds(float seconds) { engine.Step(static_cast<int>(std::lround(seconds / Frame)), Frame); }
};

}  // namespace

// Follows one strike on a single timeline: a quarter turn to the player takes 0.9 s at 100 degrees
// a second, facing the player lasts until 5 s, and the turn back takes another 0.9 s.
TEST(Seagull, AStrikeTurnsItTowardThePlayerAtItsRateThenBackToItsBait) {
    GullScene scene;
    // The starting state is asserted rather than expected, because the angles and times below mean
    // nothing if the gull does not begin whole and facing its bait.
    ASSERT_EQ(scene.gull->State(), State::Start);
    ASSERT_TRUE(scene.idle->IsActive()) << "a whole gull idles";
    ASSERT_LT(DegreesOffFacing(*scene.bird, scene.bait->Position()), 0.5f) << "it starts facing its bait";
    // The measured angle, not a flat 90, is the base for the rate check, so a small error in the
    // placing does not eat into that check's tolerance.
    const float offAtStrike = DegreesOffFacing(*scene.bird, scene.Player());
    ASSERT_NEAR(offAtStrike, 90.0f, 1.0f);

    scene.gull->Damage(1, &Hub().GetGameObject());
    EXPECT_EQ(scene.gull->State(), State::InProgress);
    EXPECT_TRUE(scene.idle->RotatingToPlayer());
    scene.Seconds(0.5f);
    // Half a second at 100 degrees a second covers 50 of the 90 degrees and leaves about 40. The
    // tolerance of 2 is a little more than the 1.67 degrees turned in one frame.
    EXPECT_NEAR(DegreesOffFacing(*scene.bird, scene.Player()), offAtStrike - 50.0f, 2.0f) << "100 degrees a second";
    scene.Seconds(0.5f);
    EXPECT_LT(DegreesOffFacing(*scene.bird, scene.Player()), 0.5f) << "it faces the player";

    scene.Seconds(3.9f);  // 4.9 s after the strike
    EXPECT_TRUE(scene.idle->RotatingToPlayer());
    // Brings the total to 5.1 s after the strike, so the two checks stand 0.1 s either side of the
    // change and do not depend on the exact frame it falls on.
    scene.Seconds(0.2f);
    EXPECT_FALSE(scene.idle->RotatingToPlayer()) << "the turn toward the player lasts 5 s";
    EXPECT_TRUE(scene.idle->RotatingToBait());
    scene.Seconds(0.5f);  // turning back for 0.6 s by now
    // 60 of the 90 degrees are covered by now, which leaves 30. The tolerance is wider than before
    // because the frame on which the turn back began is not pinned.
    EXPECT_NEAR(DegreesOffFacing(*scene.bird, scene.bait->Position()), 30.0f, 3.0f) << "back at the same rate";
    // The last 30 degrees need 0.3 s, so a whole second also leaves time for the turning flag to
    // clear.
    scene.Seconds(1.0f);
    EXPECT_LT(DegreesOffFacing(*scene.bird, scene.bait->Position()), 0.5f);
    EXPECT_FALSE(scene.idle->RotatingToBait()) << "facing its bait it idles";
}

// Had the second strike not restarted the count, the gull would have begun turning back at 5 s and
// would be well on its way to the bait at the 6 s check.
TEST(Seagull, ASecondStrikeWithinFiveSecondsRestartsTheTurn) {
    GullScene scene;
    scene.gull->Damage(1, &Hub().GetGameObject());
    scene.Seconds(3);
    scene.gull->Damage(1, &Hub().GetGameObject());
    scene.Seconds(3);  // 6 s after the first strike, 3 after the second
    EXPECT_TRUE(scene.idle->RotatingToPlayer()) << "the second strike started a fresh 5 s";
    EXPECT_LT(DegreesOffFacing(*scene.bird, scene.Player()), 0.5f);
    // Now 5.1 s after the second strike, just past the end of the restarted turn.
    scene.Seconds(2.1f);
    EXPECT_TRUE(scene.idle->RotatingToBait());
}

// The idle check falls 5.3 s after the strike. By the rate tested above the bird is then still
// turning back to its bait, so the idle animation does not wait for that turn to finish.
TEST(Seagull, StrikesPlayItsAngryAnimationAndItIdlesAgainAfterwards) {
    GullScene scene;
    Animator& animator = At<Animator>(GullPath + "/View");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    scene.gull->Damage(1, &Hub().GetGameObject());
    scene.Seconds(0.3f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Angry"));
    scene.Seconds(5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(Seagull, MinedItFliesToItsPointTurningBackThenHidesAndReturnsAtRespawn) {
    GullScene scene;
    const Vector3 home = scene.bird->Position();
    const Quaternion homeRotation = scene.bird->Rotation();
    // Home and goal are read before the bird moves, because the checks below measure its way
    // against both.
    const Vector3 goal = ObjectAt(GullPath + "/FlyTo").GetTransform().Position();
    int started = 0, ended = 0;
    scene.flyAway->onFlyBehaviourStarted.Subscribe([&] { ++started; });
    scene.flyAway->onFlyBehaviourEnded.Subscribe([&] { ++ended; });

    // A first light strike turns the bird away from its starting rotation; without it there would
    // be nothing for the flight to turn back.
    scene.gull->Damage(1, &Hub().GetGameObject());
    scene.Seconds(1);  // turned a quarter toward the player
    ASSERT_GT(creature::Angle(scene.bird->Rotation(), homeRotation), 80.0f);
    scene.gull->Damage(1000, &Hub().GetGameObject());
    EXPECT_EQ(scene.gull->State(), State::End);
    EXPECT_FALSE(scene.idle->IsActive()) << "mined, its calm behaviour stops";
    EXPECT_TRUE(scene.flyAway->Active());
    EXPECT_EQ(started, 2) << "mining raises End twice, and each starts the flight";
    EXPECT_TRUE(scene.bird->GetGameObject().ActiveSelf()) << "it stays in sight while it flies";

    scene.Seconds(0.25f);
    // Distance from home alone would pass for a flight in any direction. The next check, that the
    // distance to the goal shrinks by the same 0.5, shows that the way is straight.
    EXPECT_NEAR(glm::distance(scene.bird->Position(), home), 0.5f, 0.02f) << "2 units a second";
    EXPECT_NEAR(glm::distance(scene.bird->Position(), goal), glm::distance(home, goal) - 0.5f, 0.02f) << "toward its point";
    scene.Seconds(0.25f);
    // Half a second into the flight, 200 degrees a second has had time for 100 degrees, more than
    // the quarter turn it has to undo.
    EXPECT_LT(creature::Angle(scene.bird->Rotation(), homeRotation), 0.5f) << "200 degrees a second back to its start";

    // Half a second has been flown already, so stepping flight - 0.6 stops 0.1 s short of arrival
    // and the next 0.2 s goes 0.1 s past it. For a way of 6 units the flight takes 3 s and the
    // checks fall at 2.9 s and 3.1 s.
    const float flight = glm::distance(home, goal) / 2.0f;
    scene.Seconds(flight - 0.6f);
    EXPECT_TRUE(scene.flyAway->Active());
    EXPECT_EQ(ended, 0);
    scene.Seconds(0.2f);
    EXPECT_FALSE(scene.flyAway->Active()) << "arrived";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(scene.bird->GetGameObject().ActiveSelf()) << "hidden until it respawns";
    // Compared exactly, since the bird is set back to its stored start and does not travel there.
    EXPECT_EQ(scene.bird->Position(), home) << "and put back at its start";

    // The clock is moved one second past the reset time instead of stepping through the whole
    // wait; the single frame after it is where the gull takes up its start state again.
    scene.engine.Clock().AdvanceSeconds(scene.gull->ResetTime() + 1);
    scene.engine.Step(1, Frame);
    EXPECT_EQ(scene.gull->State(), State::Start);
    EXPECT_TRUE(scene.bird->GetGameObject().ActiveSelf()) << "the respawn shows it again";
    EXPECT_TRUE(scene.idle->IsActive());
}

// The shortest possible flight, with no distance and so no direction to fly in. It must still run
// its normal ending, and run it once even though mining starts the flight twice.
TEST(Seagull, AFlyToPointAtItsStartEndsTheFlightOnTheFirstFrame) {
    GullScene scene;
    ObjectAt(GullPath + "/FlyTo").GetTransform().SetPosition(scene.bird->Position());
    int ended = 0;
    scene.flyAway->onFlyBehaviourEnded.Subscribe([&] { ++ended; });
    // No striker is passed: the flight has to work without knowing who mined the gull.
    scene.gull->Damage(1000, nullptr);
    scene.engine.Step(1, Frame);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(scene.flyAway->Active());
    EXPECT_FALSE(scene.bird->GetGameObject().ActiveSelf());
}

TEST(Seagull, ARespawnDuringTheFlightEndsItWithoutSuccessAndShowsTheBirdAtHome) {
    GullScene scene;
    const Vector3 home = scene.bird->Position();
    int ended = 0;
    scene.flyAway->onFlyBehaviourEnded.Subscribe([&] { ++ended; });
    scene.gull->Damage(1000, nullptr);
    scene.Seconds(1);
    // Reset is called directly, one second into the flight. The count of 0 below also shows that
    // the flight had not already ended by itself before this call.
    scene.gull->Reset();
    EXPECT_FALSE(scene.flyAway->Active());
    EXPECT_EQ(ended, 0) << "not a finished flight";
    EXPECT_EQ(scene.bird->Position(), home);
    EXPECT_TRUE(scene.bird->GetGameObject().ActiveSelf());
}

// The components are added bare, with no scene data read into them, so the values seen here are
// the ones their code gives them. Changing a default means changing it here too.
TEST(CreatureMovers, TheDefaultsAreSetInCode) {
    TestEngine engine;
    GameObject* object = GameObject::Create("Creature");
    const auto* flyAway = object->AddComponent<FlyAwayBehaviour>();
    const auto* idle = object->AddComponent<SeagullIdleBehaviour>();
    const auto* move = object->AddComponent<MoveBehaviour>();
    EXPECT_EQ(flyAway->FlyStateTriggerName(), "EndState");
    EXPECT_EQ(flyAway->Speed(), 2.0f);
    EXPECT_EQ(flyAway->RotationSpeed(), 200.0f);
    EXPECT_EQ(idle->RotationTime(), 5.0f);
    EXPECT_EQ(idle->RotationSpeed(), 100.0f);
    EXPECT_EQ(idle->Settings().recivedDamageTrigger, "InProgressState");
    EXPECT_EQ(idle->Settings().idleTrigger, "Idle");
    // The trigger is also handed out as a hash, which has to agree with the name above or the
    // animator would be sent a trigger it does not know.
    EXPECT_EQ(idle->Settings().IdleTrigger(), Animator::StringToHash("Idle"));
    EXPECT_EQ(move->Speed(), 2.0f);
    EXPECT_FALSE(move->Active);
}

namespace {

// A free mover set up in code, awake at `start`.
FreeMovement& MakeFreeMover(const Vector3& start, const Json& settings) {
    GameObject* object = GameObject::Create("Moth");
    // Kept inactive until its position and settings are in place, because enabling it draws the
    // first waypoint. Activated at once, it would draw from the default box around the wrong
    // start.
    object->SetActive(false);
    object->GetTransform().SetPosition(start);
    auto* mover = object->AddComponent<FreeMovement>();
    ReadContext context("free mover settings");
    ReadJson(*mover, settings, context);
    object->SetActive(true);
    return *mover;
}

}  // namespace

// With the start at (10, 2, 10) and the centre (1, 0, 0) the corner is (11, 2, 10), so the points
// run over x 11 to 13, y 2 to 3 and, as the z size is negative, z 6 to 10.
TEST(FreeMovement, WaypointsFillABoxWhoseCornerIsAtTheStartPlusTheCentre) {
    TestEngine engine;
    const Vector3 start{10, 2, 10};
    FreeMovement& mover = MakeFreeMover(
        start, Json{{"moveZoneSize", {2, 1, -4}}, {"moveZoneCenter", {1, 0, 0}}, {"moveSpeed", 0}});
    // Low begins huge and high hugely negative, so the first point drawn replaces both; after 400
    // draws they should lie close to the box's faces.
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (int i = 0; i < 400; ++i) {
        const Vector3 point = mover.GetRandomWaypoint();
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vector3 corner = start + Vector3{1, 0, 0};
    EXPECT_NEAR(low.x, corner.x, 0.05f);
    EXPECT_NEAR(high.x, corner.x + 2, 0.05f);
    EXPECT_NEAR(low.y, corner.y, 0.05f);
    EXPECT_NEAR(high.y, corner.y + 1, 0.05f);
    EXPECT_NEAR(high.z, corner.z, 0.05f) << "a negative size reaches the other way";
    EXPECT_NEAR(low.z, corner.z - 4, 0.1f);
}

TEST(FreeMovement, ItMovesAtItsSpeedWaitsAtThePointThenDrawsTheNext) {
    TestEngine engine;
    FreeMovement& mover = MakeFreeMover({0, 0, 0}, Json{{"moveZoneSize", {6, 0, 6}}, {"moveZoneCenter", {2, 0, 2}},
                                                       {"moveSpeed", 1.5}, {"rotationSpeed", 6}, {"waitTime", 1},
                                                       {"arriveDistance", 0.01}});
    Transform& transform = mover.GetTransform();
    // Drawn when the mover was enabled, before any frame. The box covers 2 to 8 in x and z, so the
    // way from the origin is at least 2.8 units long and gives the speed check something to
    // measure.
    const Vector3 first = mover.CurrentWaypoint();
    Vector3 before = transform.Position();
    int frames = 0;
    // The farthest corner, (8, 0, 8), is 11.3 units away and takes about 7.5 s, or 453 frames. The
    // cap of 600 leaves room for that and keeps a mover that fails to arrive from hanging the
    // test.
    while (!mover.Waiting() && frames < 600) {
        engine.Step(1, Frame);
        // No frame may cover more than 1.5 / 60 = 0.025 units, so a jump to the point fails here
        // even if the total time comes out right.
        EXPECT_LE(glm::distance(transform.Position(), before), 1.5f * Frame + 1e-4f) << "frame " << frames;
        before = transform.Position();
        ++frames;
    }
    ASSERT_TRUE(mover.Waiting());
    EXPECT_LE(glm::distance(transform.Position(), first), 0.01f);
    // The mover starts at the origin, so the waypoint's length is the distance: a point at (3, 0,
    // 4) is 5 units off and takes 3.33 s, or 200 frames.
    const float expected = glm::length(first) / 1.5f;
    EXPECT_NEAR(frames * Frame, expected, 3 * Frame) << "straight there at 1.5 units a second";
    Vector3 ahead = first;
    ahead.y = 0;
    // A dot product above 0.95 means within about 18 degrees of the way it went.
    EXPECT_GT(glm::dot(transform.Forward(), glm::normalize(ahead)), 0.95f) << "it turned to face its way";

    // 55 frames are 0.92 s and the 10 that follow make 1.08 s, so the checks sit on both sides of
    // the one second wait.
    engine.Step(55, Frame);
    EXPECT_TRUE(mover.Waiting()) << "still within its second of waiting";
    EXPECT_EQ(mover.CurrentWaypoint(), first);
    engine.Step(10, Frame);
    EXPECT_FALSE(mover.Waiting());
    EXPECT_NE(mover.CurrentWaypoint(), first) << "a new point after the wait";
}

// Two random points in a box 5 units wide practically never coincide, so a different waypoint is
// taken as proof of a new draw.
TEST(FreeMovement, DisablingKeepsTheWaypointAndEnablingDrawsANewOne) {
    TestEngine engine;
    FreeMovement& mover = MakeFreeMover({0, 0, 0}, Json{{"moveZoneSize", {5, 5, 5}}});
    const Vector3 first = mover.CurrentWaypoint();
    mover.SetEnabled(false);
    EXPECT_EQ(mover.CurrentWaypoint(), first);
    mover.SetEnabled(true);
    EXPECT_NE(mover.CurrentWaypoint(), first);
}

namespace {

// A flat floor of its own, 20 m square, for walkers set up in code.
std::shared_ptr<NavMesh> Floor(float y = 0) {
    auto mesh = std::make_shared<NavMesh>();
    const std::vector<Vector3> vertices{{0, y, 0}, {20, y, 0}, {20, y, 20}, {0, y, 20}};
    std::string error;
    // The triangles are wound to face up: for the first, the edges (20, 0, 20) and (20, 0, 0) have
    // the cross product (0, 400, 0). New triangles should keep that order.
    EXPECT_TRUE(mesh->Build(vertices, {0, 2, 1, 0, 3, 2}, NavMeshBuildSettings{}, error)) << error;
    // Made the world's current mesh, so a test calls this before it creates its walker.
    NavMeshWorld::Current().SetMesh(mesh);
    return mesh;
}

NawMeshMovement& MakeWalker(const Vector3& start, const Json& settings) {
    GameObject* object = GameObject::Create("Walker");
    // Inactive while it is being set up: on enabling, the walker stops its agent and gives it its
    // speed, so the agent and the settings must be there first.
    object->SetActive(false);
    object->GetTransform().SetPosition(start);
    auto* agent = object->AddComponent<NavMeshAgent>();
    auto* walker = object->AddComponent<NawMeshMovement>();
    ReadContext context("walker settings");
    ReadJson(*walker, settings, context);
    // The link to the agent is made by hand here, after the settings are read and before the
    // walker is enabled.
    walker->SetNavMeshAgent(agent);
    object->SetActive(true);
    return *walker;
}

}  // namespace

TEST(NawMeshMovement, WaypointsAreReachableMeshPointsAroundTheStart) {
    TestEngine engine;
    const auto mesh = Floor();
    NawMeshMovement& walker = MakeWalker({10, 0, 10}, Json{{"areaRadius", 4}});
    for (int i = 0; i < 50; ++i) {
        const Vector3 point = walker.GetRandomWaypoint();
        // The distance is taken level, and the limit is the radius plus a fifth: 4.8 units here.
        // The floor reaches 10 units each way from the start, so its edge does not cut the area.
        EXPECT_LE(glm::distance(Vector3(point.x, 0, point.z), Vector3{10, 0, 10}), 4 * 1.2f + 0.01f);
        EXPECT_NEAR(point.y, 0.0f, 0.15f) << "on the surface";
    }
}

TEST(NawMeshMovement, ASampleOffTheMeshOrOutOfReachFallsBackToTheStart) {
    struct Case {
        const char* name;
        bool withMesh;
        Vector3 start;
    };
    // The second start is 40 units past the floor's corner on both axes, far outside a radius of
    // 4. The third hangs 3.5 units above the middle of the floor, so there is mesh nearby but not
    // under the walker.
    const Case cases[] = {
        {"no mesh at all", false, {10, 0, 10}},
        {"no mesh point within reach", true, {60, 0, 60}},
        {"the walker itself stands off the mesh, so no path leads there", true, {10, 3.5f, 10}},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        std::shared_ptr<NavMesh> mesh;
        if (c.withMesh) mesh = Floor();
        NawMeshMovement& walker = MakeWalker(c.start, Json{{"areaRadius", 4}});
        // Compared exactly: the fallback is the start itself and not some mesh point near it. The
        // draw is random, so it is repeated 20 times.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(walker.GetRandomWaypoint(), c.start) << c.name;
    }
}

TEST(NawMeshMovement, APointNoCompletePathReachesSendsItBackToItsStart) {
    TestEngine engine;
    // A walker on top of a block 2 m high: the floor round it lies within its area but no
    // path climbs down to it.
    auto mesh = std::make_shared<NavMesh>();
    // Vertices 0 to 3 are the floor. The loop below adds the block's base as 4 to 7 and its top as
    // 8 to 11, and the faces count on that order.
    std::vector<Vector3> vertices{{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}};
    std::vector<std::uint32_t> indices{0, 2, 1, 0, 3, 2};
    const float x0 = 8, x1 = 12, top = 2;
    for (float y : {0.0f, top}) vertices.insert(vertices.end(), {{x0, y, x0}, {x1, y, x0}, {x1, y, x1}, {x0, y, x1}});
    // The first face is the block's top, wound to face up, and the other four are its walls.
    const std::uint32_t faces[][4] = {{8, 11, 10, 9}, {4, 5, 9, 8}, {5, 6, 10, 9}, {6, 7, 11, 10}, {7, 4, 8, 11}};
    // Splits a four-cornered face into two triangles along the diagonal from its first corner: {8,
    // 11, 10, 9} becomes 8, 11, 10 and 8, 10, 9.
    for (const auto& f : faces) indices.insert(indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    std::string error;
    ASSERT_TRUE(mesh->Build(vertices, indices, NavMeshBuildSettings{}, error)) << error;
    NavMeshWorld::Current().SetMesh(mesh);
    const Vector3 start{10, top, 10};
    // The block reaches 2 units from its middle along each axis and the area 5, so draws land both
    // on the top and on the floor around it.
    NawMeshMovement& walker = MakeWalker(start, Json{{"areaRadius", 5}});
    int onTop = 0, home = 0;
    for (int i = 0; i < 60; ++i) {
        const Vector3 point = walker.GetRandomWaypoint();
        // A refused draw comes back as exactly the start, which tells it apart from a point
        // accepted on the top. Both counts must end above zero, or one of the two outcomes went
        // untested.
        if (point == start) {
            ++home;
            continue;
        }
        EXPECT_NEAR(point.y, top, 0.2f) << "a floor point no path reaches: (" << point.x << ", " << point.y << ", " << point.z << ")";
        ++onTop;
    }
    EXPECT_GT(home, 0) << "the floor was drawn and refused";
    EXPECT_GT(onTop, 0) << "the block's top is its ground";
}

TEST(NawMeshMovement, ItWalksToEachPointStopsThereAndWaitsBeforeTheNext) {
    TestEngine engine;
    const auto mesh = Floor();
    NawMeshMovement& walker = MakeWalker(
        {10, 0, 10}, Json{{"areaRadius", 5}, {"moveSpeed", 2}, {"waitTime", 1}, {"arriveDistance", 0.2}});
    NavMeshAgent& agent = *walker.Agent();
    EXPECT_TRUE(agent.IsStopped()) << "enabled, the agent stands";
    EXPECT_EQ(agent.Speed(), 2.0f) << "at the walker's speed";
    // Enabling draws no waypoint here, unlike the free mover; the first one comes with the first
    // frame.
    EXPECT_FALSE(walker.CurrentWaypoint().has_value());
    engine.Step(1, Frame);
    ASSERT_TRUE(walker.CurrentWaypoint().has_value());
    const Vector3 first = *walker.CurrentWaypoint();
    EXPECT_FALSE(agent.IsStopped());
    ASSERT_TRUE(engine.StepUntil([&] { return walker.Waiting(); }, 600, Frame));
    EXPECT_TRUE(agent.IsStopped()) << "arrived, it stops";
    // The arrive distance of 0.2 with a small margin on top.
    EXPECT_LE(glm::distance(walker.GetTransform().Position(), first), 0.25f);
    int waited = 0;
    // The point reached stays current for the whole wait. The cap of 120 frames, twice the
    // expected 60, makes a wait that does not end fail the check below instead of looping forever.
    while (walker.Waiting() && waited < 120) {
        EXPECT_EQ(*walker.CurrentWaypoint(), first);
        engine.Step(1, Frame);
        ++waited;
    }
    EXPECT_NEAR(waited * Frame, 1.0f, 2 * Frame) << "it waits its second";
    EXPECT_FALSE(agent.IsStopped()) << "then it is off to the next point";
    EXPECT_NE(*walker.CurrentWaypoint(), first);

    walker.SetEnabled(false);
    EXPECT_FALSE(agent.Enabled()) << "disabled, the agent is switched off";
}

namespace {

// The loaded camp with its crab. The mineable is taken from the root, and the walking, the body
// and the animator from its view, because the view is what moves.
struct CrabScene {
    TestEngine engine;
    MovingMineableObject* crab = nullptr;
    NawMeshMovement* walk = nullptr;
    Transform* body = nullptr;
    Animator* animator = nullptr;

    CrabScene() {
        playertest::LoadGameScene(engine);
        crab = &At<MovingMineableObject>(CrabPath);
        walk = &At<NawMeshMovement>(CrabPath + "/View");
        body = &ObjectAt(CrabPath + "/View").GetTransform();
        animator = &At<Animator>(CrabPath + "/View");
    }
    void Seconds(float seconds) { engine.Step(static_cast<int>(std::lround(seconds / Frame)), Frame); }
};

}  // namespace

TEST(Crab, ItWalksTheIslandAroundItsHomeWithItsWalkFollowingItsSpeed) {
    CrabScene scene;
    // The walker's own stored start, not the body's present position, since its area is measured
    // from there.
    const Vector3 home = scene.walk->StartPosition();
    const int speed = Animator::StringToHash("Speed");
    float farthest = 0, fastest = 0;
    bool walked = false, stood = false;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        scene.engine.Step(1, Frame);
        const Vector3 at = scene.body->Position();
        farthest = std::max(farthest, glm::distance(Vector3(at.x, 0, at.z), Vector3(home.x, 0, home.z)));
        // The animator's speed is a share of the full walking speed, from 0 when standing to 1 at
        // full pace, not units a second.
        const float share = scene.animator->GetFloat(speed);
        fastest = std::max(fastest, share);
        walked = walked || scene.animator->GetCurrentAnimatorStateInfo(0).IsName("Walk");
        stood = stood || (scene.walk->Waiting() && share == 0.0f);
        EXPECT_NEAR(at.y, home.y, 0.5f) << "its feet stay on the ground, frame " << frame;
    }
    EXPECT_GT(farthest, 0.5f) << "it went somewhere";
    // The area's radius of 3 plus a fifth, with 0.3 to spare: 3.9 units, measured level.
    EXPECT_LE(farthest, 3 * 1.2f + 0.3f) << "within its area";
    EXPECT_NEAR(fastest, 1.0f, 0.02f) << "at full speed the walk plays at full rate";
    EXPECT_TRUE(walked);
    EXPECT_TRUE(stood) << "waiting at a point it stands still";
}

TEST(Crab, MinedItStopsWalkingAndRunsToItsBurrowAndItsRespawnSetsItWalkingAgain) {
    CrabScene scene;
    // Gives the crab time to leave its start, so that finding it home after the respawn means it
    // was put back.
    scene.Seconds(3);
    const Vector3 burrow = ObjectAt(CrabPath + "/Burrow").GetTransform().Position();
    scene.crab->Damage(1, nullptr);
    scene.engine.Step(1, Frame);
    EXPECT_TRUE(scene.animator->GetCurrentAnimatorStateInfo(0).IsName("Pinch")) << "a strike plays its pinch";

    scene.crab->Damage(1000, nullptr);
    EXPECT_FALSE(scene.walk->Enabled()) << "mined, its walking is switched off";
    EXPECT_FALSE(scene.walk->Agent()->Enabled());
    ASSERT_TRUE(scene.engine.StepUntil([&] { return !At<FlyAwayBehaviour>(CrabPath).Active(); }, 60 * 30, Frame));
    EXPECT_FALSE(scene.body->GetGameObject().ActiveSelf()) << "it hides in its burrow";
    (void)burrow;

    scene.engine.Clock().AdvanceSeconds(scene.crab->ResetTime() + 1);
    scene.engine.Step(1, Frame);
    EXPECT_EQ(scene.crab->State(), State::Start);
    EXPECT_TRUE(scene.body->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene.walk->Enabled()) << "the respawn sets it walking again";
    EXPECT_TRUE(scene.walk->Agent()->Enabled());
    // Height is left out of the comparison, so a small difference between the stored start and the
    // ground under the crab does not count.
    const Vector3 at = scene.body->Position(), home = scene.walk->StartPosition();
    EXPECT_NEAR(glm::distance(Vector3(at.x, 0, at.z), Vector3(home.x, 0, home.z)), 0.0f, 0.02f) << "back home";
    const Vector3 before = scene.body->Position();
    scene.Seconds(3);
    EXPECT_GT(glm::distance(scene.body->Position(), before), 0.1f);
}

TEST(FreeMovement, TheCampsButterflyFluttersAboutInsideItsBox) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    FreeMovement& butterfly = At<FreeMovement>("/Wildlife/PirateCamp/Butterfly");
    const Vector3 start = butterfly.StartPosition();
    // Its box, corner and far corner, as the scene sets it.
    const Vector3 low = start + Vector3{-1.25f, -0.4f, -1.25f}, high = low + Vector3{2.5f, 1.0f, 2.5f};
    float travelled = 0;
    Vector3 before = butterfly.GetTransform().Position();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        engine.Step(1, Frame);
        const Vector3 at = butterfly.GetTransform().Position();
        travelled += glm::distance(at, before);
        before = at;
        for (int axis = 0; axis < 3; ++axis) {
            // The limits are widened to take in the start, so the check would also hold for a box
            // that does not contain it. Straight ways between points of a box stay inside it,
            // which is why the check can run on every frame.
            ASSERT_GE(at[axis], std::min(start[axis], low[axis]) - 1e-3f) << "axis " << axis << ", frame " << frame;
            ASSERT_LE(at[axis], std::max(start[axis], high[axis]) + 1e-3f) << "axis " << axis << ", frame " << frame;
        }
    }
    EXPECT_GT(travelled, 2.0f) << "it keeps moving from flower to flower";
}

// Played as a player plays it: the hook in hand, the gull under the view's dot, two strikes.
TEST(Seagull, TwoStrikesOfTheHookTurnItToThePlayerThenMineItAndItsBaitFliesIn) {
    handstest::HandsRig rig;
    MineableObject& gull = At<MineableObject>(GullPath);
    const Transform& bird = ObjectAt(GullPath + "/View").GetTransform();
    const Vector3 at = bird.Position();
    // Beside it to the west, away from its bait, looking east at it.
    Hub().GetTransform().SetPosition({at.x - 1.05f, 2.05f, at.z});
    Hub().GetTransform().SetEulerAngles({0, 90, 0});
    // The quaternion takes w first, so this is the identity: the camera adds no tilt to the
    // player's facing.
    rig.camera->GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));  // level, at its hit box
    // The player and camera were moved by writing their transforms; physics has to take that over
    // before the look at the gull is tested.
    Physics::SyncTransforms();
    rig.engine.Step(2);
    rig.Hold(rig.HookInInventory());
    rig.Wait(0.8f);
    ASSERT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::minableObject) << "the gull is under the dot";

    int strikes = 0;
    gull.OnRecivedDamage.Subscribe([&] { ++strikes; });
    Find<InputModel>().Input(PlayerActions::AttackOnce);
    rig.Wait(2.0f);  // the swing, then a half turn at 100 degrees a second
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(gull.State(), State::InProgress);
    EXPECT_LT(DegreesOffFacing(bird, Hub().GetTransform().Position()), 5.0f) << "struck, it faces the player";
    // Counted after the first strike and before the second, so whatever the inventory already
    // holds does not matter. The sum is over item counts and not filled cells, because a new bait
    // may join an existing stack; empty cells are skipped.
    const int held = [] {
        int count = 0;
        for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
            if (cell && cell->Item()) count += cell->Item()->Count();
        return count;
    }();
    Find<InputModel>().Input(PlayerActions::AttackOnce);
    rig.Wait(1.0f);
    EXPECT_EQ(gull.State(), State::End);
    EXPECT_TRUE(At<FlyAwayBehaviour>(GullPath).Active()) << "off it flies";
    EXPECT_GT(glm::distance(bird.Position(), at), 0.5f);
    // Extra time for the bait to reach the inventory, as it arrives some time after the gull is
    // mined.
    rig.Wait(2.0f);
    int now = 0;
    for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
        if (cell && cell->Item()) now += cell->Item()->Count();
    EXPECT_EQ(now, held + 1) << "its bait flew into the bait inventory";
}

// The camp's gull with a plain move in place of its flight.
TEST(MoveBehaviour, MinedTheTargetMovesToItsPointAtItsSpeedThenHidesAndGoesBack) {
    TestEngine engine;
    // The scene is edited as data in memory before it loads, so the rest of the camp stays as in
    // the other tests. The loops go by reference, so the changes land in this copy and the file is
    // untouched.
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (Json& object : scene["objects"]) {
        playertest::DropUnknownComponents(object);
        if (object.value("name", "") != "Wildlife") continue;
        // Takes the first child of Wildlife to be the camp. If the scene's order changed, the swap
        // would miss the gull and the lookup of its mover below would fail.
        for (Json& gull : object["children"][0]["children"]) {
            if (gull.value("name", "") != "Seagull") continue;
            // The flight is replaced in its own slot in the list. No speed is given, so the mover
            // keeps its default of 2 units a second.
            for (Json& component : gull["components"])
                if (component.value("type", "") == "FlyAwayBehaviour")
                    component = Json{{"type", "MoveBehaviour"},
                                     {"target", {{"ref", GullPath + "/View"}}},
                                     {"mineable", {{"ref", GullPath}, {"component", "MineableObject"}}},
                                     {"moveToPoint", {{"ref", GullPath + "/FlyTo"}}}};
        }
    }
    // Registered under the usual name before loading, so that LoadScene picks up the edited copy.
    SceneManager::RegisterScene("GameScene", scene);
    SceneManager::LoadScene("GameScene");
    engine.Step(3);
    MoveBehaviour& move = At<MoveBehaviour>(GullPath);
    MineableObject& gull = At<MineableObject>(GullPath);
    Transform& bird = ObjectAt(GullPath + "/View").GetTransform();
    const Vector3 home = bird.Position(), goal = ObjectAt(GullPath + "/FlyTo").GetTransform().Position();
    const Quaternion facing = bird.Rotation();

    gull.Damage(1, nullptr);
    EXPECT_FALSE(move.Active) << "a strike is not the end";
    gull.Damage(1000, nullptr);
    EXPECT_TRUE(move.Active);
    // 30 frames are half a second, or 1 unit at the default speed. As in the flight test, distance
    // from home and distance to the goal together show a straight way.
    engine.Step(30, Frame);
    EXPECT_NEAR(glm::distance(bird.Position(), home), 1.0f, 0.02f) << "2 units a second";
    EXPECT_NEAR(glm::distance(bird.Position(), goal), glm::distance(home, goal) - 1.0f, 0.02f);
    EXPECT_LT(creature::Angle(bird.Rotation(), facing), 1e-3f) << "it only moves";
    // Up to 30 s of frames are allowed for the arrival; the wait ends as soon as the mover clears
    // its own flag.
    ASSERT_TRUE(engine.StepUntil([&] { return !move.Active; }, 60 * 30, Frame));
    EXPECT_FALSE(bird.GetGameObject().ActiveSelf()) << "hidden on arrival";
    EXPECT_EQ(bird.Position(), home) << "and back at its start";
}
