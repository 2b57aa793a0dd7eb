#pragma once
// A landed fish may pay a few pearls, by its own chance and range, when it is handed to the
// fish inventory.
#include "core/controllers/IController.h"
#include "fishing/GivingFishModel.h"
#include "inventory/currency/PearlsModel.h"

namespace game {

class PearlsRewardController : public IController {
public:
    Inject<GivingFishModel> givingFishModel{this};
    Inject<PearlsModel> pearlsModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    void TryReceivePearlsReward();

private:
    Subscriptions _subscriptions;
};

}  // namespace game
