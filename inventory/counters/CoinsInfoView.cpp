/*
 * Shows the coin amount and pulses the icon when it grows. A rise only sets a timer; Update counts
 * it down, turns it into progress along a curve and hands the strength to ApplyPulse for glow and
 * scale. The store button is wired in Awake and released in OnDestroy.
 */
#include "inventory/counters/CoinsInfoView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace game {

void CoinsInfoView::Awake() {
    _buttons.Clear();
    if (GameObject* store = _storeButtonObject.Get())
        if (Button* button = store->GetComponent<Button>()) _buttons.Add(button->OnClick(), [this] { ActionAddCoins(); });
}

void CoinsInfoView::Start() {
    // Pulses scale from this stored value rather than the current one, so repeated pulses cannot
    // build up.
    if (Transform* group = _iconGlowGroup.Get()) mIconGlowGroupOriginalScale = group->LocalScale();
    mOriginalScaleRead = true;
}

void CoinsInfoView::OnDestroy() { _buttons.Clear(); }

void CoinsInfoView::SetDisplayedCoinsValue(int value) {
    const bool grew = value > mDisplayedCoinsValue;
    mDisplayedCoinsValue = value;
    if (Text* text = _coinsValue.Get()) text->SetText(std::to_string(value));
    // A drop or an equal value changes the text without a pulse.
    if (grew) AnimateIncrement();
}

void CoinsInfoView::AnimateIncrement() { mPulseAnimationTime = _pulseAnimationDuration; }

void CoinsInfoView::Update() {
    if (!(mPulseAnimationTime > 0)) return;
    // The scale is read once the view starts; a pulse asked for before that waits for it.
    if (!mOriginalScaleRead) return;
    mPulseAnimationTime -= Time::SmoothDeltaTime();
    const float duration = _pulseAnimationDuration;
    // With a duration of 0.5 and 0.2 left, progress is 0.6. The last step may take the timer below
    // zero; the clamp then gives 1, so the curve's end is applied.
    const float progress = duration > 0 ? std::clamp((duration - mPulseAnimationTime) / duration, 0.0f, 1.0f) : 1.0f;
    ApplyPulse(_pulseAnimation.Evaluate(progress));
}

void CoinsInfoView::ApplyPulse(float strength) {
    if (Image* glow = _glowImage.Get()) glow->SetAlpha(strength);
    // Strength 1 gives 1.2 times the original scale, 0 the original itself.
    if (Transform* group = _iconGlowGroup.Get())
        group->SetLocalScale(mIconGlowGroupOriginalScale + mIconGlowGroupOriginalScale * strength * 0.2f);
}

void CoinsInfoView::SetTextBluePrintsValue(const std::string& text) {
    if (Text* label = _bluePrintsValue.Get()) label->SetText(text);
}

void CoinsInfoView::SetStoreButtonActive(bool value) {
    if (GameObject* store = _storeButtonObject.Get()) store->SetActive(value);
}

bool CoinsInfoView::IsStoreButtonActive() const {
    const GameObject* store = _storeButtonObject.Get();
    return store && store->ActiveSelf();
}

}  // namespace game

REGISTER_COMPONENT(game::CoinsInfoView)
