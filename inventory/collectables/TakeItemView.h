#pragma once
// The take-item prompt: a button on the screen while the player looks at a bait lying within
// reach. Pressing it takes the bait into the bait inventory.
#include <memory>

#include "core/views/ViewBase.h"
#include "core/views/ViewControllerBase.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "inventory/data/BaitItemData.h"
#include "services/localization/LocalizationModel.h"

namespace game {

// What the prompt offers: the bait's definition and the world object that shows it.
struct TakeItemData : IDataViewController {
    TakeItemData(std::shared_ptr<const BaitItemData> item, Handle<GameObject> mapView)
        : item(std::move(item)), mapView(std::move(mapView)) {}
    std::shared_ptr<const BaitItemData> item;
    Handle<GameObject> mapView;
};

class TakeItemView : public ViewBase, public IPointerDownHandler {
public:
    Event<> OnPointerDown_;
    void OnPointerDown(PointerEventData& /*eventData*/) override { OnPointerDown_.Invoke(); }

    // The button's word and the bait's name, each shrunk to fit its box.
    void SetTexts(const std::string& take, const std::string& itemName);
    engine::Text* TakeLabel() const { return takeLabel.Get(); }
    engine::Text* ItemLabel() const { return itemLabel.Get(); }

    FIELDS(TakeItemView, takeLabel, itemLabel)

private:
    Handle<engine::Text> takeLabel;
    Handle<engine::Text> itemLabel;
    float _takeFontSize = 0;
    float _itemFontSize = 0;
};

class TakeItemViewController : public ViewControllerBase<TakeItemView, TakeItemData> {
public:
    Inject<LocalizationModel> localizationModel{this};

    // Takes the offered bait: see CollectableItemView::Take.
    void OnPointerDownHandler();

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void PresentTexts();
    Subscriptions _subscriptions;
};

}  // namespace game
