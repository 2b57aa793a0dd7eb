#include "inventory/equipment/FPTool.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "inventory/items/ToolSavableData.h"

namespace game {

InventoryToolsModel* FPTool::Tools() {
    if (!_tools) _tools.Reset(SceneManager::FindObjectOfType<InventoryToolsModel>());
    return _tools.Get();
}

void FPTool::OnDecreaseDurability() {
    InventoryToolsModel* tools = Tools();
    if (!tools) return;
    InventoryItemPtr worn;
    std::shared_ptr<const ToolItemData> definition;
    for (const auto& cell : tools->ItemsContainer().Cells()) {
        const InventoryItemPtr& item = cell->Item();
        if (!item || item->itemDataType() != ItemDataType::Tool) continue;
        auto data = item->GetItemData<ToolItemData>();
        if (data && data->toolID() == toolID) {
            worn = item;
            definition = std::move(data);
            break;
        }
    }
    if (!worn) return;
    ToolSavableData durability = worn->GetSavedData<ToolSavableData>();
    durability.SetDurability(durability.Durability() - definition->DurabilityStep());
    if (durability.Durability() == 0 && worn->Count() >= 1) {
        worn->SetCount(worn->Count() - 1);  // raises the item's change event
        durability.ResetDurability();
    }
}

REGISTER_COMPONENT(game::FPTool)

}  // namespace game
