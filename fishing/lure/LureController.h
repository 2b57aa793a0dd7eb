#pragma once
// The lure's controller. The lure is switched off: Enable, Start and Disable do nothing and
// it never may show its panel, so the buy request goes unanswered and no timer runs. The
// dormant steps below stay as the feature would use them, reached by nothing in the game.
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewEnableController.h"
#include "fishing/lure/LureModel.h"
#include "fishing/lure/LureView.h"
#include "inventory/currency/CoinsModel.h"

namespace game {

class ILureController {
public:
    virtual ~ILureController() = default;
};

class LureController : public ViewEnableController<LureView>, public ILureController {
public:
    Inject<LureModel> lureModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};

    void Enable() override {}
    void Start() override {}
    void Disable() override {}
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::LureConfig; }
    bool IsCanShow() const override { return false; }

    // Dormant: buys the lure when it is not active and the coins suffice.
    void OnTryBuyLure();
    // Dormant: counts an active lure down and ends it at 0.
    void UpdateStep(float deltaTime);
};

}  // namespace game
