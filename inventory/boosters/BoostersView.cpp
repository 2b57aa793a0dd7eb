/*
 * Pushes values into the booster button's parts and turns its two buttons' clicks into the view's
 * events. Each part is optional: a setter whose handle is empty does nothing. No booster state is
 * kept here, so callers decide what to show.
 */
#include "inventory/boosters/BoostersView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void BoostersView::Awake() {
    // Cleared first so that a repeated Awake does not make one click raise its event twice.
    _buttons.Clear();
    if (Button* button = boosterButton.Get()) _buttons.Add(button->OnClick(), [this] { BoosterClick(); });
    if (Button* add = AddButton()) _buttons.Add(add->OnClick(), [this] { AddClick(); });
}

// The button is looked up on the add object itself, so SetAddButtonActive switches both together.
Button* BoostersView::AddButton() const {
    GameObject* object = addButtonObject.Get();
    return object ? object->GetComponent<Button>() : nullptr;
}

void BoostersView::SetBoosterIcon(const std::string& sprite) {
    if (Image* icon = boosterIcon.Get()) icon->SetSpriteName(sprite);
}

void BoostersView::SetIconColor(Color color) {
    if (Image* icon = boosterIcon.Get()) icon->SetColor(color);
}

void BoostersView::SetCooldownFill(float fill) {
    if (Image* image = cooldownImage.Get()) image->SetFillAmount(fill);
}

void BoostersView::SetCountText(const std::string& text) {
    if (Text* label = countText.Get()) label->SetText(text);
}

void BoostersView::SetCountTextColor(Color color) {
    if (Text* label = countText.Get()) label->SetColor(color);
}

void BoostersView::SetIsActiveHighlight(bool value) {
    if (GameObject* object = highlight.Get()) object->SetActive(value);
}

void BoostersView::SetAddButtonActive(bool value) {
    if (GameObject* object = addButtonObject.Get()) object->SetActive(value);
}

bool BoostersView::IsAddButtonsActive() const {
    const GameObject* object = addButtonObject.Get();
    return object && object->ActiveSelf();
}

void BoostersView::SetAddButtonText(const std::string& text) {
    if (Text* label = addButtonText.Get()) label->SetText(text);
}

void BoostersView::SetFishigViewSize(bool fishing) {
    if (RectTransform* rect = rectTransform.Get()) rect->SetSizeDelta(fishing ? fishingViewSize : normalViewSize);
}

void BoostersView::PlayHilightAnimation() {
    Image* icon = boosterIcon.Get();
    if (!icon) return;
    // The two sequences have different targets, the icon and its transform, so both must be killed
    // before a restart or old and new tweens would fight.
    Tweens::Kill(icon);
    Tweens::Kill(&icon->GetTransform());
    auto scale = Tweens::Sequence();
    scale->SetTarget(&icon->GetTransform());
    scale->AppendInterval(timeDelay);
    scale->Append(Tweens::Scale(icon->GetTransform(), buttonScale1, buttonScaleTime1)->SetEase(buttonScaleEase1).Ptr());
    scale->Append(Tweens::Scale(icon->GetTransform(), buttonScale2, buttonScaleTime2)->SetEase(buttonScaleEase2).Ptr());
    // Colour runs in its own sequence alongside the scale, after the same delay. Whatever colour
    // the icon had, it finishes on normalColor.
    auto colour = Tweens::Sequence();
    colour->SetTarget(icon);
    colour->AppendInterval(timeDelay);
    colour->Append(Tweens::ColorTo(*icon, hilightColor, buttonColorTime1)->SetEase(buttonColorEase1).Ptr());
    colour->Append(Tweens::ColorTo(*icon, normalColor, buttonColorTime2)->SetEase(buttonColorEase2).Ptr());
}

}  // namespace game

REGISTER_COMPONENT(game::BoostersView)
