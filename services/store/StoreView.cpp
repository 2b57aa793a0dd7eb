/*
 * Passes the close press on as OnCloseClick and applies the video button and timer states it is
 * given, deciding nothing itself. A control whose handle resolves to null is skipped.
 */
#include "services/store/StoreView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void StoreView::OnEnable() {
    _buttons.Clear();
    if (Button* button = closeButton.Get()) _buttons.Add(button->OnClick(), [this] { OnCloseClick.Invoke(); });
}

void StoreView::OnDisable() { _buttons.Clear(); }

// Counts from 1 like StoreViewData::Pack, but an index outside 1 to 4 gives null here, where Pack
// falls back to the fourth.
StoreEntryView* StoreView::HardCurrencyView(int index) const {
    switch (index) {
        case 1: return hardCurrencyView_01.Get();
        case 2: return hardCurrencyView_02.Get();
        case 3: return hardCurrencyView_03.Get();
        case 4: return hardCurrencyView_04.Get();
        default: return nullptr;
    }
}

void StoreView::SetViewButtonActive(bool value) {
    CanvasGroup* group = videoButtonGroup.Get();
    if (!group) return;
    // This is what stops the presses; the alpha only shows it.
    group->SetInteractable(value);
    group->SetAlpha(value ? 1.0f : InactiveVideoAlpha);
}

void StoreView::SetVideoTimerActive(bool value) {
    if (Text* text = videoTimerText.Get()) text->GetGameObject().SetActive(value);
}

void StoreView::SetVideoTimerText(const std::string& text) {
    if (Text* field = videoTimerText.Get()) field->SetText(text);
}

}  // namespace game

REGISTER_COMPONENT(game::StoreView)
