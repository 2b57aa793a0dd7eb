#pragma once
// The hooked fish's health over the spot where it drags the line: a bar, the number, and a
// short-lived "-N" for every hit, one label for the rod's hits and one for a booster's, so
// both can show at once. It only shows what its controller sets.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "inventory/data/FishingEnums.h"

namespace game {

class FishHealthView : public ViewBase {
public:
    // How long a damage label stays up, seconds of game time.
    static constexpr float DamageShowTime = 0.5f;

    void OnEnable() override;

    void SetHealthSlider(float value);
    void SetHeathText(const std::string& text);
    // The view's anchored position on its canvas.
    void SetScreenPosition(float x, float y);
    // The booster's label for a booster hit, else the rod's.
    Text* GetDamageText(DamageType type) const;
    // "-N" on the type's label, hidden again DamageShowTime later. A later hit on the same
    // label writes it again and starts its own timer; the earlier timer still hides it.
    void ShowDamage(int damage, DamageType type);

    const Slider* HealthSlider() const { return _healthSlider.Get(); }
    const Text* HeathText() const { return _heathText.Get(); }
    RectTransform* Rect() const { return rectTransform.Get(); }

    FIELDS(FishHealthView, _healthSlider, _heathText, _damageText, _boosterDamageText, rectTransform)

private:
    static Routine HideLater(Handle<Text> label, float seconds);

    Handle<Slider> _healthSlider;
    Handle<Text> _heathText;
    Handle<Text> _damageText;
    Handle<Text> _boosterDamageText;
    Handle<RectTransform> rectTransform;
};

}  // namespace game
