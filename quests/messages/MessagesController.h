#pragma once
// Keeps the HUD message on the screen while switched on and forwards every gain of coins,
// pearls, baits, fish, boosters, rod cards and tools, and every pearl spent, to the
// item-operation messages. Coins spent show nothing.
#include "core/views/ViewEnableController.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/messages/MessagesView.h"
#include "inventory/messages/MessagesViewModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "quests/messages/ActionsLogModel.h"

namespace game {

class MessagesController : public ViewEnableController<MessagesView> {
public:
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<InventoryModel> inventoryModel{this};
    Inject<BoostersModel> boostersModel{this};
    Inject<MessagesViewModel> ViewModel{this};
    Inject<ActionsLogModel> actionsLogModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<InventoryToolsModel> inventoryToolsModel{this};

    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::MessagesConfig; }
    bool IsCanShow() const override { return true; }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
