/*
 * Finds the item for a ToolID and remembers the active tool as a definition plus a view over that
 * item. SetActiveTool goes through GetToolData and GetToolInventoryItem to FindToolItem, which
 * does the one search over the cells.
 */
#include "inventory/tools/MineToolsModel.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

InventoryToolsModel* MineToolsModel::inventoryToolsModel() const {
    if (auto* set = _inventoryToolsModel.Get()) return set;
    // The scene search is the last resort, for when there is no ModelsSystem or it has no such
    // model. The result is not stored, so each call looks again, and it may still be null.
    if (auto* models = ModelsSystem::Instance())
        if (auto* model = models->Get<InventoryToolsModel>()) return model;
    return SceneManager::FindObjectOfType<InventoryToolsModel>();
}

InventoryItemPtr MineToolsModel::GetToolInventoryItem(ToolID toolID) const {
    const InventoryToolsModel* tools = inventoryToolsModel();
    return tools ? FindToolItem(*tools, toolID) : nullptr;
}

InventoryItemPtr MineToolsModel::FindToolItem(const InventoryToolsModel& tools, ToolID toolID) {
    const std::string_view name = EnumName(toolID);
    // Without this, an id that has no name would match an item whose own ID is empty.
    if (name.empty()) return nullptr;
    // Tools of one kind share a stack, but a save from before they stacked may hold several:
    // a worn-out first stack must not hide a usable one behind it.
    InventoryItemPtr worn;
    for (const auto& cell : tools.ItemsContainer().Cells()) {
        const InventoryItemPtr& item = cell->Item();
        if (!item || item->itemDataType() != ItemDataType::Tool || item->ID() != name) continue;
        // Stacks with counts 0, 0 and 2 give the third; counts 0 and 0 give the first.
        if (item->Count() > 0) return item;
        if (!worn) worn = item;
    }
    return worn;
}

MineToolsModel::ToolData MineToolsModel::GetToolData(const InventoryItemPtr& tool) {
    if (!tool) return {nullptr, std::nullopt};
    return {tool->GetItemData<ToolItemData>(), ToolSavableData(tool)};
}

void MineToolsModel::SetActiveTool(ToolID toolID) {
    // When no item is found both halves come back empty, so the previous tool is dropped and not
    // kept.
    auto [data, view] = GetToolData(toolID);
    activeToolData = std::move(data);
    activeToolInstanceData = std::move(view);
}

void MineToolsModel::RemoveActiveTool() {
    activeToolData = nullptr;
    activeToolInstanceData.reset();
}

}  // namespace game

REGISTER_COMPONENT(game::MineToolsModel)
