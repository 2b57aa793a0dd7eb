/*
 * Decides whether an advert can pay for a purchase and shows interstitials through the advert
 * facade. Each enable subscribes anew to the facade's ready event and passes it on as OnReady.
 * Purchase answers its callback before it returns, without waiting for the advert to close.
 */
#include "services/adverts/WatchPurchases.h"

#include <limits>

#include "core/injection/FindModel.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

AdvertisementsModel* WatchRewardedPurchaseBase::Adverts() const { return FindModel(_adverts); }

bool WatchRewardedPurchaseBase::IsCanPurchase() const {
    const AdvertisementsModel* ads = Adverts();
    return ads && ads->IsReadyRewardedVideo();
}

void WatchRewardedPurchaseBase::OnEnable() {
    // Clearing first keeps a repeated enable from passing on each ready event twice.
    _listening.Clear();
    if (AdvertisementsModel* ads = Adverts()) _listening.Add(ads->OnReadyRewardedVideo, [this] { OnReady.Invoke(); });
}

AdvertisementsModel* WatchVideoPurchase::Adverts() const { return FindModel(_adverts); }

bool WatchVideoPurchase::IsCanPurchase() const {
    const AdvertisementsModel* ads = Adverts();
    return ads && ads->IsReadyVideo();
}

void WatchVideoPurchase::OnEnable() {
    _listening.Clear();
    if (AdvertisementsModel* ads = Adverts()) _listening.Add(ads->OnReadyVideo, [this] { OnReady.Invoke(); });
}

void WatchVideoPurchase::Purchase(PurchaseCallback callback) {
    if (!IsCanPurchase()) {
        if (callback) callback(PurchaseResult::Failure);
        return;
    }
    Adverts()->ShowVideo();
    if (callback) callback(PurchaseResult::Successfully);
}

void WatchVideoFishFailPurchase::ValidateFields(ReadContext& context) const {
    if (showEveryTimes < 1) context.Fail("showEveryTimes: at least 1 (an interstitial after every n-th failed catch)");
}

void WatchVideoFishFailPurchase::OnEnable() {
    WatchVideoPurchase::OnEnable();
    // The record goes to storage once per component, not on every enable.
    if (_loaded) return;
    _loaded = true;
    if (StorageModel* storage = FindModel<StorageModel>()) storage->TryProcessing(_data);
}

void WatchVideoFishFailPurchase::Purchase(PurchaseCallback callback) {
    // The count only grows; past the largest int it stays at a multiple's distance.
    SetTriesCount(TriesCount() < std::numeric_limits<int>::max() ? TriesCount() + 1 : 1);
    // Keeps the remainder below from dividing by zero when the field was set without validation.
    const int every = showEveryTimes < 1 ? 1 : showEveryTimes;
    // With every at 3, counts 3, 6 and 9 show; if none is ready at 3, the next chance is 6, as the
    // count has already moved on.
    if (IsCanPurchase() && TriesCount() % every == 0) {
        Adverts()->ShowVideo();
        if (callback) callback(PurchaseResult::Successfully);
        return;
    }
    if (callback) callback(PurchaseResult::Failure);
}

}  // namespace game

REGISTER_COMPONENT(game::WatchVideoFishFailPurchase)
