/*
 * Sets the reroll model's block flag on enable and clears it on disable; without a model both do
 * nothing.
 */
#pragma once
// While switched on quest rerolls are refused.
#include "core/controllers/IController.h"
#include "quests/RerollModel.h"

namespace game {

class IDeactivateRerollController {
public:
    virtual ~IDeactivateRerollController() = default;
};

class DeactivateRerollController : public IController, public IDeactivateRerollController {
public:
    void Enable() override {
        if (rerollModel) rerollModel->SetBlockReroll(true);
    }
    // Enable has already set the block, so nothing waits for Start.
    void Start() override {}
    void Disable() override {
        if (rerollModel) rerollModel->SetBlockReroll(false);
    }

    Inject<RerollModel> rerollModel{this};
};

}  // namespace game
