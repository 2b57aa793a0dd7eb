#include "inventory/models/InventoryToolsModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "inventory/items/ToolSavableData.h"

namespace game {

void InventoryToolsModel::EnableStep() {
    const bool first = !IsLoaded();
    LoadOnce();
    if (first) GiveNewToolsFullDurability();
}

void InventoryToolsModel::GiveNewToolsFullDurability() {
    for (const auto& cell : ItemsContainer().Cells()) {
        if (!cell->HasItem() || !cell->Item()->Properties().empty()) continue;
        const auto tool = cell->Item()->GetItemData<ToolItemData>();
        const float full = tool ? tool->FullDurability() : 0;
        cell->Item()->AddProperty(
            std::make_shared<ItemProperty>(ToolSavableData::DurabilityProperty, ItemProperty::FloatToText(full)));
    }
}

int InventoryToolsModel::AddTool(const InventoryItem& item) {
    int left = 0;
    ItemsContainer().TryAddItem(item, left);
    // A tool that opened a new stack starts fresh, not at the durability 0 a missing property reads as.
    GiveNewToolsFullDurability();
    // What entered, not what was asked: a tool that found no room is not announced (nor paid for).
    const int entered = item.Count() - left;
    if (entered > 0) OnToolsAdded.Invoke(ToolOf(item), entered);
    return entered;
}

void InventoryToolsModel::SetCanEquipFishingRod(bool value) {
    _isCanEquipFishingRod = value;
    OnCanEquipFishingRodChanged.Invoke();
}

ToolID InventoryToolsModel::ToolOf(const InventoryItem& item) {
    if (auto tool = item.GetItemData<ToolItemData>()) return tool->toolID();
    return EnumParse<ToolID>(item.ID()).value_or(ToolID::none);
}

}  // namespace game

REGISTER_COMPONENT(game::InventoryToolsModel)
