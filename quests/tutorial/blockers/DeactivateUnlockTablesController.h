/*
 * Drives one flag of the zones model: off from Enable until Disable, with no state kept here.
 */
#pragma once
// While switched on the zone-unlock boards cannot be used.
#include "core/controllers/IController.h"
#include "inventory/zones/ZonesModel.h"

namespace game {

class IDeactivateUnlockTablesController {
public:
    virtual ~IDeactivateUnlockTablesController() = default;
};

class DeactivateUnlockTablesController : public IController, public IDeactivateUnlockTablesController {
public:
    void Enable() override {
        if (zonesModel) zonesModel->SetTablesActive(false);
    }
    void Start() override {}
    void Disable() override {
        // The boards are switched on whatever their state was before Enable, since that state is
        // not saved.
        if (zonesModel) zonesModel->SetTablesActive(true);
    }

    Inject<ZonesModel> zonesModel{this};
};

}  // namespace game
