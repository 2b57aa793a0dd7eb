#pragma once
// The engine's own advert network, served through the hooks EngineAdsController sets, with
// its configuration (the game's ids in the service, test mode, placement ids). It never shows
// banners.
//
// Scene data: { "type": "EngineAdsModel", "androidGameId": "...", "testMode": true }
#include <functional>
#include <string>

#include "core/Game.h"
#include "services/adverts/AdPosition.h"

namespace game {

class EngineAdsModel : public Behaviour {
public:
    const std::string& AndroidGameId() const { return androidGameId; }
    const std::string& IOSGameId() const { return iosGameId; }
    bool TestMode() const { return testMode; }
    const std::string& VideoPlacementId() const { return videoPlacementId; }
    const std::string& RewardedPlacementId() const { return rewardedPlacementId; }
    const std::string& BannerPlacementId() const { return bannerPlacementId; }

    std::function<bool()> OnIsReadyVideo;
    std::function<bool()> OnIsReadyRewardedVideo;
    std::function<void()> OnShowVideo;
    std::function<void(RewardedResultCallback)> OnShowRewardedVideo;

    bool IsReadyVideo() const { return OnIsReadyVideo && OnIsReadyVideo(); }
    bool IsReadyRewardedVideo() const { return OnIsReadyRewardedVideo && OnIsReadyRewardedVideo(); }
    void ShowVideo() const {
        if (OnShowVideo) OnShowVideo();
    }
    void ShowRewardedVideo(RewardedResultCallback callback) const {
        if (OnShowRewardedVideo) OnShowRewardedVideo(std::move(callback));
    }
    void ReadyVideo() { OnReadyVideo.Invoke(); }
    void ReadyRewardedVideo() { OnReadyRewardedVideo.Invoke(); }
    Event<> OnReadyVideo;
    Event<> OnReadyRewardedVideo;

    std::string androidGameId, iosGameId;
    bool testMode = false;
    std::string videoPlacementId = "video";
    std::string rewardedPlacementId = "rewardedVideo";
    std::string bannerPlacementId = "bannerPlacement";
    FIELDS(EngineAdsModel, androidGameId, iosGameId, testMode, videoPlacementId, rewardedPlacementId, bannerPlacementId)
};

}  // namespace game
