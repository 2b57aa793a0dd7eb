#pragma once
// While switched on, monetization is blocked: no interstitial or banner, no store.
#include "core/controllers/IController.h"
#include "core/injection/Inject.h"
#include "services/store/MonetizationModel.h"

namespace game {

class DeactivateMonetizationController : public IController {
public:
    Inject<MonetizationModel> monetizationModel{this};
    void Enable() override {
        if (monetizationModel) monetizationModel->SetBlocked(true);
    }
    void Start() override {}
    void Disable() override {
        if (monetizationModel) monetizationModel->SetBlocked(false);
    }
};

}  // namespace game
