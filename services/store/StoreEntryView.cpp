/*
 * Passes the buy button's press on as OnBuyClick and writes what it is given into the entry's
 * parts. Each part is resolved from its handle at use, and one that resolves to null is skipped.
 */
#include "services/store/StoreEntryView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void StoreEntryView::OnEnable() {
    // Cleared before adding, so enabling twice still leaves one listener.
    _buttons.Clear();
    if (Button* button = buyButton.Get()) _buttons.Add(button->OnClick(), [this] { OnBuyClick.Invoke(); });
}

void StoreEntryView::OnDisable() { _buttons.Clear(); }

void StoreEntryView::SetRewardField(const std::string& text) {
    if (Text* field = rewardField.Get()) field->SetText(text);
}

void StoreEntryView::SetPriceField(const std::string& text) {
    if (Text* field = priceField.Get()) field->SetText(text);
}

void StoreEntryView::SetNoConnectionIconActive(bool value) {
    if (GameObject* mark = noConnectionIcon.Get()) mark->SetActive(value);
}

}  // namespace game

REGISTER_COMPONENT(game::StoreEntryView)
