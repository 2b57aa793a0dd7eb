#pragma once
// The float of one fishing attempt: it flies from the rod tip to the fishing point, dives
// and rises while the fish bites, and during the pull gives way to the drag effect, which
// wanders round the fishing point (the fish health view hangs over it: FishHealthPivot).
// Once shown, the float's object stays at the last fishing point while the rod moves.
//
// Scene data (with the rod): { "type": "FishingFloat", "visualObject": { "ref": ... },
//   "biteHolder": ..., "biteOn": CURVE, "biteOff": CURVE, "divePosition": [0, -0.12, 0],
//   "animationTimeBite": 0.3, "animationTimeRelease": 3, "changeBiteFeedbak": ...,
//   "startFishingEffect": ..., "dragEffect": ..., "waterLandingSound": "WaterSplash" }
#include "core/Game.h"
#include "core/audio/AudioID.h"
#include "core/injection/Inject.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/effects/FeedbackPlayer.h"
#include "fishing/FishingModel.h"
#include "inventory/data/FishingEnums.h"
#include "inventory/models/InventoryBitesModel.h"

namespace game {


class FishingFloat : public Behaviour, public Injectable {
public:
    Inject<FishingModel> fishingModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};

    static constexpr float FlightTime = 0.9f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The model arrives by injection before the call: subscribe again while active.
    void SetFishingModel(FishingModel* model);
    // Subscribes (true) or unsubscribes (false) the float's events.
    void Describe(bool value);
    bool isDescribed() const { return _isDescribed; }

    // The drag effect's placement: the anchor of the fish health view; none without one.
    Transform* FishHealthPivot() const { return dragEffect ? &dragEffect->GetTransform() : nullptr; }
    GameObject* VisualObject() const { return visualObject.Get(); }
    Transform* BiteHolder() const { return biteHolder ? &biteHolder->GetTransform() : nullptr; }
    GameObject* DragEffect() const { return dragEffect.Get(); }
    GameObject* StartFishingEffect() const { return startFishingEffect.Get(); }
    const Vector3& DivePosition() const { return divePosition; }
    bool IsShown() const { return visualObject && visualObject->ActiveSelf(); }

    FIELDS(FishingFloat, visualObject, biteHolder, biteOn, biteOff, divePosition, animationTimeBite,
           animationTimeRelease, changeBiteFeedbak, startFishingEffect, dragEffect, waterLandingSound)

private:
    void ShowFloat();
    void HideFloat();
    void OnThrowLineShow(Vector3 start);
    void OnStartFishing(bool isOk);
    void OnBiting(bool isBiting);
    void OnHookResult(bool isOk);
    void OnBaitChanged();
    Routine Flight(Vector3 start, Vector3 middle, Vector3 end);
    Routine BiteMovement(Vector3 from, Vector3 to, bool dive, float length);
    Routine PullMovement();
    bool InState(FishingState state) const;

    Handle<GameObject> visualObject;
    Handle<GameObject> biteHolder;
    AnimationCurve biteOn = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve biteOff = AnimationCurve::EaseInOut(0, 0, 1, 1);
    Vector3 divePosition{0, -0.15f, 0};
    float animationTimeBite = 0.3f;
    float animationTimeRelease = 3;
    Handle<FeedbackPlayer> changeBiteFeedbak;
    Handle<GameObject> startFishingEffect;
    Handle<GameObject> dragEffect;
    AudioID waterLandingSound = AudioID::WaterSplash;

    bool _isDescribed = false;
    bool _anchored = false;  // placed at a fishing point at least once
    Vector3 _anchor{0, 0, 0};
    Subscriptions _subscriptions;
};

}  // namespace game
