#pragma once
// The give-away button's controller: each press sells one unit of the first fish carried for
// its price (reason SellFish), asks for the coins' drop at the camp fire (which makes nothing),
// flies the coins and announces the sale after the fish has left. The fish and the coins are
// committed together.
#include "core/injection/FindModel.h"
#include "core/views/ViewControllerBase.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/trade/AnimatedCoinsModel.h"
#include "inventory/trade/GiveAwayFishView.h"
#include "inventory/trade/TradeModel.h"
#include "inventory/trade/__CampFireObjectView.h"

namespace game {

class CollectableObjectsModel;
class StorageModel;

class GiveAwayFishViewController : public ViewControllerBase<GiveAwayFishView> {
public:
    Inject<InventoryModel> inventoryModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<CollectableObjectsModel> collectableObjectsModel{this};
    Inject<TradeModel> tradeModel{this};
    Inject<AnimatedCoinsModel> animatedCoinsModel{this};
    Inject<StorageModel> storageModel{this};

    void OnPointerDown();

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    // The trader's camp fire in the world (a scene of the world may hold none).
    __CampFireObjectView* CampFire() const { return FindModel(_campFireObjectView); }
    mutable Handle<__CampFireObjectView> _campFireObjectView;
    Subscriptions _subscriptions;
};

}  // namespace game
