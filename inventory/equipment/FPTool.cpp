#include "inventory/equipment/FPTool.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "inventory/items/ToolSavableData.h"
#include "inventory/tools/MineToolsModel.h"

namespace game {

InventoryToolsModel* FPTool::Tools() {
    if (!_tools) _tools.Reset(SceneManager::FindObjectOfType<InventoryToolsModel>());
    return _tools.Get();
}

void FPTool::OnDecreaseDurability() {
    InventoryToolsModel* tools = Tools();
    if (!tools) return;
    // The stack mining reads: an emptied stack ahead of a usable one is passed over.
    const InventoryItemPtr worn = MineToolsModel::FindToolItem(*tools, toolID);
    if (!worn) return;
    const auto definition = worn->GetItemData<ToolItemData>();
    if (!definition) return;
    ToolSavableData durability = worn->GetSavedData<ToolSavableData>();
    durability.SetDurability(durability.Durability() - definition->DurabilityStep());
    if (durability.Durability() == 0 && worn->Count() >= 1) {
        worn->SetCount(worn->Count() - 1);  // raises the item's change event
        durability.ResetDurability();
    }
}

REGISTER_COMPONENT(game::FPTool)

}  // namespace game
