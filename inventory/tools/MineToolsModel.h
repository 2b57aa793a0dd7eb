#pragma once
// The tool in use for mining: its definition and a view over its item in the tools
// inventory, through which durability is read and lowered. Nothing is saved.
#include <memory>
#include <optional>
#include <utility>

#include "inventory/items/ToolSavableData.h"
#include "inventory/models/InventoryToolsModel.h"

namespace game {

class MineToolsModel : public Behaviour {
public:
    using ToolData = std::pair<std::shared_ptr<const ToolItemData>, std::optional<ToolSavableData>>;

    // The first Tool item, in cell order, whose id is the tool's member name and whose count is
    // above 0; else the first such item that is worn out; null when none.
    InventoryItemPtr GetToolInventoryItem(ToolID toolID) const;
    // The same choice in a given tools inventory: the held tool wears the stack mining uses.
    static InventoryItemPtr FindToolItem(const InventoryToolsModel& tools, ToolID toolID);
    // The item's definition and a new view over it; both none for no item.
    static ToolData GetToolData(const InventoryItemPtr& tool);
    ToolData GetToolData(ToolID toolID) const { return GetToolData(GetToolInventoryItem(toolID)); }

    bool CanUseTool(ToolID toolID) const { return CanUseTool(GetToolData(toolID).second); }
    static bool CanUseTool(const std::optional<ToolSavableData>& tool) {
        return tool && tool->inventoryItem().Count() > 0;
    }

    void SetActiveTool(ToolID toolID);
    void RemoveActiveTool();
    bool HasActiveTool() const { return activeToolData && activeToolInstanceData; }
    bool CanUseActiveTool() const { return HasActiveTool() && activeToolInstanceData->inventoryItem().Count() > 0; }

    const std::shared_ptr<const ToolItemData>& ActiveToolData() const { return activeToolData; }
    const std::optional<ToolSavableData>& ActiveToolInstanceData() const { return activeToolInstanceData; }

    // The tools inventory: the one set here, else the scene's.
    InventoryToolsModel* inventoryToolsModel() const;
    void SetInventoryToolsModel(InventoryToolsModel* model) { _inventoryToolsModel.Reset(model); }

private:
    std::shared_ptr<const ToolItemData> activeToolData;
    std::optional<ToolSavableData> activeToolInstanceData;
    Handle<InventoryToolsModel> _inventoryToolsModel;
};

}  // namespace game
