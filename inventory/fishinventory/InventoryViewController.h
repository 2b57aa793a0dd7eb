#pragma once
// The fish window's controller. It fills one cell view per fish cell (cloning the first cell
// view when the inventory outgrows the window), prices each fish while trading, sells at the
// sell-all button (one unit per cell per press, each fish credited and announced, one coin
// flight with the total), and buys cells for pearls or a rewarded video.
//
// A sale and a cell bought for pearls commit every record they change together (the coins or
// pearls and the fish inventory), so a crash can neither bring a sold fish back nor lose a
// paid-for cell.
#include "core/views/ViewControllerBase.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/fishinventory/InventoryView.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/trade/AnimatedCoinsModel.h"
#include "inventory/trade/TradeModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"

namespace game {

class ItemDbModel;
class StorageModel;

class InventoryViewController : public ViewControllerBase<InventoryView> {
public:
    Inject<InventoryViewModel> inventoryViewModel{this};
    Inject<InventoryModel> inventoryModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<TradeModel> tradeModel{this};
    Inject<AnimatedCoinsModel> animatedCoinsModel{this};
    Inject<PurchasesModel> purchasesModel{this};
    Inject<MonetizationModel> monetizationModel{this};
    Inject<StoreViewModel> storeViewModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<StorageModel> storageModel{this};

    // Sells one unit from the cell view's cell (its Id) and flies its coins from there.
    void OnCellSwipe(CellView& cellView);
    // Sells one unit from the cell: true with the coins it brought, else false and 0.
    bool TrySellFishInCell(int cellIndex, int& reward);

    void OnSellAll();
    void OnAddCellButton();
    void OnAddCellVideoButton();

    void UpdateInventoryView();
    void UpdateText();
    void UpdateAddButtonText();
    void UpdateAddCellButtons();
    void UpdateSellButton();
    void UpdateSellButtonTutorialHilight();
    void StateAnimation();

protected:
    void Show() override;
    void Hide() override;

private:
    const ItemDbModel* ItemDb() const;
    std::string Text(LocalizationKeyID key) const;
    // The centre of the element on the screen, in pixels.
    static Vector2 ScreenPositionOf(Component& element);

    Handle<ReadyPurchaserBase> watchRewardedFishCellPurchase;
    Subscriptions _subscriptions;
};

}  // namespace game
