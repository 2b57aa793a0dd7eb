#pragma once
// Binds PrimaryAdsModel to the main network's SDK: an interstitial and a rewarded ad are
// requested at once and after each close; a failed load is retried at the next readiness
// query. The SDK reports from threads of its own: each report is posted to a locked queue that
// the frame step drains, so every state change, ready event and rewarded result happens on the
// main thread. A rewarded result is what the player earned (true), or false on a close without
// one, handed to the waiting callback in the frame step after it came.
#include <memory>
#include <optional>

#include "core/controllers/IController.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/injection/Inject.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/NotificationQueue.h"
#include "services/adverts/PrimaryAdsModel.h"

namespace game {

class PrimaryAdsController : public IController {
public:
    Inject<PrimaryAdsModel> primaryAdsModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // The frame step: the SDK's reports first, then the ready events and the rewarded result.
    void FrameStep();

    mobileads::BannerView* Banner() const { return _bannerView.get(); }

private:
    void RequestInterstitial();
    void RequestRewarded();
    bool IsReadyVideo();
    bool IsReadyRewardedVideo();
    void ShowVideo();
    void ShowRewardedVideo(RewardedResultCallback callback);
    void ShowBanner(AdPosition position);
    void HideBanner();

    std::unique_ptr<mobileads::BannerView> _bannerView;
    std::unique_ptr<mobileads::InterstitialAd> _interstitial;
    std::unique_ptr<mobileads::RewardedAd> _rewardedAd;
    std::vector<std::unique_ptr<mobileads::RewardedAd>> _previousRewarded;  // not destroyed, kept alive
    RewardedResultCallback _rewardedVideoCallback;
    bool _videoFailed = false, _rewardedFailed = false;
    bool _onVideoReady = false, _onRewardedVideoReady = false;
    std::optional<bool> _rewardedVideoResult;
    std::shared_ptr<NotificationQueue> _reports = std::make_shared<NotificationQueue>();
    Subscriptions _subscriptions;
};

}  // namespace game
