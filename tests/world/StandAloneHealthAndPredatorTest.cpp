// The stand-alone health bar and the predator that bites the camera holder, in their own
// small scenes from data/scenes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Glm.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/FreeFlyCamera.h"
#include "world/player/PlayerHealth.h"
#include "world/wildlife/attack.h"

using namespace game;
using namespace playertest;

namespace {

// Searches the loaded scenes in order and returns the first match, so a path found in two scenes
// gives the one loaded earlier in that list. A missing object throws with its path, which fails
// the test by name instead of leaving a null pointer to be followed.
GameObject& SceneObject(const std::string& path) {
    for (Scene* scene : SceneManager::LoadedScenes())
        if (GameObject* found = scene->Find(path)) return *found;
    throw std::runtime_error("no object " + path);
}

// The share of the bar that is drawn, from 0 to 1. The Image is used unchecked, so the object at
// this path must carry one.
float Fill() { return SceneObject("/HUD/HealthBar/Fill").GetComponent<Image>()->FillAmount(); }

}  // namespace

// Death begins below one point of health, not at zero: 99 damage leaves exactly 1 and the camera
// still flies, while 99.5 leaves 0.5 and is fatal although the bar still shows 0.005.
TEST(StandAloneHealth, DamageEmptiesTheBarAndBelowOneTheCameraStopsAndTheDeathCanvasShows) {
    struct Case {
        float damage;  // in total, from full
        float fill;
        bool dead;
    };
    for (const Case c : {Case{30, 0.7f, false}, Case{99, 0.01f, false}, Case{99.5f, 0.005f, true}, Case{130, 0, true}}) {
        // A new engine and scene for each case, because the health is read through a static
        // function and must be back at 100 before the next damage is dealt.
        TestEngine engine;
        SceneManager::LoadScene("HealthBarTestScene");
        engine.Step(1);
        auto& health = Find<PlayerHealth>();
        ASSERT_EQ(PlayerHealth::Health(), 100.0f) << "the health starts full";
        // The damage comes in two equal hits to show that hits add up: 130 is dealt as 65 and 65,
        // taking the health from 100 to 35 and then to -30.
        health.TakeDamage(c.damage / 2);
        health.TakeDamage(c.damage / 2);
        engine.Step(1);
        // The number itself is not held at zero. After 130 damage it is expected to read -30,
        // while the bar stops at an empty 0.
        EXPECT_FLOAT_EQ(PlayerHealth::Health(), 100 - c.damage) << c.damage;
        EXPECT_NEAR(Fill(), c.fill, 1e-5f) << c.damage;
        EXPECT_EQ(SceneObject("DeathCanvas").ActiveSelf(), c.dead) << c.damage;
        EXPECT_EQ(Find<FreeFlyCamera>().Enabled(), !c.dead) << c.damage;
    }
}

TEST(StandAloneHealth, EveryInstanceSharesOneHealthAndTheFreeCameraFliesUntilDeath) {
    TestEngine engine;
    SceneManager::LoadScene("HealthBarTestScene");
    engine.Step(1);
    GameObject* second = GameObject::Create("Second");
    auto* other = second->AddComponent<PlayerHealth>();
    engine.Step(1);
    // The hit goes to the added component, yet the static reading drops from 100 to 60, so the two
    // instances work on one value.
    other->TakeDamage(40);
    EXPECT_EQ(PlayerHealth::Health(), 60.0f);

    Transform& eye = Find<FreeFlyCamera>().GetTransform();
    const Vector3 start = eye.Position();
    Input::SetAxis("Vertical", 1);
    // Sixty steps make one second, so the eye should end about 4 units from its start. The axis
    // keeps its value between steps, so one call is enough to hold the key down.
    engine.Step(60);
    EXPECT_NEAR(glm::length(eye.Position() - start), 4.0f, 0.1f) << "a second at 4 units a second";
    // Takes the remaining 60, leaving 0. Either instance may be the one found, since they share
    // the health.
    Find<PlayerHealth>().TakeDamage(60);
    engine.Step(1);
    // Read after one step, so the death has had a frame to switch the camera off. The axis is
    // still held, so any later movement would show.
    const Vector3 dead = eye.Position();
    engine.Step(30);
    EXPECT_EQ(eye.Position(), dead) << "a dead camera holds still";
    // The axis is static state and is put back so that a later test does not start with the key
    // held.
    Input::SetAxis("Vertical", 0);
}

TEST(Predator, TheCameraHolderTurnsToItAndItRoamsUnderTheWaterTowardGoalsInItsLimits) {
    TestEngine engine;
    SceneManager::LoadScene("PredatorTestScene");
    auto& predator = Find<attack>();
    Transform& shark = predator.GetTransform();
    Transform& eye = SceneObject("Main Camera").GetTransform();
    const Vector3 home = shark.Position();
    // Far from the shark, so it only roams.
    eye.SetPosition(Vector3{0, 50.6f, -60});
    engine.Step(1);
    ASSERT_EQ(predator.Player(), &SceneObject("Main Camera"));
    const Vector3 toShark = glm::normalize(shark.Position() - eye.Position());
    EXPECT_GT(glm::dot(eye.Forward(), toShark), 0.999f) << "the holder is turned to look at it";
    // The expected level is 44, and it is the ceiling for the goals checked below.
    EXPECT_FLOAT_EQ(predator.WaterLevel(), 50 - 1 - 5);

    int goals = 0;
    Vector3 last = predator.Goal();
    float sinceGoal = 0;
    float longest = 0;
    // One minute of frames. A goal has no event to listen to, so a new one is noticed by comparing
    // it with the goal of the frame before.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine.Step(1);
        sinceGoal += 1.0f / 60;
        const Vector3 goal = predator.Goal();
        if (goal != last) {
            ++goals;
            // The longest wait is updated when a goal is replaced, so the unfinished wait at the
            // end of the minute is not counted.
            longest = std::max(longest, sinceGoal);
            sinceGoal = 0;
            last = goal;
            EXPECT_LE(std::abs(goal.x - home.x), 10.0f);
            EXPECT_LE(std::abs(goal.z - home.z), 10.0f);
            EXPECT_GE(goal.y, 30 + 1.0f) << "above the ground by its offset";
            EXPECT_LE(goal.y, predator.WaterLevel());
        }
        // Stops at the first sign of a hunt, because a hunt does not end and the remaining frames
        // would no longer measure roaming.
        ASSERT_FALSE(predator.Attacking());
    }
    EXPECT_GE(goals, 6) << "a new goal at least every 10 s";
    // The slack of 0.05 s is three frames, for a goal noticed slightly after its time ran out and
    // for rounding in the summed frame times.
    EXPECT_LE(longest, 10.0f + 0.05f);
    EXPECT_LT(shark.Position().y, predator.WaterLevel() + 1) << "it stays in the water";
    EXPECT_FALSE(predator.OutOfWater());
    // Measured flat, without the height. A goal in the corner of its limits lies about 14.1 units
    // from home (10 along x and 10 along z), so 20 leaves room for wide turns.
    EXPECT_LT(glm::length(Vector3{shark.Position().x - home.x, 0, shark.Position().z - home.z}), 20.0f);
}

TEST(Predator, WithinReachItHuntsForGoodBitesTenAtATimeAndTheHolderDies) {
    TestEngine engine;
    SceneManager::LoadScene("PredatorTestScene");
    engine.Step(1);
    auto& predator = Find<attack>();
    auto* bites = predator.GetGameObject().GetComponent<Animator>();
    Transform& shark = predator.GetTransform();
    Transform& eye = SceneObject("Main Camera").GetTransform();
    // Put the holder just within reach of the shark, in the water.
    eye.SetPosition(shark.Position() + Vector3{0, 0, 9.5f});
    engine.Step(1);
    ASSERT_TRUE(predator.Attacking());
    eye.SetPosition(shark.Position() + Vector3{0, 0, 15});
    engine.Step(1);
    EXPECT_TRUE(predator.Attacking()) << "a hunt never stops";

    std::vector<float> healths;
    float previous = PlayerHealth::Health();
    // The predicate records the health whenever it differs from the last value seen, giving 90, 80
    // and so on down to 0. Two bites between checks would show up as one entry and fail the count
    // of ten.
    ASSERT_TRUE(engine.StepUntil([&] {
        if (PlayerHealth::Health() != previous) {
            previous = PlayerHealth::Health();
            healths.push_back(previous);
        }
        return PlayerHealth::Health() < 1;
    }, 60 * 60)) << "it catches up and bites";
    EXPECT_EQ(healths.size(), 10u);
    for (std::size_t i = 0; i < healths.size(); ++i) EXPECT_FLOAT_EQ(healths[i], 100 - 10.0f * static_cast<float>(i + 1));
    EXPECT_TRUE(bites->GetBool("biting"));
    // The distance is taken to a point 0.75 below the eye, the holder's body rather than the
    // camera itself.
    EXPECT_LT(glm::length(eye.Position() - Vector3{0, 0.75f, 0} - shark.Position()), 3.0f);
    engine.Step(1);
    EXPECT_TRUE(SceneObject("DeathCanvas").ActiveSelf());

    // Pulled away, it stops biting and swims after the holder again.
    eye.SetPosition(shark.Position() + Vector3{0, 0, 8});
    engine.Step(1);
    EXPECT_FALSE(bites->GetBool("biting"));
    // Measured after the step that ended the biting, so the half unit gained in the next half
    // second comes from swimming alone.
    const float before = glm::length(eye.Position() - shark.Position());
    engine.Step(30);
    EXPECT_LT(glm::length(eye.Position() - shark.Position()), before - 0.5f);
}

TEST(Predator, OutOfTheWaterWhileHuntingItSinks) {
    TestEngine engine;
    SceneManager::LoadScene("PredatorTestScene");
    engine.Step(1);
    auto& predator = Find<attack>();
    Transform& shark = predator.GetTransform();
    Transform& eye = SceneObject("Main Camera").GetTransform();
    // The holder stands level with the shark, both above the water line of 48.
    shark.SetPosition(Vector3{0, 55, 0});
    // With 0.75 taken off the eye's height the two are level and 1.5 units apart, so the shark has
    // no need to move closer and the change in height is pure sinking.
    eye.SetPosition(Vector3{0, 55.75f, 1.5f});
    engine.Step(1);
    ASSERT_TRUE(predator.Attacking());
    EXPECT_TRUE(predator.OutOfWater());
    const float height = shark.Position().y;
    engine.Step(60);
    // From about 55 it ends near 54, still above the water line, so it sinks through the whole
    // second.
    EXPECT_NEAR(shark.Position().y, height - 1, 0.1f) << "a unit a second, holding within bite reach";
    shark.SetPosition(Vector3{0, 47, 0});
    engine.Step(1);
    EXPECT_FALSE(predator.OutOfWater());
}
