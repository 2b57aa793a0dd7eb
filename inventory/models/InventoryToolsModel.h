#pragma once
// The mining tools, one stack per kind. A stack loaded or added without properties gets its
// full durability.
#include "inventory/data/ToolItemData.h"
#include "inventory/models/InventoryModelBase.h"

namespace game {

class InventoryToolsModel : public InventoryModelBase {
public:
    // Adds the item, then raises OnToolsAdded with how many entered (none: no event); returns that.
    int AddTool(const InventoryItem& item);
    static bool IsDefaultTool(ToolID tool) { return tool == ToolID::tool_hook; }

    bool IsCanEquipFishingRod() const { return _isCanEquipFishingRod; }
    void SetCanEquipFishingRod(bool value);
    void ForceToolsRefresh() { OnForceToolsRefresh.Invoke(); }

    // The tool an item stands for: its definition's, else its id read as a member name.
    static ToolID ToolOf(const InventoryItem& item);

    Event<ToolID, int> OnToolsAdded;
    Event<> OnCanEquipFishingRodChanged;
    Event<> OnForceToolsRefresh;

protected:
    void EnableStep() override;

private:
    // Stacks without properties (first-start items, a tool that opened a new cell) get their full durability.
    void GiveNewToolsFullDurability();

    bool _isCanEquipFishingRod = true;
};

}  // namespace game
