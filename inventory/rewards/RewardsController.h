#pragma once
// Announces a reward still pending from the last run again, as it was saved.
#include "core/controllers/IController.h"
#include "inventory/rewards/RewardsModel.h"

namespace game {

class RewardsController : public IController {
public:
    Inject<RewardsModel> rewardsModel{this};

    void Enable() override {
        if (rewardsModel && rewardsModel->HasReward()) rewardsModel->ReceiveSavedReward();
    }
    void Start() override {}
    void Disable() override {}
};

}  // namespace game
