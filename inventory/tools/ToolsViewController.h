#pragma once
// Runs the tools panel. Each showing lists the tools inventory's cells that hold a tool other
// than the default hook, in cell order, one per cell view; counts, durability and the broken
// state follow every change of the tools, the list itself only the next showing. A tap on a
// tool toggles its add button; the add button buys one more for pearls (the store opens when
// they are short; nothing is charged when the tool finds no room). The offer of a missing
// tool shows the add button of that tool's cell only, unless monetization is blocked.
#include <vector>

#include "core/views/ViewControllerBase.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/tools/ToolsView.h"
#include "inventory/tools/ToolsViewModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"

namespace game {

class ToolsViewController : public ViewControllerBase<ToolsView> {
public:
    Inject<InventoryToolsModel> inventoryToolsModel{this};
    Inject<ToolsViewModel> toolsViewModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<StoreViewModel> storeViewModel{this};
    Inject<MonetizationModel> monetizationModel{this};

    void OnAddClick(const InventoryItemPtr& item);
    void OnToolClick(ToolsCellView* cell);
    void OnShowUlockTool(bool show);
    void UpdateAllCellViews();

    // The indices of the tool cells listed at the last showing: cells are looked up again on
    // every refresh, since a load may replace them.
    const std::vector<int>& CellModels() const { return cellModels; }

protected:
    void Show() override;
    void Hide() override;

private:
    void Reset();
    void Unsubscribe();
    void UpdateCellView(ToolsCellView& view);
    void UpdateButtonsText();
    std::vector<ToolsCellView*> ShownCellViews() const;

    std::vector<int> cellModels;
    Subscriptions _subscriptions;
    Subscriptions _language;
};

}  // namespace game
