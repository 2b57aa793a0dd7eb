#pragma once
// Purchasers paid for by watching an advert. A rewarded one can purchase while a rewarded
// video is ready and says so (OnReady) when one becomes ready; an interstitial one likewise
// with an interstitial. Their listening runs while the component is enabled.
#include "services/adverts/AdvertisementsModel.h"
#include "core/storage/DataBase.h"
#include "services/purchases/PurchaserBase.h"

namespace game {

using WatchPurchaseBase = ReadyPurchaserBase;

class WatchRewardedPurchaseBase : public WatchPurchaseBase {
public:
    bool IsCanPurchase() const override;
    void OnEnable() override;
    void OnDisable() override { _listening.Clear(); }

protected:
    AdvertisementsModel* Adverts() const;

private:
    mutable Handle<AdvertisementsModel> _adverts;
    Subscriptions _listening;
};

// Shows an interstitial when one is ready: Successfully means the facade was asked to show
// (it still holds it back after a real-money purchase or while monetization is blocked).
class WatchVideoPurchase : public WatchPurchaseBase {
public:
    bool IsCanPurchase() const override;
    void Purchase(PurchaseCallback callback) override;
    void OnEnable() override;
    void OnDisable() override { _listening.Clear(); }

protected:
    AdvertisementsModel* Adverts() const;

private:
    mutable Handle<AdvertisementsModel> _adverts;
    Subscriptions _listening;
};

// An interstitial after every showEveryTimes-th failed catch, when one is ready at that
// moment (a count reached with none ready is skipped). The count is saved.
//
// Scene data: { "type": "WatchVideoFishFailPurchase", "showEveryTimes": 3, "_data": { "_uuid": "..." } }
class WatchVideoFishFailPurchase : public WatchVideoPurchase {
public:
    struct Data : DataBase {
        int triesCount = 0;
        RECORD_FIELDS(Data, triesCount)
    };

    PurchaseID Id() const override { return PurchaseID::WatchVideoFishFailPurchase; }
    void OnEnable() override;
    void Purchase(PurchaseCallback callback) override;

    int TriesCount() const { return _data.triesCount; }
    void SetTriesCount(int value) {
        _data.triesCount = value;
        _data.ChangeData();
    }

    int showEveryTimes = 3;
    FIELDS(WatchVideoFishFailPurchase, showEveryTimes, _data)
    void ValidateFields(ReadContext& context) const;

private:
    Data _data;
    bool _loaded = false;
};

}  // namespace game
