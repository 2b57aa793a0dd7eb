#pragma once
// One fish of a shoal: it swims forward at its own speed (redrawn now and then), turning
// toward its shoal's current goal, away from fish closer than a unit, down when near the
// surface and up when near the ground.
//
// Scene data (on the shoal's fish template): { "type": "Shoal", "rotSpeed": 1 }
#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace game {

class ShoalManager;

class Shoal : public Behaviour {
public:
    void Start() override;
    void Update() override;

    void SetManager(ShoalManager* value) { manager = Handle<ShoalManager>(value); }
    ShoalManager* Manager() const { return manager.Get(); }
    float Speed() const { return speed; }
    float Water() const { return water; }
    // The direction the fish wanted to face in its last frame.
    const Vector3& WantedFacing() const { return _wanted; }

    FIELDS(Shoal, rotSpeed, animSpeedVariance)

private:
    float speed = 0;
    Handle<ShoalManager> manager;
    int rotSpeed = 1;
    float water = 0;
    Handle<Animator> animator;
    float animSpeed = 0;
    float animSpeedVariance = 0;
    Vector3 _wanted{0, 0, 1};
};

}  // namespace game
