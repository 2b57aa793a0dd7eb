#pragma once
// Keeps the pearl counter on the pearls owned: the count, a bounce on every gain, and the
// add button, shown while the store may open, which opens it.
#include "core/views/ViewControllerBase.h"
#include "inventory/counters/PearlsView.h"
#include "inventory/currency/PearlsModel.h"
#include "services/store/StoreViewModel.h"

namespace game {

class PearlsViewController : public ViewControllerBase<PearlsView> {
public:
    Inject<PearlsModel> pearlsModel{this};
    Inject<StoreViewModel> storeViewModel{this};

    // The add button's press: nothing while the store is blocked, else a click and the store.
    void OnAddClick();

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void UpdatePearls();
    void UpdateAddButton();
    Subscriptions _subscriptions;
};

}  // namespace game
