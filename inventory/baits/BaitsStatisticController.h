#pragma once
// Counts every bait that enters the bait inventory while switched on.
#include "core/controllers/IController.h"
#include "inventory/baits/BaitsStatisticModel.h"
#include "inventory/models/InventoryBitesModel.h"

namespace game {

class BaitsStatisticController : public IController {
public:
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<BaitsStatisticModel> baitsStatisticModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
