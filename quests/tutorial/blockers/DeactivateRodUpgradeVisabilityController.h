#pragma once
// While switched on the rods window shows its coins upgrade button dimmed.
#include "core/controllers/IController.h"
#include "inventory/rods/RodsViewModel.h"

namespace game {

class IDeactivateRodUpgradeVisabilityController {
public:
    virtual ~IDeactivateRodUpgradeVisabilityController() = default;
};

class DeactivateRodUpgradeVisabilityController : public IController, public IDeactivateRodUpgradeVisabilityController {
public:
    void Enable() override {
        if (rodsViewModel) rodsViewModel->SetBlockDisplayUpgradeButton(true);
    }
    void Start() override {}
    void Disable() override {
        if (rodsViewModel) rodsViewModel->SetBlockDisplayUpgradeButton(false);
    }

    Inject<RodsViewModel> rodsViewModel{this};
};

}  // namespace game
