#pragma once
// Chooses what the player holds. Looking at a mineable gives the tool it needs when the
// player has one (empty hands otherwise); another kind of target gives that kind's default
// tool; looking at nothing or at water gives the current fishing rod while the player
// stands on a fishing shore and the rod may be drawn, else empty hands. It runs again on a
// look-at change, a shore entry or exit, a forced refresh and a tools-inventory change that
// leaves the active mining tool unusable; it leaves the hands alone while the look moves
// from one fishing zone to another, and runs again when a tool is bought. Only a choice that
// differs from what is held by id (or empty hands) is asked of the player.
// A mineable whose tool the player lacks (or owns broken) pins that tool's icon on the HUD in
// the not-enough colour and has the tools panel offer one more of it; any other choice takes
// the pin and the offer away.
#include "core/controllers/IController.h"
#include "fishing/zones/PlayerFishingZoneModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/equipment/FPManager.h"
#include "inventory/messages/MessagesViewModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/tools/MineToolsModel.h"
#include "inventory/tools/ToolsViewModel.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

class IToolSelectionController {
public:
    virtual ~IToolSelectionController() = default;
};

class ToolSelectionController : public IController, public IToolSelectionController {
public:
    Inject<LookAtModel> lookAtModel{this};
    Inject<PlayerFishingZoneModel> playerFishingZoneModel{this};
    Inject<InventoryToolsModel> inventoryToolsModel{this};
    Inject<MineToolsModel> mineToolsModel{this};
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<FPManager> fpManager{this};
    Inject<PlayerEventHandler> playerEventHandler{this};
    Inject<MessagesViewModel> messagesViewModel{this};
    Inject<ToolsViewModel> toolsViewModel{this};

    void Enable() override;
    void Start() override {}
    // Leaves what the player holds as it is.
    void Disable() override { _subscriptions.Clear(); }

    void UpdateSelectedTool();
    void ShowNeedToolMessage(ToolID tool);
    void RemoveNeedToolMessage();

private:
    // The tool a looked-at target other than water calls for.
    InventoryItemPtr HandleAsTool(LookAtObjectType kind);
    void OnToolsItemsChanged();
    static InventoryItemPtr NewItemOf(ItemDataPtr definition);

    Subscriptions _subscriptions;
    // Handing this to the player empties the hands.
    const InventoryItemPtr _emptyItem = std::make_shared<InventoryItem>(nullptr, 0);
};

}  // namespace game
