#pragma once
// A seagull guarding its bait: while its mineable object is whole or struck it idles facing
// `bait`; every strike turns it toward the player for `rotationTime` seconds (restarted by the
// next strike) at `rotationSpeed` degrees a second, then it turns back to its bait and idles
// again. Mined (End), it stops, and the fly-away behaviour takes over.
//
// Scene data: { "type": "SeagullIdleBehaviour", "target": { "ref": "/Gull/View" }, "bait": { "ref": "/Gull/Bait" },
//               "mineable": { "ref": "/Gull", "component": "MineableObject" },
//               "animator": { "ref": "/Gull/View", "component": "Animator" },
//               "animationSettings": { "recivedDamageTrigger": "InProgressState", "idleTrigger": "Idle" } }
#include <string>

#include "engine/animation/Animator.h"
#include "inventory/islands/MineableObject.h"

namespace game {

class PlayerEventHandler;

class SeagullIdleBehaviour : public Behaviour {
public:
    struct AnimationSettings {
        std::string recivedDamageTrigger = "InProgressState";
        std::string idleTrigger = "Idle";
        int IdleTrigger() const { return Animator::StringToHash(idleTrigger); }
        int RecivedDamageTrigger() const { return Animator::StringToHash(recivedDamageTrigger); }
        FIELDS(AnimationSettings, recivedDamageTrigger, idleTrigger)
    };

    void OnEnable() override;
    void OnDisable() override { _stateSubscription.Clear(); }
    void Update() override;

    void OnStateChanged();
    void Activate();
    void Deactivate();
    void StartAgresiveToPlayer();

    bool IsActive() const { return isActive; }
    bool RotatingToPlayer() const { return rotateToPlayer; }
    bool RotatingToBait() const { return rotateToBait; }
    float RotationTime() const { return rotationTime; }
    float RotationSpeed() const { return rotationSpeed; }
    const AnimationSettings& Settings() const { return animationSettings; }

    FIELDS(SeagullIdleBehaviour, target, bait, mineable, animator, animationSettings, rotationTime, rotationSpeed)

private:
    void RotateToPlayer();
    void RotateToBait();
    // Turns the target toward a point seen level, by at most the turn of this frame; answers
    // the rotation it was turning to.
    Quaternion TurnToward(const Vector3& point);
    void SetTrigger(int hash);

    Handle<Transform> target;
    Handle<Transform> bait;
    Handle<MineableObject> mineable;
    Handle<Animator> animator;
    AnimationSettings animationSettings;
    float rotationTime = 5;
    float rotationSpeed = 100;
    float startRotationTime = 0;
    bool isActive = false;
    bool rotateToPlayer = false;
    bool rotateToBait = false;
    Handle<PlayerEventHandler> _player;
    Subscriptions _stateSubscription;
    Subscriptions _damageSubscription;
};

}  // namespace game
