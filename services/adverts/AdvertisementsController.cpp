/*
 * Installs the hooks of AdvertisementsModel, so that calls made on it are passed on to one of two
 * advert models. Video queries and shows try primaryAdsModel first and turn to engineAdsModel when
 * it is missing or not ready, while banners go to primaryAdsModel alone. Ready events travel the
 * other way and are raised again on AdvertisementsModel. The hooks capture this controller, so
 * Disable clears them as well as the subscriptions.
 */
#include "services/adverts/AdvertisementsController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

// Either reason is enough alone, and a missing model counts as no reason.
bool AdvertisementsController::Suppressed() const {
    return (purchasersStoreModel && purchasersStoreModel->AnyPurchaseComplited()) ||
           (monetizationModel && monetizationModel->IsBlocked());
}

void AdvertisementsController::Enable() {
    _subscriptions.Clear();
    AdvertisementsModel* ads = advertisementsModel.Get();
    if (!ads) return;
    // Readiness does not consult Suppressed: the answer can be true while OnShowVideo still shows
    // nothing.
    ads->OnIsReadyVideo = [this] {
        if (primaryAdsModel && primaryAdsModel->IsReadyVideo()) return true;
        return engineAdsModel && engineAdsModel->IsReadyVideo();
    };
    ads->OnIsReadyRewardedVideo = [this] {
        if (primaryAdsModel && primaryAdsModel->IsReadyRewardedVideo()) return true;
        return engineAdsModel && engineAdsModel->IsReadyRewardedVideo();
    };
    ads->OnShowVideo = [this] {
        if (Suppressed()) return;
        // Asked anew at the moment of showing, so the choice does not rest on an earlier readiness
        // answer.
        if (primaryAdsModel && primaryAdsModel->IsReadyVideo())
            primaryAdsModel->ShowVideo();
        else if (engineAdsModel && engineAdsModel->IsReadyVideo())
            engineAdsModel->ShowVideo();
    };
    ads->OnShowRewardedVideo = [this](RewardedResultCallback callback) {
        // Every caller asks readiness first: with none ready the callback is not called.
        if (primaryAdsModel && primaryAdsModel->IsReadyRewardedVideo())
            primaryAdsModel->ShowRewardedVideo(std::move(callback));
        else if (engineAdsModel && engineAdsModel->IsReadyRewardedVideo())
            engineAdsModel->ShowRewardedVideo(std::move(callback));
    };
    ads->OnShowBanner = [this](AdPosition position) {
        if (!Suppressed() && primaryAdsModel) primaryAdsModel->ShowBanner(position);
    };
    // Hiding skips the Suppressed check, so a banner already up can still be taken down after a
    // purchase.
    ads->OnHideBanner = [this] {
        if (primaryAdsModel) primaryAdsModel->HideBanner();
    };
    // The handle is resolved at each event, so the event is dropped if the model is gone by then.
    Handle<AdvertisementsModel> facade(ads);
    auto readyVideo = [facade] {
        if (AdvertisementsModel* model = facade.Get()) model->ReadyVideo();
    };
    auto readyRewarded = [facade] {
        if (AdvertisementsModel* model = facade.Get()) model->ReadyRewardedVideo();
    };
    if (primaryAdsModel) {
        _subscriptions.Add(primaryAdsModel->OnReadyVideo, readyVideo);
        _subscriptions.Add(primaryAdsModel->OnReadyRewardedVideo, readyRewarded);
    }
    if (engineAdsModel) {
        _subscriptions.Add(engineAdsModel->OnReadyVideo, readyVideo);
        _subscriptions.Add(engineAdsModel->OnReadyRewardedVideo, readyRewarded);
    }
}

void AdvertisementsController::Disable() {
    _subscriptions.Clear();
    if (AdvertisementsModel* ads = advertisementsModel.Get()) ads->ClearHooks();
}

REGISTER_CONTROLLER(ControllerID::AdvertisementsController, AdvertisementsController)

}  // namespace game
