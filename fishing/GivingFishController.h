#pragma once
// Hands the landed fish to the fish inventory when fishing gives it.
#include "core/controllers/IController.h"
#include "fishing/GivingFishModel.h"
#include "inventory/models/InventoryModel.h"

namespace game {

class GivingFishController : public IController {
public:
    Inject<GivingFishModel> givingFishModel{this};
    Inject<InventoryModel> inventoryModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

private:
    // A cast needs a free fish cell, so a refused fish is not expected; its result is not used.
    void OnGiveFish();
    Subscriptions _subscriptions;
};

}  // namespace game
