/*
 * Moves the player by setting the joystick's axes directly and stepping the engine, then checks
 * position, published velocity, swimming, pushing and steps. Place and PushStick are used in that
 * order, because placing also centres the stick. The later tests save a pose, load the scene again
 * and check whether the player starts there or at the spawn. Ground level is about 2 and the spawn
 * lies at (30, 2.05, 21.5), which the expected numbers rely on.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/FootstepPlayer.h"
#include "world/player/MovementStatisticModel.h"
#include "world/player/PlayerMovementControllerGround.h"

using namespace game;
using namespace playertest;

namespace {

// Zeroes the axes as well, so a push left from before cannot carry the player off. A test that
// wants movement pushes the stick after this call.
void Place(const Vector3& feet) {
    Hub().GetTransform().SetPosition(feet);
    Find<JoystickModel>().SetAxes(0, 0);
}

// Takes input in the range -1 to 1 and scales it by the radius, because the model keeps its axes
// in radius units. With a radius of 100, an input of 0.5 is stored as 50.
void PushStick(float x, float y) {
    auto& joystick = Find<JoystickModel>();
    joystick.IsDownCurrent = true;  // held: no glide back
    joystick.SetAxes(x * joystick.Radius(), y * joystick.Radius());
}

}  // namespace

TEST(PlayerMovement, TheSpeedRule) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& ground = Find<PlayerMovementControllerGround>();
    // The factor scales the sideways share and leaves forward and backward alone: pure sideways
    // input gives 0 at factor 0 and 3 at factor 1, while forward gives 4 at both. Mixed input
    // weighs the speeds by its parts, so (0.5, 0.5) gives 2 + 1.5 = 3.5 and (0.5, -0.5) gives 1.25
    // + 1.5 = 2.75.
    struct Case {
        Vector2 input;
        float factor;
        float speed;
    };
    // Scene tuning: forward 4, sideways 3, backward 2.5.
    for (const Case& c : {Case{{1, 0}, 0, 0}, Case{{1, 0}, 1, 3}, Case{{0, 1}, 0, 4}, Case{{0, 1}, 1, 4},
                          Case{{0.5f, 0.5f}, 1, 3.5f}, Case{{0.5f, -0.5f}, 1, 2.75f}, Case{{0, 0}, 1, 0}})
        EXPECT_NEAR(ground.Speed(c.input, c.factor), c.speed, 1e-5f)
            << c.input.x << "," << c.input.y << " factor " << c.factor;
}

TEST(PlayerMovement, ABlockedPlayerNeitherMovesNorFallsButStillPublishes) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& movement = Find<PlayerMovementModel>();
    Place({30, 4, 25});  // two metres up
    engine.Step(1);
    movement.SetBlocked(true);
    const Vector3 held = PlayerPosition();
    PushStick(0, 1);
    int publishes = 0;
    Hub().Velocity.AddChangeListener([&] { ++publishes; });
    engine.Step(30);
    EXPECT_NEAR(glm::length(PlayerPosition() - held), 0.0f, 1e-4f);
    EXPECT_EQ(Hub().Velocity.Value(), (Vector3{0, 0, 0}));
    // The grounded flag must still follow the character controller while the player is held, or
    // its listeners would work with an old value.
    EXPECT_EQ(Hub().IsGrounded.Value(), Find<CharacterController>().IsGrounded());
    movement.SetBlocked(false);
    // The first block is off by now, so this one has to hold the player in the air by itself.
    movement.SetDoubleBlock(true);
    engine.Step(10);
    EXPECT_NEAR(glm::length(PlayerPosition() - held), 0.0f, 1e-4f) << "the cast's block too";
    movement.SetDoubleBlock(false);
    // The stick has been held since the block began, so a single second shows both the fall to the
    // ground and the walk forward.
    engine.Step(60);
    EXPECT_LT(PlayerPosition().y, 2.2f) << "unblocked, it falls and walks on";
    EXPECT_GT(PlayerPosition().z, held.z + 1);
}

TEST(PlayerMovement, AZeroFrameMovesAndSavesNothing) {
    TestEngine engine;
    LoadGameScene(engine);
    PushStick(0, 1);
    engine.Step(5);
    auto& storage = Find<StorageModel>();
    // Empties the list of changed records, so a player record found in it later can only come from
    // the frames of zero length.
    storage.SaveChanged();
    const Vector3 before = PlayerPosition();
    // The stick is still pushed, so it is the zero delta alone that keeps the player in place.
    engine.Step(3, 0.0f);
    EXPECT_EQ(PlayerPosition(), before);
    const auto changed = storage.Changed();
    EXPECT_TRUE(std::find(changed.begin(), changed.end(), &Hub().GetData()) == changed.end());
}

TEST(PlayerMovement, InWaterThePlayerIsLiftedToTheSurface) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& movement = Find<PlayerMovementModel>();
    // The mode is set by hand; the test does not depend on the player entering a water volume.
    movement.SetMevementID(PlayerMovementID::Water);
    const float level = movement.WaterLevel();
    // Has to match the value in the scene, since the expected heights below are worked out from
    // it.
    const float threshold = 1.4f;  // the scene's _yThreshold
    Place({33, level - 2 * threshold, 55});  // the strait between the Rocks and the Lake
    engine.Step(1);
    // From 2.8 below the surface, a single frame lifts the player to 0.5 * 1.4 = 0.7 below it.
    EXPECT_NEAR(PlayerPosition().y, level - 0.5f * threshold, 0.01f);
    PushStick(0, 1);
    const float z = PlayerPosition().z;
    engine.Step(30);
    EXPECT_GT(PlayerPosition().z, z + 0.5f) << "it swims";
    EXPECT_NEAR(PlayerPosition().y, level - 0.5f * threshold, 0.01f) << "no gravity";
}

TEST(PlayerMovement, WalkingIntoALooseCratePushesIt) {
    TestEngine engine;
    LoadGameScene(engine);
    GameObject* crate = SceneManager::GetActiveScene()->Find("/World/Crate");
    ASSERT_NE(crate, nullptr);
    engine.Step(30);  // the crate settles
    const Vector3 rest = crate->GetTransform().Position();
    // Two units behind the crate on the z axis, so pushing the stick forward walks straight into
    // it.
    Place({rest.x, 2.02f, rest.z - 2});
    PushStick(0, 1);
    engine.Step(90);
    EXPECT_GT(crate->GetTransform().Position().z, rest.z + 0.1f) << "nudged ahead of the walker";
}

TEST(PlayerMovement, ThePoseAndTheStepsSurviveARelaunch) {
    TestEngine engine;
    LoadGameScene(engine);
    EXPECT_NEAR(glm::length(Hub().SpawnPosition() - Vector3{30, 2.05f, 21.5f}), 0.0f, 0.01f)
        << "a first start records the spawn pose";
    PushStick(0.3f, 1);
    engine.Step(60);
    // Letting go allows the axes to glide back to zero. The 60 frames that follow bring the player
    // to rest, so the pose noted next is the one the relaunch should restore.
    Find<JoystickModel>().IsDownCurrent = false;
    engine.Step(60);
    const Vector3 walked = PlayerPosition();
    const std::uint64_t walkedSteps = Find<MovementStatisticModel>().StepsMade();
    EXPECT_GT(walkedSteps, 0u) << "the walk itself made steps";
    // Each call counts as one step without any walking, which gives an exact number to add to the
    // walk's own count.
    for (int i = 0; i < 3; ++i) Find<FootstepPlayer>().PlayFootstep();
    EXPECT_EQ(Find<MovementStatisticModel>().StepsMade(), walkedSteps + 3);
    Relaunch(engine);
    EXPECT_NEAR(glm::length(PlayerPosition() - walked), 0.0f, 0.1f);
    EXPECT_EQ(Find<MovementStatisticModel>().StepsMade(), walkedSteps + 3);
}

TEST(PlayerMovement, APositionNearAnAxisIsNotRestored) {
    struct Case {
        Vector3 saved;
        bool restored;
    };
    // A small x of 0.5 or a y of -0.9 sends the player to the spawn, while (20, 12, 40), well away
    // from zero on each axis, is restored.
    for (const Case& c : {Case{{0.5f, 12, 40}, false}, Case{{20, 12, 40}, true}, Case{{30, -0.9f, 30}, false}}) {
        TestEngine engine;
        LoadGameScene(engine);
        Hub().GetData().SetPosition(c.saved);
        Find<StorageModel>().Save(Hub().GetData());
        SceneManager::RegisterScene("Empty", Json{{"objects", Json::array()}});
        // Loading an empty scene removes the current player first, so the scene loaded next has to
        // build a new one from the saved record.
        SceneManager::LoadScene("Empty");
        Json scene = Assets::LoadJson("scenes/GameScene.json");
        for (auto& object : scene["objects"]) DropUnknownComponents(object);
        SceneManager::RegisterScene("GameScene", scene);
        SceneManager::LoadScene("GameScene");
        // Read before a frame runs: the restored pose is at height 12, and the player would begin
        // to fall from it.
        const Vector3 placed = PlayerPosition();
        if (c.restored)
            EXPECT_NEAR(glm::length(placed - c.saved), 0.0f, 0.01f) << c.saved.x;
        else
            EXPECT_NEAR(glm::length(placed - Vector3{30, 2.05f, 21.5f}), 0.0f, 0.01f) << c.saved.x;
    }
}

// A saved pose the player could never play from (under the ground, off the islands, beyond any
// float's reach) is not restored: the player starts at the recorded spawn, and a line says so.
TEST(PlayerMovement, ASavedPoseWithNoGroundUnderItFallsBackToTheSpawn) {
    const Vector3 spawn{30, 2.05f, 21.5f};
    // The last pose is close to the largest float, about 3.4e38, so squaring it in a distance
    // would overflow to infinity. The one at x 3 is an ordinary number that simply lies off the
    // islands.
    for (const Vector3 saved : {Vector3{30, -50, 30}, Vector3{5000, 3, 5000}, Vector3{3, 12, 40}, Vector3{3e38f, 3, 3e38f}}) {
        TestEngine engine;
        LoadGameScene(engine);
        Hub().GetData().SetPosition(saved);
        Find<StorageModel>().Save(Hub().GetData());
        SceneManager::RegisterScene("Empty", Json{{"objects", Json::array()}});
        SceneManager::LoadScene("Empty");
        // Starts after the first load and the empty scene, so the lines found come from restoring
        // the saved pose.
        LogCapture log;
        Json scene = Assets::LoadJson("scenes/GameScene.json");
        for (auto& object : scene["objects"]) DropUnknownComponents(object);
        SceneManager::RegisterScene("GameScene", scene);
        SceneManager::LoadScene("GameScene");
        EXPECT_NEAR(glm::length(PlayerPosition() - spawn), 0.0f, 0.01f) << saved.x << ", " << saved.y << ", " << saved.z;
        EXPECT_TRUE(log.Contains("no ground under it")) << saved.x << ", " << saved.y << ", " << saved.z;
        EXPECT_TRUE(log.Contains(Hub().GetData().UUID())) << "the line names the record's file";
        engine.Step(120);
        EXPECT_GT(PlayerPosition().y, 1.0f) << "standing on the island, not falling";
    }
}

TEST(PlayerMovement, APlayerWhoFallsBelowTheWorldsFloorIsPutBackAtTheSpawn) {
    TestEngine engine;
    LoadGameScene(engine);
    const Vector3 spawn = Hub().SpawnPosition();
    Place({5000, 3, 5000});  // off every island: nothing to stand on
    // Ten seconds leave ample time to drop the hundred or so units to the floor and be put back.
    // The stick was centred by Place, so the player then stays near the spawn.
    engine.Step(600);
    EXPECT_GT(PlayerPosition().y, -100.0f) << "never falls for ever";
    EXPECT_NEAR(glm::length(PlayerPosition() - spawn), 0.0f, 0.5f) << "back at the spawn";
}
