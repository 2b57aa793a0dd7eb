#pragma once
// The HUD coin counter: the amount shown and a glow that pulses whenever the amount grows.
// Flying coins land on CoinTransform. The store button beside it is kept hidden.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CoinsInfoView : public ViewBase {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int DisplayedCoinsValue() const { return mDisplayedCoinsValue; }
    // Writes the amount at once; a greater amount than the one shown restarts the pulse.
    void SetDisplayedCoinsValue(int value);
    // Restarts the pulse without a new amount.
    void AnimateIncrement();
    void SetTextBluePrintsValue(const std::string& text);
    void SetStoreButtonActive(bool value);
    bool IsStoreButtonActive() const;
    Transform* CoinTransform() const { return _coinTransform.Get(); }

    void ActionAddCoins() { OnAddCoins.Invoke(); }
    Event<> OnAddCoins;

    float PulseAnimationTime() const { return mPulseAnimationTime; }
    float PulseAnimationDuration() const { return _pulseAnimationDuration; }
    Text* CoinsValue() const { return _coinsValue.Get(); }
    Image* GlowImage() const { return _glowImage.Get(); }
    Transform* IconGlowGroup() const { return _iconGlowGroup.Get(); }
    Vector3 IconGlowGroupOriginalScale() const { return mIconGlowGroupOriginalScale; }

    FIELDS(CoinsInfoView, _coinsValue, _bluePrintsValue, _pulseAnimation, _pulseAnimationDuration, _glowImage,
           _iconGlowGroup, _coinTransform, _storeButtonObject)

private:
    void ApplyPulse(float strength);

    Handle<Text> _coinsValue;
    Handle<Text> _bluePrintsValue;
    AnimationCurve _pulseAnimation = AnimationCurve::EaseInOut(0, 0, 1, 0);
    float _pulseAnimationDuration = 0.5f;
    Handle<Image> _glowImage;
    Handle<Transform> _iconGlowGroup;
    Handle<Transform> _coinTransform;
    Handle<GameObject> _storeButtonObject;

    int mDisplayedCoinsValue = 0;
    float mPulseAnimationTime = 0;
    Vector3 mIconGlowGroupOriginalScale{1, 1, 1};
    bool mOriginalScaleRead = false;
    Subscriptions _buttons;
};

}  // namespace game
