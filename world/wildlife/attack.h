#pragma once
// A predator that swims under the water and bites whoever holds the main camera. It stands
// on its own: the bites go to the camera holder's PlayerHealth, never to the player's models.
//
// Roaming: it swims forward at `speed`, turning toward a goal at `rotSpeed`; a new goal comes
// every `timer` seconds or within 2 units of the old one, its x and z within ± `swimLimits`
// of where the predator started and its height between the ground (`terrain` + `terrainOffset`)
// and the water level (`waterPlane`'s height - `waterHeightOffset` - 5).
// Chasing: once the camera holder (its eye lowered by `heightOffset`) comes within
// `attackDistance` it hunts for good: it turns toward the holder 5 times a second, swims at
// `movespeed` while farther than `distanceOffset`, and holds the animator's "biting" on while
// nearer than 3 units; the bite clip calls DealDamage, which takes `damage` off the holder's
// PlayerHealth. Above a height of 48 it is out of the water, and while chasing it sinks 1 unit
// a second until it is back under.
//
// Scene data: { "type": "attack", "animator": { "ref": "/Shark", "component": "Animator" },
//               "terrain": { "ref": "/Ground", "component": "Terrain" }, "waterPlane": { "ref": "/Water" },
//               "speed": 1.5, "attackDistance": 10, "damage": 10, "swimLimits": [10, 5, 10] }
#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/terrain/Terrain.h"

namespace game {

class attack : public Behaviour {
public:
    static constexpr float OutOfWaterHeight = 48;
    static constexpr float GoalReach = 2;
    static constexpr float ChaseTurnRate = 5;
    static constexpr float BiteReach = 3;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The bite clip's impact.
    void DealDamage();

    bool Attacking() const { return attacking; }
    bool OutOfWater() const { return outOfWater; }
    Vector3 Goal() const { return goal; }
    float WaterLevel() const { return waterLevel; }
    GameObject* Player() const { return player.Get(); }
    static int Movespeed() { return movespeed; }

    FIELDS(attack, animator, terrain, waterPlane, attackDistance, speed, rotSpeed, userDirection, timer, damage,
           swimLimits, distanceOffset, heightOffset, waterHeightOffset, terrainOffset)

private:
    void ChooseGoal();
    void Roam(float dt);
    void Chase(float dt);
    void TurnToward(const Vector3& point, float rate);

    static inline int movespeed = 2;  // shared by every instance

    Handle<Animator> animator;
    Handle<Terrain> terrain;
    Handle<GameObject> waterPlane;
    float attackDistance = 10;
    float speed = 1.5f;
    int rotSpeed = 1;
    Vector3 userDirection{0, 0, 1};
    Vector3 target{0, 0, 0};     // the camera holder's bite point
    Vector3 direction{0, 0, 0};  // toward it
    Handle<GameObject> player;
    float t = 0;  // seconds since the goal was chosen
    Vector3 goal{0, 0, 0};
    float timer = 10;
    bool attacking = false;
    bool outOfWater = false;
    int damage = 10;
    Vector3 swimLimits{10, 5, 10};
    float distanceOffset = 2;
    float heightOffset = 0.75f;
    float waterHeightOffset = 1;
    float waterLevel = 0;
    float terrainOffset = 1;
    float terrainHeight = 0;
    bool lookAtShark = true;  // the camera holder still has to be turned toward it
    Vector3 home{0, 0, 0};
};

}  // namespace game
