#pragma once
// Keeps the coin counter on the coins owned, and its store button hidden.
#include "core/views/ViewControllerBase.h"
#include "inventory/counters/CoinsInfoView.h"
#include "inventory/currency/CoinsModel.h"
#include "services/store/StoreViewModel.h"

namespace game {

class CoinsInfoViewController : public ViewControllerBase<CoinsInfoView> {
public:
    Inject<CoinsModel> coinsModel{this};
    Inject<StoreViewModel> storeViewModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void UpdateCoins();
    void UpdateStoreButton();
    Subscriptions _subscriptions;
};

}  // namespace game
