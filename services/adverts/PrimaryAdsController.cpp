/*
 * Keeps ads coming in a loop of request, report and new request. SDK callbacks only post small
 * state changes to _reports; FrameStep drains that queue, then turns the flags into model events
 * and the rewarded result into one callback. The model's hooks call in from the game's side.
 * Nothing posted takes effect without FrameStep, so progress depends on gameUpdateModel.
 */
#include "services/adverts/PrimaryAdsController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/ads/AdsScriptFile.h"
#include "engine/ads/AdvertPanel.h"
#include "engine/app/Application.h"

namespace game {

namespace {
// A report from the SDK's thread, run on the main thread at the next frame step.
template <class F>
auto Posted(const std::shared_ptr<NotificationQueue>& queue, F apply) {
    // The lambda accepts whatever arguments an SDK event passes and drops them. It holds the queue
    // by shared pointer, so a report that comes after the controller is gone still has a queue to
    // post to, and nothing drains it then.
    return [queue, apply](auto&&...) { queue->Post(apply); };
}
}  // namespace

void PrimaryAdsController::Enable() {
    PrimaryAdsModel* model = primaryAdsModel.Get();
    if (!model) return;
    model->OnIsReadyVideo = [this] { return IsReadyVideo(); };
    model->OnIsReadyRewardedVideo = [this] { return IsReadyRewardedVideo(); };
    model->OnShowVideo = [this] { ShowVideo(); };
    model->OnShowRewardedVideo = [this](RewardedResultCallback callback) { ShowRewardedVideo(std::move(callback)); };
    model->OnShowBanner = [this](AdPosition position) { ShowBanner(position); };
    model->OnHideBanner = [this] { HideBanner(); };
    // Cleared first so that a second Enable does not run FrameStep twice a frame.
    _subscriptions.Clear();
    if (gameUpdateModel) _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { FrameStep(); });
    mobileads::MobileAds& sdk = mobileads::MobileAds::Instance();
    sdk.SetLogFolder(Application::PersistentDataPath());
    if (const auto file = AdsScriptFile::Read(Application::PersistentDataPath())) {
        // Set before the panel and the first requests, because the panel takes its reward seconds
        // from the script. One fill value decides both kinds of load.
        mobileads::Script script = sdk.GetScript();
        script.interstitialLoads = script.rewardedLoads = file->fill;
        script.rewardSeconds = file->rewardSeconds;
        sdk.SetScript(script);
    }
    if (!sdk.Panel()) sdk.SetPanel(std::make_shared<AdvertPanel>(sdk.GetScript().rewardSeconds));
    sdk.Initialize([] {});
    RequestInterstitial();
    RequestRewarded();
}

void PrimaryAdsController::Disable() {
    // With FrameStep unsubscribed, later reports wait in the queue until the next Enable.
    _subscriptions.Clear();
    if (PrimaryAdsModel* model = primaryAdsModel.Get()) model->ClearHooks();
}

void PrimaryAdsController::RequestInterstitial() {
    if (_interstitial) _interstitial->Destroy();
    PrimaryAdsModel* model = primaryAdsModel.Get();
    _interstitial = std::make_unique<mobileads::InterstitialAd>(model ? model->PrimaryAdsInterstitialId() : std::string());
    _interstitial->OnAdLoaded = Posted(_reports, [this] {
        _onVideoReady = true;
        _videoFailed = false;
    });
    _interstitial->OnAdFailedToLoad = Posted(_reports, [this] { _videoFailed = true; });
    // Posted, so the new request does not destroy this ad from inside its own close report.
    _interstitial->OnAdClosed = Posted(_reports, [this] { RequestInterstitial(); });
    _interstitial->LoadAd({});
}

void PrimaryAdsController::RequestRewarded() {
    PrimaryAdsModel* model = primaryAdsModel.Get();
    // With four kept already, the fifth is appended and the first erased, leaving four.
    if (_rewardedAd) _previousRewarded.push_back(std::move(_rewardedAd));
    // The earlier ones are left alone, as the network wants; past a few the oldest is let go.
    if (_previousRewarded.size() > 4) _previousRewarded.erase(_previousRewarded.begin());
    _rewardedAd = std::make_unique<mobileads::RewardedAd>(model ? model->PrimaryAdsRewardedId() : std::string());
    _rewardedAd->OnAdLoaded = Posted(_reports, [this] {
        _onRewardedVideoReady = true;
        _rewardedFailed = false;
    });
    _rewardedAd->OnAdFailedToLoad = Posted(_reports, [this] { _rewardedFailed = true; });
    _rewardedAd->OnAdFailedToShow = Posted(_reports, [this] { _rewardedFailed = true; });
    _rewardedAd->OnUserEarnedReward = Posted(_reports, [this] { _rewardedVideoResult = true; });
    _rewardedAd->OnAdClosed = Posted(_reports, [this] {
        // Tests whether a result exists, not its value: an earned true stays true, and only an
        // empty one becomes false.
        if (!_rewardedVideoResult) _rewardedVideoResult = false;
        RequestRewarded();
    });
    _rewardedAd->LoadAd({});
}

bool PrimaryAdsController::IsReadyVideo() {
    if (_interstitial && _interstitial->IsLoaded()) return true;
    // The new load reports later, so this query still answers false.
    if (_videoFailed) RequestInterstitial();
    return false;
}

bool PrimaryAdsController::IsReadyRewardedVideo() {
    if (_rewardedAd && _rewardedAd->IsLoaded()) return true;
    if (_rewardedFailed) RequestRewarded();
    return false;
}

void PrimaryAdsController::ShowVideo() {
    if (_interstitial && _interstitial->IsLoaded()) _interstitial->Show();
}

void PrimaryAdsController::ShowRewardedVideo(RewardedResultCallback callback) {
    if (!_rewardedAd || !_rewardedAd->IsLoaded()) {
        // Refused at once, within this call; a shown ad answers from FrameStep instead.
        if (callback) callback(false);
        return;
    }
    _rewardedVideoCallback = std::move(callback);
    // Drops a leftover result, which FrameStep would otherwise hand to the new callback.
    _rewardedVideoResult.reset();
    _rewardedAd->Show();
}

void PrimaryAdsController::FrameStep() {
    _reports->Drain();
    PrimaryAdsModel* model = primaryAdsModel.Get();
    if (_onVideoReady) {
        _onVideoReady = false;
        if (model) model->ReadyVideo();
    }
    if (_onRewardedVideoReady) {
        _onRewardedVideoReady = false;
        if (model) model->ReadyRewardedVideo();
    }
    if (_rewardedVideoResult && _rewardedVideoCallback) {
        const bool result = *_rewardedVideoResult;
        // Both members are emptied before the call, since the callback may start another rewarded
        // show that fills them again.
        auto callback = std::move(_rewardedVideoCallback);
        _rewardedVideoCallback = nullptr;
        _rewardedVideoResult.reset();
        callback(result);
    }
}

void PrimaryAdsController::ShowBanner(AdPosition position) {
    if (_bannerView) _bannerView->Destroy();
    PrimaryAdsModel* model = primaryAdsModel.Get();
    // The cast keeps the number, so both AdPosition enums must give a position the same value.
    _bannerView = std::make_unique<mobileads::BannerView>(model ? model->PrimaryAdsBannerId() : std::string(),
                                                          mobileads::AdSize::Banner(),
                                                          static_cast<mobileads::AdPosition>(position));
    _bannerView->LoadAd({});
    _bannerView->Show();
}

void PrimaryAdsController::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

REGISTER_CONTROLLER(ControllerID::PrimaryAdsController, PrimaryAdsController)

}  // namespace game
