#pragma once
// The store window's feature controller: it opens and closes the window as StoreViewModel
// says, builds its data from the purchasers (the four packs' pearls and prices, the free
// video's pearls and label), buys a tapped pack and closes the window at once, and runs the
// free video's button: inactive until the trusted time is fresh, then active once the saved
// next video time is reached, counting down until then. A paid video moves the next time on
// by the video delay, saved with the video's pearls.
#include <memory>
#include <unordered_map>

#include "core/frameloop/CoroutineModel.h"
#include "core/views/ViewEnableController.h"
#include "services/localization/LocalizationModel.h"
#include "services/purchases/PurchasersStoreModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreView.h"
#include "services/store/StoreVideoModel.h"
#include "services/store/StoreViewData.h"
#include "services/store/StoreViewModel.h"

namespace game {

class StoreController : public ViewEnableController<StoreView> {
public:
    static constexpr PurchaseID WatchRewardedPurchaseID = PurchaseID::WatchRewardedStorePearlsPurchase;

    Inject<StoreViewModel> ViewModel{this};
    Inject<PurchasesModel> purchasesModel{this};
    Inject<PurchasersStoreModel> purchasersStoreModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<MonetizationModel> monetizationModel{this};
    Inject<StoreVideoModel> storeVideoModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override;
    void Disable() override;

    const std::shared_ptr<StoreViewData>& GetData() const { return _data; }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::StoreConfig; }
    bool IsCanShow() const override { return ViewModel && ViewModel->Show(); }
    std::shared_ptr<IDataViewController> Data() const override { return _data; }
    void OnShowView() override { StartVideoButton(); }
    void OnHideView() override { StopCountdown(); }

private:
    void CopyMonetizationBlock();
    void BuildData();
    void ReadPrices();
    std::string FreeLabel() const;
    void Buy(const std::shared_ptr<StoreViewData::PurchasePack>& pack);
    void BuyRewardedVideo();
    void StartVideoButton();
    void OnTimeReady();
    void StopCountdown();
    Routine VideoCountdown(std::shared_ptr<StoreViewData> data);

    std::shared_ptr<StoreViewData> _data;
    std::unordered_map<const StoreViewData::PurchasePack*, PurchaseID> _purchaseIdByPack;
    int _videoCoroutineID = -1;
    EventToken _timeReady;
    Subscriptions _subscriptions;
};

}  // namespace game
