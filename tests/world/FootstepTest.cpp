/*
 * Builds a small scene with a player, its footsteps and the models they need, then checks when a
 * step sounds and when it is counted. The tests set a velocity on the hub, and the footsteps turn
 * it into distance; a full stride plays a sound and raises the statistic through the controller.
 * Height, grounding and movement mode decide which sound is used and whether there is a step at
 * all. The last test checks that incomplete sound lists stop the loading of a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/audio/AudioSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/app/Application.h"
#include "tests/support/TestEngine.h"
#include "world/player/FootstepPlayer.h"
#include "world/player/MovementStatisticController.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerMovementModel.h"

using namespace game;

namespace {

// A player of its own: the hub, the footsteps, the movement mode and the step count.
struct StepRig {
    TestEngine engine;
    PlayerEventHandler* hub = nullptr;
    FootstepPlayer* steps = nullptr;
    PlayerMovementModel* movement = nullptr;
    MovementStatisticModel* statistic = nullptr;
    // Not part of the scene: it is wired up, enabled and disabled by hand, so the rig itself is
    // responsible for its lifetime.
    MovementStatisticController counter;
    std::vector<AudioID> played;
    Subscriptions subscriptions;

    explicit StepRig(PlayerMovementID mode = PlayerMovementID::Ground) {
        SceneManager::RegisterScene("Steps", Json::parse(R"({ "objects": [
            { "name": "Models", "components": [
                { "type": "StorageModel" },
                { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Models" } } ] },
                { "type": "PlayerHealthModel", "_data": { "_uuid": "steps-health" }, "_healthMax": 100, "_addonLevels": [0] },
                { "type": "AudioSystem", "_table": "assets/Audios.json" },
                { "type": "PlayerMovementModel", "_data": { "_uuid": "steps-movement" }, "_waterLevel": 1 },
                { "type": "MovementStatisticModel", "_data": { "_uuid": "steps-count" } } ] },
            { "name": "Player", "transform": { "position": [5, 3, 5] }, "components": [
                { "type": "PlayerEventHandler", "_data": { "_uuid": "steps-player" } },
                { "type": "FootstepPlayer", "_waterFootLevelOffset": 0.4, "m_WalkStepLength": 1.7,
                  "_groundStepIds": ["PlayerFootstep01", "PlayerFootstep02"], "_waterStepIds": ["PlayerWaterStep01"],
                  "_waterSwimIds": ["PlayerSwim01"] } ] } ] })"));
        SceneManager::LoadScene("Steps");
        hub = SceneManager::FindObjectOfType<PlayerEventHandler>();
        steps = SceneManager::FindObjectOfType<FootstepPlayer>();
        movement = SceneManager::FindObjectOfType<PlayerMovementModel>();
        statistic = SceneManager::FindObjectOfType<MovementStatisticModel>();
        // The mode is set before the first step, so the run starts in it and no change of mode
        // falls into the measured time.
        movement->SetMevementID(mode);
        counter.footstepPlayer.Assign(steps);
        counter.movementStatisticModel.Assign(statistic);
        // Enabled after both references are assigned, since it connects one to the other.
        counter.Enable();
        subscriptions.Add(AudioSystem::Instance()->OnPlayed, [this](AudioID id) { played.push_back(id); });
        // Lets the scene run one frame and then drops whatever sounded, so the list holds just
        // what a test causes.
        engine.Step(1, 0.02f);
        played.clear();
    }
    // A destructor's body runs before the members go, so the counter is disabled while the engine
    // still exists.
    ~StepRig() { counter.Disable(); }
    void Walk(float speed, float seconds) {
        hub->Velocity.Set(Vector3{speed, 0, 0});
        // Adding 0.5 rounds to the nearest whole step. Without it a quotient that comes out just
        // under 4 for 0.08 / 0.02 would be cut to 3.
        engine.Step(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f);
    }
};

}  // namespace

TEST(Footsteps, OneStepPerStrideCountedIntoTheStatistic) {
    StepRig rig;
    EXPECT_NEAR(rig.steps->AccumulatedDistance(), 0.9f * 1.7f, 1e-4f) << "a tenth of a stride to go";
    rig.Walk(1.7f, 0.08f);
    EXPECT_EQ(rig.statistic->StepsMade(), 0u);
    rig.Walk(1.7f, 0.04f);
    EXPECT_EQ(rig.statistic->StepsMade(), 1u) << "the first step after 0.17 units";
    rig.Walk(1.7f, 3.1f);
    EXPECT_EQ(rig.statistic->StepsMade(), 4u) << "then one a second";
    EXPECT_EQ(rig.played.size(), 4u);
    for (AudioID id : rig.played)
        EXPECT_TRUE(id == AudioID::PlayerFootstep01 || id == AudioID::PlayerFootstep02) << EnumToString(id);
}

TEST(Footsteps, TheSurfaceAndTheModeChooseTheSoundAndWhetherStepsCount) {
    struct Case {
        const char* name;
        PlayerMovementID mode;
        bool grounded;
        float height;  // the water level is 1, the shallow band 0.4 above it
        int steps;
        AudioID sound;
    };
    // Walking 1.2 s at 1.7 covers 2.04: 0.17 for the first step and 1.7 for the second, hence 2.
    // The water sound needs a height above 1 and below 1.4, so exactly 1 still counts as land.
    const Case cases[] = {
        {"on land", PlayerMovementID::Ground, true, 3, 2, AudioID::PlayerFootstep01},
        {"on land, airborne", PlayerMovementID::Ground, false, 3, 0, AudioID::None},
        {"in the shallow band", PlayerMovementID::Ground, true, 1.2f, 2, AudioID::PlayerWaterStep01},
        {"at the band's top", PlayerMovementID::Ground, true, 1.39f, 2, AudioID::PlayerWaterStep01},
        {"exactly at the water level", PlayerMovementID::Ground, true, 1, 2, AudioID::PlayerFootstep01},
        {"swimming, not grounded", PlayerMovementID::Water, false, 0.8f, 2, AudioID::PlayerSwim01},
    };
    for (const Case& c : cases) {
        StepRig rig(c.mode);
        rig.hub->IsGrounded.Set(c.grounded);
        rig.hub->GetTransform().SetPosition(Vector3{5, c.height, 5});
        rig.Walk(1.7f, 1.2f);
        EXPECT_EQ(rig.statistic->StepsMade(), static_cast<std::uint64_t>(c.steps)) << c.name;
        // With no step there is no sound to compare, and the count of 0 has been checked already.
        if (c.sound == AudioID::None) continue;
        ASSERT_FALSE(rig.played.empty()) << c.name;
        const bool groundSound = c.sound == AudioID::PlayerFootstep01;
        for (AudioID id : rig.played) {
            // Land has two sounds and either may be played; the water and swimming lists hold one
            // id, which can be compared directly.
            if (groundSound)
                EXPECT_TRUE(id == AudioID::PlayerFootstep01 || id == AudioID::PlayerFootstep02) << c.name;
            else
                EXPECT_EQ(id, c.sound) << c.name;
        }
    }
}

TEST(Footsteps, AChangeOfModeStartsTheStrideOver) {
    StepRig rig;
    // Covers 0.85, past the first step and partway into the next stride, so the value checked
    // below must come from the reset and not from the start.
    rig.Walk(1.7f, 0.5f);
    rig.movement->SetMevementID(PlayerMovementID::Water);
    EXPECT_NEAR(rig.steps->AccumulatedDistance(), 0.9f * 1.7f, 1e-4f);
}

// The component leaves _waterSwimIds out altogether, and a list left out is reported like an empty
// one. The message names the scene and the path to the field, and loading ends in a request to
// quit.
TEST(Footsteps, AnEmptySoundListStopsTheGameNamingTheFileAndPath) {
    ExpectErrors expected{"Cannot load scene NoSwim: scene NoSwim: /objects/0/components/0/_waterSwimIds: is empty"};
    TestEngine engine;
    SceneManager::RegisterScene("NoSwim", Json::parse(R"({ "objects": [ { "name": "Player", "components": [
        { "type": "FootstepPlayer", "_groundStepIds": ["PlayerFootstep01"], "_waterStepIds": ["PlayerWaterStep01"] } ] } ] })"));
    SceneManager::LoadScene("NoSwim");
    EXPECT_TRUE(Application::QuitRequested());
}
