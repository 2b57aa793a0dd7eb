#pragma once
// A shoal of fish swimming under the water between two goals that change every 4 to 6
// seconds. At start it makes `numFish` fish from its fish template, spread within
// `swimLimits` of its own position, kept a unit above the ground of its terrain and not above
// the water plane. Each manager keeps its own terrain offset (its terrain's base height plus
// one), so shoals over grounds of different heights each keep clear of their own ground.
//
// Scene data: { "type": "ShoalManager", "waterPlane": { "ref": "/World/Sea" },
//               "terrain": { "ref": "/World/.../PirateCampGround", "component": "Terrain" },
//               "fishTemplate": { "ref": "FishTemplate" }, "swimLimits": [5, 1, 5], "numFish": 6,
//               "minSpeed": 1, "maxSpeed": 1.5, "animationSpeed": 1 }
// The fish template is an object the copies are made from (kept switched off itself).
#include <vector>

#include "core/Game.h"
#include "engine/terrain/Terrain.h"
#include "engine/time/Random.h"

namespace game {

class Shoal;

class ShoalManager : public Behaviour {
public:
    void Start() override;
    void Update() override;

    // The ground's height under a world point: the terrain's sampled height relative to its
    // base plus this shoal's terrain offset, so one unit above the ground itself.
    float GroundClearance(const Vector3& point) const;

    float WaterLevel() const { return waterLevel; }
    float TerrainOffset() const { return terrainOffset; }
    float MinSpeed() const { return minSpeed; }
    float MaxSpeed() const { return maxSpeed; }
    float AnimationSpeed() const { return animationSpeed; }
    const Vector3& GoalActual() const { return goalActual; }
    const Vector3& Goal1() const { return goal1; }
    const Vector3& Goal2() const { return goal2; }
    float Timer() const { return timer; }
    const std::vector<Handle<Shoal>>& AllFish() const { return allFish; }
    // The shoal's own draws, so that fish swimming about never shift the game's random
    // numbers (bites, fish, rewards); seeded from where the shoal stands.
    RandomSource& Draws() { return _random; }

    void ValidateFields(ReadContext& context) const;

    FIELDS(ShoalManager, waterPlane, terrain, fishTemplate, swimLimits, timer, numFish, minSpeed, maxSpeed,
           animationSpeed)

private:
    void ChooseGoals();
    Vector3 RandomGoal();
    float TerrainBase() const;

    Handle<GameObject> waterPlane;
    Handle<Terrain> terrain;
    Handle<GameObject> fishTemplate;
    Vector3 goal1{0, 0, 0};
    Vector3 goal2{0, 0, 0};
    Vector3 goalActual{0, 0, 0};
    Vector3 swimLimits{5, 5, 5};
    float timer = 5;
    int numFish = 1;
    std::vector<Handle<Shoal>> allFish;
    float minSpeed = 1;
    float maxSpeed = 1.5f;
    float terrainOffset = 0;
    float animationSpeed = 1;
    float waterLevel = 0;
    RandomSource _random;
};

}  // namespace game
