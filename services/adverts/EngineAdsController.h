#pragma once
// Binds EngineAdsModel to the engine's advert service: readiness of the interstitial and the
// rewarded placements, their shows, and the rewarded result (true only when the placement was
// watched to its end). The service reports on the main thread.
#include "core/controllers/IController.h"
#include "core/injection/Inject.h"
#include "engine/ads/EngineAdService.h"
#include "services/adverts/EngineAdsModel.h"

namespace game {

class EngineAdsController : public IController, public IEngineAdsListener {
public:
    Inject<EngineAdsModel> engineAdsModel{this};

    ~EngineAdsController() override;
    void Enable() override;
    void Start() override {}
    void Disable() override;

    std::string VideoPlacementId() const { return engineAdsModel ? engineAdsModel->VideoPlacementId() : "video"; }
    std::string RewardedPlacementId() const {
        return engineAdsModel ? engineAdsModel->RewardedPlacementId() : "rewardedVideo";
    }
    std::string BannerPlacementId() const {
        return engineAdsModel ? engineAdsModel->BannerPlacementId() : "bannerPlacement";
    }

    void OnAdsReady(const std::string& placementId) override;
    void OnAdsDidError(const std::string&) override {}
    void OnAdsDidStart(const std::string&) override {}
    void OnAdsDidFinish(const std::string& placementId, ShowResult result) override;

private:
    RewardedResultCallback _rewardedVideoCallback;
    bool _listening = false;
};

}  // namespace game
