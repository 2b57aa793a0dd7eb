#pragma once
// A window that mirrors one inventory model into its list of cell views, cell i in view i:
// an occupied cell shows its icon, its count from 2 up and its price (the fish reward) on a
// shown badge; an empty one shows nothing and hides the badge. It fills the views again at
// every change of the model's container while shown. Cell views are never added or hidden
// here: a view with fewer cell views than the model has cells is refused with an error.
//
// V offers `std::vector<CellView*> CellViews() const`; M is an inventory model.
#include <string>
#include <vector>

#include "core/helpers/Format.h"
#include "core/helpers/Logger.h"
#include "core/injection/Inject.h"
#include "core/views/ViewControllerBase.h"
#include "inventory/cellviews/CellView.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModelBase.h"

namespace game {

template <class V, class M>
class InventoryBaseViewController : public ViewControllerBase<V> {
public:
    Inject<M> InventoryModelBase{this};

    void OnInventoryChanged() { ShowInventory(); }

protected:
    void Show() override {
        _subscriptions.Clear();
        if (M* model = InventoryModelBase.Get())
            _subscriptions.Add(model->ItemsContainer().OnChanged, [this] { OnInventoryChanged(); });
        ShowInventory();
    }
    void Hide() override {
        Logger::Log(std::string("Hide InventoryView"));
        _subscriptions.Clear();
    }

    virtual void ShowInventory() {
        Logger::Log(std::string("Show InventoryView"));
        V* view = this->View();
        M* model = InventoryModelBase.Get();
        if (!view || !model) return;
        const std::vector<CellView*> cellViews = view->CellViews();
        const auto& cells = model->ItemsContainer().Cells();
        if (cellViews.size() < cells.size()) {
            Logger::Error(Format("not expected beheaviour. Expected minimum {0} cells in this view", cells.size()));
            return;
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const CellModel& cell = *cells[i];
            CellView* cellView = cellViews[i];
            Logger::Log(cell.HasItem(), "has item: " + std::to_string(i));
            if (!cellView) continue;
            if (cell.HasItem()) {
                const InventoryItemPtr& item = cell.Item();
                cellView->SetCount(item->Count() < 2 ? std::string() : std::to_string(item->Count()));
                cellView->SetIcon(item->itemData()->Icon());
                cellView->ActivatePrice(true);
                cellView->SetPrice(std::to_string(FishSavableData::RewardOf(*item)));
            } else {
                cellView->SetName({});
                cellView->SetCount({});
                cellView->SetPrice({});
                cellView->SetEmptyIcon();
                cellView->ActivatePrice(false);
            }
        }
    }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
