#pragma once
// The tension pull. A marker on a 0..1 scale starts at the middle; held, the pull button
// accelerates it upward, released, downward, with an acceleration that itself grows every
// second. Below 0 the fish escapes, above 1 the line tears. The fish is won when the row's
// time runs out (time mode) or when the rod's hits, strongest at the middle, bring its
// health to 0 (health mode). A booster puts the marker back in the middle and slows it for
// a while. The speed factors are applied once per frame, as the game has always played.
#include "engine/tween/Tweens.h"
#include "fishing/pull/FishingPullView.h"
#include "fishing/pull/PullController.h"
#include "inventory/zones/ZonesModel.h"

namespace game {

class IFishingPullController {
public:
    virtual ~IFishingPullController() = default;
};

class FishingPullController : public PullController<FishingPullView>, public IFishingPullController {
public:
    // The marker's speed after a bounce at an end, scale units per second.
    static constexpr float BounceSpeed = 0.15f;

    Inject<ZonesModel> zonesModel{this};

    void UpdateState(float deltaTime) override;

    float CurrentPosition() const { return _currentPosition; }
    float CurrentMoveSpeed() const { return _currentMoveSpeed; }
    float SlowdownSpeed() const { return slowdownSpeed; }
    bool IsSlowdown() const { return isSlowdown; }
    float AddMultiplier() const { return _addMultipler; }
    float ReduceMultiplier() const { return _reduceMultipler; }
    float MinigameTime() const { return _minigameTime; }
    // The damage of a hit with the marker at that position (before the fast-mode factor).
    static int HitDamage(float position, int rodAttack, bool stableDamage);

private:
    bool RunsIn(FishingMode mode) const override { return mode == FishingMode::Tessmoor; }
    ViewConfigID PullViewID() const override { return ViewConfigID::FishingPulling; }
    const char* LogName() const override { return "FishingPullController"; }
    bool BeginFrom(const InventoryItemPtr& fish) override;
    void SubscribeOwn(Subscriptions& subscriptions) override;
    int StartingHealth(int fullHealth) const override;
    void OnFishingStateChanged() override;
    void OnSlowdown();
    float GetSlowdownDuration() const;
    void StopSlowdown();
    void DoDamage();

    std::shared_ptr<ValueTween<float>> slowdownTween;
    float slowdownSpeed = 1;
    bool isSlowdown = false;
    float _minigameTime = 0;
    float _currentMoveSpeed = 0;
    float _currentAcceleration = 0;
    float _initAccelerationAcceleration = 0;
    float _lureTime = 0;
    float _currentPosition = 0;
    float _addMultipler = 1;
    float _reduceMultipler = 1;
    float _startPullingTime = 0;
};

}  // namespace game
