#pragma once
// The store's free pearls: a rewarded video that, watched to its end, adds pearlsReward as a
// rewarded video's pearls and answers Successfully, all saved together with what the caller
// changes in its answer (the store's next video time); a video closed early answers Failure.
//
// Scene data: { "type": "WatchRewardedStorePearlsPurchase", "pearlsReward": 2 }
#include "services/adverts/WatchPurchases.h"
#include "services/purchases/IPurchaser.h"

namespace game {

class WatchRewardedStorePearlsPurchase : public WatchRewardedPurchaseBase, public IPurchaseHardCurrencyReward {
public:
    PurchaseID Id() const override { return PurchaseID::WatchRewardedStorePearlsPurchase; }
    void Purchase(PurchaseCallback callback) override;
    int PearlsReward() const { return pearlsReward; }
    int HardCurrencyReward() const override { return pearlsReward; }

    int pearlsReward = 2;
    FIELDS(WatchRewardedStorePearlsPurchase, pearlsReward)
    void ValidateFields(ReadContext& context) const;
};

}  // namespace game
