#pragma once
// The hooks through which a controller serves an advert model: readiness queries, shows and
// banners. A query without a hook answers false; a call without a hook does nothing (a
// rewarded callback is then never called).
#include <functional>

#include "core/Game.h"
#include "services/adverts/AdPosition.h"

namespace game {

class AdsHooks {
public:
    std::function<bool()> OnIsReadyVideo;
    std::function<bool()> OnIsReadyRewardedVideo;
    std::function<void(AdPosition)> OnShowBanner;
    std::function<void()> OnHideBanner;
    std::function<void()> OnShowVideo;
    std::function<void(RewardedResultCallback)> OnShowRewardedVideo;

    bool IsReadyVideo() const { return OnIsReadyVideo && OnIsReadyVideo(); }
    bool IsReadyRewardedVideo() const { return OnIsReadyRewardedVideo && OnIsReadyRewardedVideo(); }
    void ShowBanner(AdPosition position) const {
        if (OnShowBanner) OnShowBanner(position);
    }
    void HideBanner() const {
        if (OnHideBanner) OnHideBanner();
    }
    void ShowVideo() const {
        if (OnShowVideo) OnShowVideo();
    }
    void ShowRewardedVideo(RewardedResultCallback callback) const {
        if (OnShowRewardedVideo) OnShowRewardedVideo(std::move(callback));
    }
    void ClearHooks() { *this = AdsHooks{}; }

    // An interstitial / a rewarded video has become ready.
    void ReadyVideo() { OnReadyVideo.Invoke(); }
    void ReadyRewardedVideo() { OnReadyRewardedVideo.Invoke(); }
    Event<> OnReadyVideo;
    Event<> OnReadyRewardedVideo;

    AdsHooks() = default;
    AdsHooks& operator=(const AdsHooks& other) {
        // The events keep their listeners: only the hooks are replaced.
        OnIsReadyVideo = other.OnIsReadyVideo;
        OnIsReadyRewardedVideo = other.OnIsReadyRewardedVideo;
        OnShowBanner = other.OnShowBanner;
        OnHideBanner = other.OnHideBanner;
        OnShowVideo = other.OnShowVideo;
        OnShowRewardedVideo = other.OnShowRewardedVideo;
        return *this;
    }
    AdsHooks(const AdsHooks&) = delete;
};

}  // namespace game
