#pragma once
// Plays a walking creature's animations: its walk runs at the share of its agent's top speed
// it moves at (`speedParamName`, a float), and every strike sets `damageTriggerName`.
//
// Scene data: { "type": "MovingMineableAnimation", "navMeshAgent": { "ref": "/Crab", "component": "NavMeshAgent" },
//               "mineable": { "ref": "/Crab", "component": "MovingMineableObject" },
//               "animator": { "ref": "/Crab/View", "component": "Animator" },
//               "speedParamName": "Speed", "damageTriggerName": "Hit" }
#include <string>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "inventory/islands/MineableObject.h"

namespace game {

class MovingMineableAnimation : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Update() override;

    int SpeedHash() const { return speedHash; }
    int DamageTriggerHash() const { return damageTrigerHash; }

    FIELDS(MovingMineableAnimation, navMeshAgent, mineable, animator, speedParamName, damageTriggerName)

private:
    Handle<NavMeshAgent> navMeshAgent;
    Handle<MineableObject> mineable;
    Handle<Animator> animator;
    std::string speedParamName = "Speed";
    std::string damageTriggerName = "Damage";
    int speedHash = 0;
    int damageTrigerHash = 0;
    Subscriptions _subscriptions;
};

}  // namespace game
