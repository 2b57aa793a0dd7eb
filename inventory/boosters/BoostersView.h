/*
 * Declares a view that only displays and reports. Whoever drives it pushes in icon, count, fill
 * and colours, and listens to the two click events to learn of taps. The colour getters offer a
 * normal and a zero variant, but the choice between them is left to the caller. Flash timings,
 * scales and colours are fields, so the animation can be tuned without touching its code.
 */
#pragma once
// The HUD booster button: the booster's icon, how many are owned, a cooldown fill, a
// highlight while it can be used and, on demand, an add button with the pearl price.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class BoostersView : public ViewBase {
public:
    void Awake() override;

    void SetBoosterIcon(const std::string& sprite);
    void SetIconColor(Color color);
    void SetCooldownFill(float fill);
    void SetCountText(const std::string& text);
    void SetCountTextColor(Color color);
    void SetIsActiveHighlight(bool value);
    void SetAddButtonActive(bool value);
    bool IsAddButtonsActive() const;
    void SetAddButtonText(const std::string& text);
    // The fishing size while fishing, the normal size otherwise.
    void SetFishigViewSize(bool fishing);
    void PlayHilightAnimation();
    Button* BoosterButton() const { return boosterButton.Get(); }
    Button* AddButton() const;

    // These only hand out the configured colours; nothing changes on screen until one is passed to
    // SetIconColor or SetCountTextColor.
    Color NormalIconColor() const { return normalIconColor; }
    Color ZeroIconColor() const { return zeroIconColor; }
    Color NormalTextColor() const { return normalTextColor; }
    Color ZeroTextColor() const { return zeroTextColor; }
    // Each of these returns null when its handle is empty, so check before use.
    Image* BoosterIcon() const { return boosterIcon.Get(); }
    Image* CooldownImage() const { return cooldownImage.Get(); }
    Text* CountText() const { return countText.Get(); }
    GameObject* Highlight() const { return highlight.Get(); }

    // Awake connects the buttons to these two methods; calling one directly has the same effect as
    // a tap.
    void BoosterClick() { OnBoosterClick.Invoke(); }
    void AddClick() { OnAddClick.Invoke(); }
    Event<> OnBoosterClick;
    Event<> OnAddClick;

    FIELDS(BoostersView, boosterIcon, cooldownImage, boosterButton, countText, emptyIcon, highlight, rectTransform,
           normalViewSize, fishingViewSize, addButtonObject, addButtonText, normalIconColor, zeroIconColor,
           normalTextColor, zeroTextColor, normalColor, hilightColor, timeDelay, buttonScale1, buttonScale2,
           buttonScaleTime1, buttonScaleTime2, buttonColorTime1, buttonColorTime2, buttonScaleEase1, buttonScaleEase2,
           buttonColorEase1, buttonColorEase2)

private:
    Handle<Image> boosterIcon;
    Handle<Image> cooldownImage;
    Handle<Button> boosterButton;
    Handle<Text> countText;
    std::string emptyIcon;
    Handle<GameObject> highlight;
    Handle<RectTransform> rectTransform;
    Vector2 normalViewSize{150, 150};
    Vector2 fishingViewSize{190, 190};
    Handle<GameObject> addButtonObject;
    Handle<Text> addButtonText;
    Color normalIconColor{1, 1, 1, 1};
    // Same white as the normal icon colour, but at 0.4 alpha, so the icon looks faded.
    Color zeroIconColor{1, 1, 1, 0.4f};
    Color normalTextColor{1, 1, 1, 1};
    Color zeroTextColor{1, 0.4f, 0.4f, 1};
    // The colour the flash ends on. It is separate from normalIconColor, so a change to one
    // usually calls for the same change to the other.
    Color normalColor{1, 1, 1, 1};
    Color hilightColor{1, 0.9f, 0.3f, 1};
    // Delay before both halves of the flash. With the defaults each half ends at 1 + 0.3 + 0.3 =
    // 1.6.
    float timeDelay = 1;
    float buttonScale1 = 1.5f;
    // The flash ends at this scale, so a value other than 1 leaves the icon resized.
    float buttonScale2 = 1;
    float buttonScaleTime1 = 0.3f;
    float buttonScaleTime2 = 0.3f;
    float buttonColorTime1 = 0.3f;
    float buttonColorTime2 = 0.3f;
    Ease buttonScaleEase1 = Ease::Linear;
    Ease buttonScaleEase2 = Ease::Linear;
    Ease buttonColorEase1 = Ease::Linear;
    Ease buttonColorEase2 = Ease::Linear;
    // Click subscriptions made in Awake; runtime state, so it is not in the FIELDS list.
    Subscriptions _buttons;
};

}  // namespace game
