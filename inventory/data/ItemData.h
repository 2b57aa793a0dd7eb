#pragma once
// The read-only definition of an item, authored in data/items/. Kinds for fish, baits,
// rods, tools and boosters derive from it. Rods, tools and boosters are known by their
// editor `id`; fish and baits by the decimal value of their identifier.
#include <memory>
#include <string>

#include "inventory/data/ItemEnums.h"

namespace game {

class ItemData {
public:
    virtual ~ItemData() = default;

    // Same display name.
    virtual bool Equals(const ItemData& other) const { return Name() == other.Name(); }
    virtual ItemDataType itemDataType() const { return ItemDataType::None; }
    // The text id that saved items carry.
    virtual const std::string& ID() const { return id; }
    virtual std::string Name() const { return name; }

    const std::string& Icon() const { return icon; }
    int StackSize() const { return stackSize; }
    TierType Tier() const { return tier; }
    const std::string& Prefab() const { return prefab; }

    // Called once the fields were read, before the definition is used.
    virtual void Prepare() {}

    std::string id;
    std::string name;
    int stackSize = 1;
    TierType tier = TierType::tier1;
    std::string icon;    // sprite name
    std::string prefab;  // world object template name
    FIELDS(ItemData, id, name, stackSize, tier, icon, prefab)
};

using ItemDataPtr = std::shared_ptr<const ItemData>;

}  // namespace game
