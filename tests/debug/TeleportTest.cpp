// The developer's teleport: steps through the points with wrap-around at both ends, puts the
// player at the point facing its yaw alone, and with no points moves nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "debug/teleport/TeleportPlayerModel.h"
#include "engine/app/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/PlayerEventHandler.h"

using namespace game;

namespace {

// Point i stands at x = 10 (i + 1) on flat ground, turned 40 i degrees about the vertical and
// tipped by pitch and roll that the player must not take.
Vector3 PointPosition(int i) { return Vector3{10.0f * static_cast<float>(i + 1), 0, 3}; }
// Gives headings of 20, 60 and 100 degrees for points 0 to 2. The extra 20 means that even point 0
// differs from an unturned player, and the values stay clear of the jump from 360 to 0, so plain
// differences can be compared.
float PointYaw(int i) { return 40.0f * static_cast<float>(i) + 20.0f; }

// Builds a small scene with the given number of points, loads it and finds the teleport and the
// player in it. The two pointers refer to scene objects and are not owned; they may be null if
// loading failed, which the step test checks first.
struct TeleportScene {
    explicit TeleportScene(int points) {
        // The ground box is 1 high and centred at -0.5, so its top lies at y = 0, the height of
        // the points. It reaches 100 each way, well past the farthest point used. The player
        // starts at (-5, -5), away from every point.
        Json scene = Json::parse(R"({ "objects": [
            { "name": "Models", "components": [
                { "type": "StorageModel" },
                { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Models" } },
                                                       { "field": "_playerEventHandler", "object": { "ref": "/Player" } } ] },
                { "type": "PlayerHealthModel", "_data": { "_uuid": "teleport-health" }, "_healthMax": 100, "_addonLevels": [0] } ] },
            { "name": "Ground", "transform": { "position": [0, -0.5, 0] },
              "components": [ { "type": "BoxCollider", "_size": [200, 1, 200] } ] },
            { "name": "Player", "layer": "Player", "transform": { "position": [-5, 0.05, -5] }, "components": [
                { "type": "CharacterController", "_center": [0, 0.9, 0], "_height": 1.8, "_radius": 0.35 },
                { "type": "PlayerEventHandler", "_data": { "_uuid": "teleport-player" } } ] },
            { "name": "Points", "children": [] },
            { "name": "Teleport", "components": [ { "type": "TeleportPlayerModel", "teleportPoints": [] } ] } ] })");
        for (int i = 0; i < points; ++i) {
            const Vector3 p = PointPosition(i);
            // The code reaches into the template by position: entry 3 is Points and entry 4 is
            // Teleport, so new objects belong at the end of the list. Each point also gets a pitch
            // of 25 and a roll of -15 degrees, which Upright later proves were dropped.
            scene["objects"][3]["children"].push_back(
                {{"name", "P" + std::to_string(i)},
                 {"transform", {{"position", {p.x, p.y, p.z}}, {"rotation", {25.0f, PointYaw(i), -15.0f}}}}});
            // Refers to the point by its scene path, in index order, so the list order matches
            // PointPosition(i).
            scene["objects"][4]["components"][0]["teleportPoints"].push_back({{"ref", "/Points/P" + std::to_string(i)}});
        }
        SceneManager::RegisterScene("Teleport", scene);
        SceneManager::LoadScene("Teleport");
        // One frame runs before the lookups and before any test acts.
        engine.Step(1);
        teleport = SceneManager::FindObjectOfType<TeleportPlayerModel>();
        player = SceneManager::FindObjectOfType<PlayerEventHandler>();
    }
    Vector3 Position() const { return player->GetTransform().Position(); }
    // The player's heading in degrees, 0..360.
    float Yaw() const {
        // Turns the forward axis into a heading with 0 along +z and 90 along +x. atan2 answers in
        // -180..180, so negative values are moved up by 360: -90 becomes 270.
        const Vector3 forward = player->GetTransform().Rotation() * Math::Forward;
        float degrees = glm::degrees(std::atan2(forward.x, forward.z));
        return degrees < 0 ? degrees + 360 : degrees;
    }
    // Compares the rotated up axis with the world's. A turn about the vertical leaves it
    // unchanged, while any pitch or roll tilts it.
    bool Upright() const {
        const Vector3 up = player->GetTransform().Rotation() * Math::Up;
        return glm::length(up - Math::Up) < 1e-4f;
    }

    // Declared before the pointers and built before the constructor body, which needs a running
    // engine to load the scene.
    TestEngine engine;
    TeleportPlayerModel* teleport = nullptr;
    PlayerEventHandler* player = nullptr;
};

}  // namespace

// Each step is judged by index, position, heading and tilt. With three points from 0, three steps
// forward give 1, 2, 0, and then a step back wraps to 2. With one point both directions come back
// to index 0.
TEST(Teleport, StepsWrapAroundBothEnds) {
    struct Step {
        bool next;
        int index;
    };
    struct Case {
        const char* name;
        int points;
        int startIndex;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"three points from the start: the first step forward goes to point 1", 3, 0,
         {{true, 1}, {true, 2}, {true, 0}, {false, 2}, {false, 1}}},
        {"three points: next from 2 goes to 0", 3, 2, {{true, 0}}},
        {"three points: previous from 0 goes to 2", 3, 0, {{false, 2}}},
        {"one point: both ways go to it", 1, 0, {{true, 0}, {false, 0}, {true, 0}}},
    };
    for (const Case& c : cases) {
        TeleportScene scene(c.points);
        ASSERT_NE(scene.teleport, nullptr) << c.name;
        // Places the index directly, so a wrap can be tested without walking up to it.
        scene.teleport->SetPointIndex(c.startIndex);
        for (std::size_t s = 0; s < c.steps.size(); ++s) {
            const Step& step = c.steps[s];
            const std::string where = std::string(c.name) + ", step " + std::to_string(s);
            if (step.next)
                scene.teleport->MoveToNextPoint();
            else
                scene.teleport->MoveToPreviousPoint();
            // Checked before a frame runs: the move must be complete when the call returns.
            EXPECT_EQ(scene.teleport->PointIndex(), step.index) << where;
            EXPECT_LT(glm::length(scene.Position() - PointPosition(step.index)), 1e-4f) << where;
            EXPECT_NEAR(scene.Yaw(), PointYaw(step.index), 0.01f) << where;
            EXPECT_TRUE(scene.Upright()) << where << ": pitch or roll came along";
            scene.engine.Step(1);
        }
    }
}

// A controller left off, or one still holding its old place, would show here as a wrong position
// or a missing ground contact after the small move.
TEST(Teleport, TheColliderIsOnAgainAtTheNewPlace) {
    TeleportScene scene(2);
    auto* controller = scene.player->GetGameObject().GetComponent<CharacterController>();
    ASSERT_NE(controller, nullptr);
    scene.teleport->MoveToNextPoint();
    EXPECT_TRUE(controller->Enabled());
    // A step down onto the ground from the new place starts there, not where the player was.
    controller->Move(Vector3{0, -0.1f, 0});
    // Height is left out of the comparison because the step down may change it; x and z must still
    // be those of point 1, at 20 and 3.
    EXPECT_LT(glm::length(Vector3{scene.Position().x, 0, scene.Position().z} - PointPosition(1)), 1e-3f);
    EXPECT_TRUE(controller->IsGrounded());
}

// Without points a step would read past the end of an empty list: it moves nothing and says why.
TEST(Teleport, WithNoPointsNothingMovesAndALineSaysSo) {
    TeleportScene scene(0);
    const Vector3 before = scene.Position();
    // Starts after the scene has loaded, so only lines from the two moves are counted.
    LogCapture log;
    scene.teleport->MoveToNextPoint();
    scene.teleport->MoveToPreviousPoint();
    EXPECT_EQ(scene.Position(), before);
    EXPECT_EQ(scene.teleport->PointIndex(), 0);
    // One line per refused call, in both directions.
    EXPECT_EQ(log.Count("the scene has no teleport points"), 2);
}

// Every point the shipped scene offers stands over ground the player can walk on.
TEST(Teleport, EveryPointOfTheGameSceneHasGroundUnderIt) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    const auto& points = playertest::Find<TeleportPlayerModel>().TeleportPoints();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GE(points.size(), 2u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The reference must resolve before its position is read.
        ASSERT_TRUE(points[i].Get()) << i;
        const Vector3 at = points[i]->Position();
        RaycastHit hit;
        const std::string name = points[i]->GetGameObject().Name();
        // The ray starts 5 above the point and is 10 long, so it looks as far as 5 below it. The
        // mask admits only the Ground layer, and triggers are ignored, so neither can stand in for
        // a floor.
        ASSERT_TRUE(Physics::Raycast(at + Vector3{0, 5, 0}, -Math::Up, hit, 10, LayerMask::GetMask({"Ground"}),
                                     QueryTriggerInteraction::Ignore))
            << name;
        // Standing on it, not buried in it nor dropped from high above.
        EXPECT_NEAR(hit.point.y, at.y, 0.5f) << name;
    }
}
