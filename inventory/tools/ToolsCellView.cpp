/*
 * Draws one tool cell and passes its taps on as events; what they mean is left to the listener.
 * The setters write to scene-bound parts and skip one that is not bound. Only the add button's
 * label does more, fitting its font to the available width.
 */
#include "inventory/tools/ToolsCellView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ToolsCellView::Awake() {
    // A repeated Awake must not wire the buttons twice: one tap would then toggle the add button
    // on and straight off again.
    _buttons.Clear();
    if (Button* button = toolButton.Get()) _buttons.Add(button->OnClick(), [this] { ToolClick(); });
    if (GameObject* object = addButtonObject.Get())
        if (Button* add = object->GetComponent<Button>()) _buttons.Add(add->OnClick(), [this] { AddClick(); });
}

void ToolsCellView::SetIcon(const std::string& sprite) {
    if (Image* image = icon.Get()) image->SetSpriteName(sprite);
}

void ToolsCellView::SetIconColor(Color color) {
    if (Image* image = icon.Get()) image->SetColor(color);
}

void ToolsCellView::SetBroken(bool broken) {
    if (GameObject* object = brokenObject.Get()) object->SetActive(broken);
}

void ToolsCellView::SetDurabilityActive(bool active) {
    if (GameObject* object = durabilityObject.Get()) object->SetActive(active);
}

void ToolsCellView::SetAddButtonActive(bool active) {
    if (GameObject* object = addButtonObject.Get()) object->SetActive(active);
}

// Reads the state from the object itself, so a toggle always starts from what is really set; an
// unbound object counts as closed.
bool ToolsCellView::IsAddButtonsActive() const {
    const GameObject* object = addButtonObject.Get();
    return object && object->ActiveSelf();
}

void ToolsCellView::SetAddButtonText(const std::string& text) {
    Text* label = addButtonText.Get();
    if (!label) return;
    // The price label shrinks to its button's width: some languages' word for "add" is long.
    if (_addFontSize <= 0) _addFontSize = label->FontSize();
    // The full size must be back before PreferredWidth is measured, which also lets a short text
    // grow again after a long one.
    label->SetFontSize(_addFontSize);
    label->SetText(text);
    const auto* rect = dynamic_cast<const RectTransform*>(&label->GetTransform());
    const float width = rect ? rect->Size().x : 0;
    const float wanted = label->PreferredWidth();
    // At size 30, a width of 120 and a wanted 150 give 30 * 120 / 150 = 24. A width of 0, as when
    // there is no RectTransform, leaves the full size.
    if (width > 0 && wanted > width) label->SetFontSize(_addFontSize * width / wanted);
}

void ToolsCellView::SetCountText(const std::string& text) {
    if (Text* label = countText.Get()) label->SetText(text);
}

void ToolsCellView::SetCountTextColor(Color color) {
    if (Text* label = countText.Get()) label->SetColor(color);
}

void ToolsCellView::SetDurabilityfill(float fill) {
    if (Image* image = repairFillImage.Get()) image->SetFillAmount(fill);
}

}  // namespace game

REGISTER_COMPONENT(game::ToolsCellView)
