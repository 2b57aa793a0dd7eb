/*
 * Turns the fishing model's retry flag off on enable and on again on disable, doing nothing
 * without a model.
 */
#pragma once
// While switched on a failed catch cannot be retried.
#include "core/controllers/IController.h"
#include "fishing/FishingModel.h"

namespace game {

class IDeactivateTryFishAgainController {
public:
    virtual ~IDeactivateTryFishAgainController() = default;
};

class DeactivateTryFishAgainController : public IController, public IDeactivateTryFishAgainController {
public:
    void Enable() override {
        if (fishingModel) fishingModel->SetTryAgainAvaliable(false);
    }
    void Start() override {}
    void Disable() override {
        // Sets true outright: the value from before Enable is not remembered or restored.
        if (fishingModel) fishingModel->SetTryAgainAvaliable(true);
    }

    Inject<FishingModel> fishingModel{this};
};

}  // namespace game
