#pragma once
// The jumping fish over a fishing water: while the zone holds fish (always, without a zone)
// a fish leaps out of the water every now and then, one second per jump.
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "fishing/zones/FishingZone.h"

namespace game {

class FishingZoneJumper : public Behaviour {
public:
    static constexpr float JumpDuration = 1;

    void OnEnable() override;
    void OnDisable() override;

    bool isFishVisiable() const { return !zone || zone->fishCount() > 0; }
    bool IsFishTime() const { return isFishTime; }
    bool IsJumping() const { return static_cast<bool>(jumpRoutine); }

    FIELDS(FishingZoneJumper, zone, jumpHeightCurve, jumpAnimator, jumpAnimLength, fishRoot)

private:
    void SetFishVisible(bool visible);
    Routine JumpLoop();
    Routine Jump(Vector3 start);

    Handle<FishingZone> zone;
    AnimationCurve jumpHeightCurve = AnimationCurve::EaseInOut(0, 0, 1, 0);
    Handle<Animator> jumpAnimator;
    float jumpAnimLength = 1;  // seconds of the jump clip; the animator plays it over one jump
    Handle<GameObject> fishRoot;

    bool isFishTime = false;
    RoutineHandle jumpRoutine;
    Subscriptions _subscriptions;
};

}  // namespace game
