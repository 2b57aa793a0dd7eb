/*
 * Reacts to look-at, zone, click and tools events by running one full decision,
 * UpdateSelectedTool. That picks a candidate item from the look target and the fishing zone,
 * leaving targets other than water to HandleAsTool, and asks the player to equip it only if the
 * hands differ. Along the way it sets or clears the active mining tool and the need-tool message.
 * Enable subscribes and then decides once, so the hands are right before the first event.
 */
#include "fishing/tools/ToolSelectionController.h"

#include "core/controllers/ControllerTable.h"
#include "world/player/equipment/FPObjectDataProvider.h"

namespace game {

void ToolSelectionController::Enable() {
    // Drops earlier subscriptions, so that enabling twice does not run each handler twice.
    _subscriptions.Clear();
    if (lookAtModel) _subscriptions.Add(lookAtModel->OnLookAtChanged, [this] { UpdateSelectedTool(); });
    if (toolsViewModel) _subscriptions.Add(toolsViewModel->OnClick, [this] { UpdateSelectedTool(); });
    if (playerFishingZoneModel)
        _subscriptions.Add(playerFishingZoneModel->IsInZoneChanged, [this] { UpdateSelectedTool(); });
    if (inventoryToolsModel) {
        _subscriptions.Add(inventoryToolsModel->OnForceToolsRefresh, [this] { UpdateSelectedTool(); });
        _subscriptions.Add(inventoryToolsModel->ItemsContainer().OnChanged, [this] { OnToolsItemsChanged(); });
    }
    UpdateSelectedTool();
}

// Builds a fresh item on each call, which is why held and wanted items are compared by ID and not
// by pointer. A null definition gives null, which UpdateSelectedTool turns into the empty item.
InventoryItemPtr ToolSelectionController::NewItemOf(ItemDataPtr definition) {
    return definition ? std::make_shared<InventoryItem>(std::move(definition)) : nullptr;
}

void ToolSelectionController::UpdateSelectedTool() {
    if (!lookAtModel || !playerEventHandler) return;
    if (lookAtModel->LookedAtOtherFishZone()) return;

    const LookAtObjectType kind = lookAtModel->LookAtObjectType();
    InventoryItemPtr candidate;
    if (kind != LookAtObjectType::none && kind != LookAtObjectType::fishingZone) {
        // A mineable keeps its tool active (and its pin) even when the hands stay empty.
        candidate = HandleAsTool(kind);
        if (!candidate) candidate = _emptyItem;
    } else if (playerFishingZoneModel && playerFishingZoneModel->IsInZone() && inventoryToolsModel &&
               inventoryToolsModel->IsCanEquipFishingRod() && fishingRodsModel) {
        candidate = NewItemOf(fishingRodsModel->RodData());
    }
    // Any target other than water already has a candidate by now, if only the empty item. This is
    // reached with no target or with water, when there is no rod to hold.
    if (!candidate) {
        candidate = _emptyItem;
        if (mineToolsModel) mineToolsModel->RemoveActiveTool();
        RemoveNeedToolMessage();
    }

    const InventoryItemPtr held = fpManager ? fpManager->ItemCurrent() : nullptr;
    const bool holdsSomething = held && held->itemData();
    // Holding id 5, a candidate with id 5 sends nothing, while another id or the empty item sends
    // a request. With empty hands, an empty candidate is still sent while an equip is waiting;
    // otherwise there is nothing to change.
    const bool holdsIt = holdsSomething ? candidate->itemData() && held->ID() == candidate->ID()
                                        // Empty hands asked to stay empty: nothing to do.
                                        : !candidate->itemData() && !(fpManager && fpManager->WaitingToEquip());
    if (!holdsIt) playerEventHandler->ChangeEquippedItem.Try(candidate, false);
}

// Returns null when the hands should be empty. It uses lookAtModel unchecked, relying on the test
// at the top of UpdateSelectedTool.
InventoryItemPtr ToolSelectionController::HandleAsTool(LookAtObjectType kind) {
    const ItemDbModel* items = ItemDbModel::Find();
    MinableLookAtTarget* minable = nullptr;
    if (lookAtModel->TryGetAsMinableIdentificator(minable) && minable) {
        const ToolID tool = minable->ToolID();
        if (!mineToolsModel) return nullptr;
        // Has to come before CanUseActiveTool, which asks about the tool set here.
        mineToolsModel->SetActiveTool(tool);
        // Without a usable tool the hands stay empty; the tools panel offers one.
        if (!mineToolsModel->CanUseActiveTool() || !items) {
            ShowNeedToolMessage(tool);
            return nullptr;
        }
        RemoveNeedToolMessage();
        return NewItemOf(items->GetToolData(tool));
    }
    // For a target that is not mineable, clears what an earlier mineable may have left behind.
    if (mineToolsModel) mineToolsModel->RemoveActiveTool();
    RemoveNeedToolMessage();
    const FPObjectDataProvider* provider = FPObjectDataProvider::Instance();
    // Has is asked before the provider is indexed, so a kind without an entry means empty hands.
    if (!provider || !provider->Has(kind) || !items) return nullptr;
    const ToolID tool = (*provider)[kind].toolID();
    return tool == ToolID::none ? nullptr : NewItemOf(items->GetToolData(tool));
}

void ToolSelectionController::ShowNeedToolMessage(ToolID tool) {
    // The colour is read when the pin is drawn, so it is set first.
    if (messagesViewModel) {
        messagesViewModel->SetNotEnoughColor();
        messagesViewModel->PinMessage(tool);
    }
    if (toolsViewModel) {
        toolsViewModel->SetTargetTool(tool);
        toolsViewModel->SetShowUlockTool(true);
    }
}

// Reverses both halves of ShowNeedToolMessage, and is also called when nothing is pinned.
void ToolSelectionController::RemoveNeedToolMessage() {
    if (messagesViewModel) {
        messagesViewModel->SetDefaultColor();
        messagesViewModel->RemovePinedMessage();
    }
    if (toolsViewModel) {
        toolsViewModel->RemoveTargetTool();
        toolsViewModel->SetShowUlockTool(false);
    }
}

// If the active tool is not usable, the whole decision runs again: gaining the missing tool while
// still looking at the mineable puts it in the hands and removes the pin.
void ToolSelectionController::OnToolsItemsChanged() {
    // While the mining tool in use still works, a change of the tools does not touch the hands.
    if (mineToolsModel && mineToolsModel->CanUseActiveTool()) return;
    UpdateSelectedTool();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ToolSelectionController, game::ToolSelectionController)
