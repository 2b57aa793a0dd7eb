/*
 * Connects the model's hooks to the engine's advert service and carries the service's reports
 * back. Readiness and show calls go from a hook straight to the service with a placement id; a
 * ready report returns as a model event, and a finish report reaches the waiting rewarded
 * callback. The hooks look the service up afresh on each call.
 */
#include "services/adverts/EngineAdsController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

EngineAdsController::~EngineAdsController() {
    // Disable keeps the registration, so it ends here; otherwise the service would hold a listener
    // that is gone.
    if (_listening) EngineAdService::Forget(*this);
}

void EngineAdsController::Enable() {
    EngineAdsModel* model = engineAdsModel.Get();
    EngineAdService& service = EngineAdService::Current();
    service.AddListener(*this);
    _listening = true;
    // Without a model the service still starts, with an empty game id and test mode off.
    service.Initialize(model ? model->AndroidGameId() : std::string(), model && model->TestMode());
    if (!model) return;
    model->OnIsReadyVideo = [this] { return EngineAdService::Current().IsReady(VideoPlacementId()); };
    model->OnIsReadyRewardedVideo = [this] { return EngineAdService::Current().IsReady(RewardedPlacementId()); };
    model->OnShowVideo = [this] { EngineAdService::Current().Show(VideoPlacementId()); };
    model->OnShowRewardedVideo = [this](RewardedResultCallback callback) {
        _rewardedVideoCallback = std::move(callback);
        EngineAdService::Current().Show(RewardedPlacementId());
    };
}

void EngineAdsController::Disable() {
    // The service keeps its listener; only the hooks go.
    if (EngineAdsModel* model = engineAdsModel.Get()) {
        model->OnIsReadyVideo = nullptr;
        model->OnIsReadyRewardedVideo = nullptr;
        model->OnShowVideo = nullptr;
        model->OnShowRewardedVideo = nullptr;
    }
}

void EngineAdsController::OnAdsReady(const std::string& placementId) {
    EngineAdsModel* model = engineAdsModel.Get();
    if (!model) return;
    if (placementId == VideoPlacementId())
        model->ReadyVideo();
    else if (placementId == RewardedPlacementId())
        model->ReadyRewardedVideo();
}

void EngineAdsController::OnAdsDidFinish(const std::string& placementId, ShowResult result) {
    if (placementId != RewardedPlacementId()) return;
    // Emptied before the call, so a callback that shows another rewarded video can store its own
    // without losing it.
    auto callback = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback = nullptr;
    if (callback) callback(result == ShowResult::Finished);
}

REGISTER_CONTROLLER(ControllerID::EngineAdsController, EngineAdsController)

}  // namespace game
