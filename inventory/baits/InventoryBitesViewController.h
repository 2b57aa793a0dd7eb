#pragma once
// Runs the bait panel: mirrors the bait inventory into its cell views (cloning more as cells
// are bought), outlines the selected bait (or the no-bait cell), selects on a tap unless the
// tutorial's block holds, folds in and out on the baits button, shows the fill as used/total,
// sells the next cell for pearls (the store opens when they are short or the cell has no
// price; both cell and pearls are saved together) or one cell for a rewarded video, flashes
// when a bait arrives or does not fit, and marks the first bait for the tutorial.
#include "core/views/ViewControllerBase.h"
#include "inventory/baits/InventoryBitesView.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"

namespace game {

class InventoryBitesViewController : public ViewControllerBase<InventoryBitesView> {
public:
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<InventoryBitesViewModel> inventoryBitesViewModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<PurchasesModel> purchasesModel{this};
    Inject<MonetizationModel> monetizationModel{this};
    Inject<StoreViewModel> storeViewModel{this};

    int SelectedCellID() const { return inventoryBitesModel ? inventoryBitesModel->SelectedCellID() : -1; }
    void SetSelectedCellID(int id) {
        if (inventoryBitesModel) inventoryBitesModel->SetSelectedCellID(id);
    }
    // The tutorial's block: it holds while a bait is selected.
    bool BlockBaitSelection() const;

    void OnCellClick(CellView& view);
    void OnResetBiteClick();
    void OnBaitsButtonClick();
    void OnAddCellButtonClick();
    void OnAddCellVideoButtonClick();

protected:
    void Show() override;
    void Hide() override;

private:
    void UpdateCells();
    void SubscribeCell(CellView& view);
    void UpdateFillAmount();
    void HilightSelectedCell();
    void SelectCellAndUpdateView(CellView* view);
    CellView* ViewOfSelection(int id) const;
    void PlayAnimation();
    void UpdateAddCellButtons();
    void UpdateText();
    void UpdateAddButtonText();
    void OnHilight();
    void OnShowInventoryFull();
    void UpdateTutorialHilight();

    Handle<ReadyPurchaserBase> watchRewardedBaitsCellPurchase;
    Handle<CellView> oldHilightedCell;
    Subscriptions _subscriptions;
};

}  // namespace game
