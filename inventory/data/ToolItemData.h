#pragma once
// A mining tool; its editor id is its ToolID member name ("tool_hook"), which the player's
// equipment reads back as the held object.
#include "inventory/data/ItemData.h"

namespace game {

class ToolItemData : public ItemData {
public:
    ItemDataType itemDataType() const override { return ItemDataType::Tool; }

    ToolID toolID() const { return _toolID; }
    int AddCost() const { return _addCost; }
    float FullDurability() const { return _fullDurability; }
    float DurabilityStep() const { return _durabilityStep; }

    ToolID _toolID = ToolID::none;
    int _addCost = 0;  // pearls for one more
    float _fullDurability = 0;
    float _durabilityStep = 0;
    FIELDS_EXTEND(ToolItemData, ItemData, _toolID, _addCost, _fullDurability, _durabilityStep)
};

}  // namespace game
