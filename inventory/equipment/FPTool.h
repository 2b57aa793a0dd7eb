#pragma once
// A mining tool in the player's hands: a melee weapon whose every damaging hit wears the
// tool item of its kind that mining uses (MineToolsModel: the first in cell order with any
// left, else the first worn out). When the durability
// reaches exactly 0 the stack loses one and the next starts at full durability.
//
// Scene data: { "type": "FPTool", "toolID": "tool_hook", ...FPMelee fields }
#include "inventory/models/InventoryToolsModel.h"
#include "world/player/equipment/FPMelee.h"

namespace game {

class FPTool : public FPMelee {
public:
    enum class ToolPurpose { CutWood = 0, BreakRocks = 1, Dig = 2 };

    void OnDecreaseDurability() override;

    ToolID GetToolID() const { return toolID; }
    // The tools inventory: the one set here, else the scene's.
    InventoryToolsModel* Tools();
    void SetTools(InventoryToolsModel* tools) { _tools.Reset(tools); }

    FIELDS_EXTEND(FPTool, FPMelee, toolID)

private:
    ToolID toolID = ToolID::none;
    Handle<InventoryToolsModel> _tools;
};

}  // namespace game
