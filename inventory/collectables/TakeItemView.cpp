/*
 * Fills the take prompt and passes a press on to the item. Show subscribes to the button press and
 * to language changes, and PresentTexts rebuilds both labels from the current data each time. A
 * press reads the data afresh, so it acts on the item offered at that moment.
 */
#include "inventory/collectables/TakeItemView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "inventory/collectables/CollectableItemView.h"

namespace game {
namespace {

// Sets a label's text at its base size, then shrinks it until it fits its box's width.
void SetFitted(engine::Text* label, float& baseSize, const std::string& text) {
    if (!label) return;
    // Zero means not read yet. The size is captured once and restored before each measurement,
    // otherwise one shrink would build on the last.
    if (baseSize <= 0) baseSize = label->FontSize();
    label->SetFontSize(baseSize);
    label->SetText(text);
    const auto* rect = dynamic_cast<const RectTransform*>(&label->GetTransform());
    const float width = rect ? rect->Size().x : 0;
    const float wanted = label->PreferredWidth();
    // A base size of 20 in a box 100 wide, with text wanting 125, becomes 16.
    if (width > 0 && wanted > width) label->SetFontSize(baseSize * width / wanted);
}

}  // namespace

void TakeItemView::SetTexts(const std::string& take, const std::string& itemName) {
    SetFitted(takeLabel.Get(), _takeFontSize, take);
    SetFitted(itemLabel.Get(), _itemFontSize, itemName);
}

void TakeItemViewController::Show() {
    // Showing again must not leave two handlers on one press.
    _subscriptions.Clear();
    TakeItemView* view = View();
    if (!view) return;
    _subscriptions.Add(view->OnPointerDown_, [this] { OnPointerDownHandler(); });
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, [this] { PresentTexts(); });
    PresentTexts();
}

void TakeItemViewController::PresentTexts() {
    TakeItemView* view = View();
    if (!view) return;
    const std::string take = localizationModel ? localizationModel->GetString(LocalizationKeyID::take) : std::string("take");
    const TakeItemData* data = Data();
    view->SetTexts(take, data && data->item ? data->item->Name() : std::string());
}

void TakeItemViewController::OnPointerDownHandler() {
    const TakeItemData* data = Data();
    if (!data) return;
    CollectableItemView::Take(data->mapView.Get(), data->item.get());
}

REGISTER_COMPONENT(game::TakeItemView)
REGISTER_COMPONENT(game::TakeItemViewController)

}  // namespace game
