/*
 * Writes the bar, the number and the damage labels, skipping a widget whose handle is empty. A hit
 * shows its label and starts a routine that hides it; enabling the view hides both labels, so none
 * is left over from an earlier showing.
 */
#include "fishing/health/FishHealthView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {

void SetShown(Text* label, bool shown) {
    if (label) label->GetGameObject().SetActive(shown);
}

}  // namespace

void FishHealthView::OnEnable() {
    SetShown(_damageText.Get(), false);
    SetShown(_boosterDamageText.Get(), false);
}

void FishHealthView::SetHealthSlider(float value) {
    if (Slider* slider = _healthSlider.Get()) slider->SetValueWithoutNotify(value);
}

void FishHealthView::SetHeathText(const std::string& text) {
    if (Text* label = _heathText.Get()) label->SetText(text);
}

void FishHealthView::SetScreenPosition(float x, float y) {
    if (RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(Vector2(x, y));
}

Text* FishHealthView::GetDamageText(DamageType type) const {
    return type == DamageType::Booster ? _boosterDamageText.Get() : _damageText.Get();
}

void FishHealthView::ShowDamage(int damage, DamageType type) {
    Text* label = GetDamageText(type);
    if (!label) return;
    label->SetText("-" + std::to_string(damage));
    SetShown(label, true);
    // An inactive view starts no timer, so the label stays switched on until the next OnEnable
    // hides it.
    if (IsActiveAndEnabled()) StartRoutine(HideLater(Handle<Text>(label), DamageShowTime));
}

// Takes a handle and resolves it only after the wait, so SetShown's null test covers a label that
// is gone by then.
Routine FishHealthView::HideLater(Handle<Text> label, float seconds) {
    co_await Wait::Seconds(seconds);
    SetShown(label.Get(), false);
}

}  // namespace game

REGISTER_COMPONENT(game::FishHealthView)
