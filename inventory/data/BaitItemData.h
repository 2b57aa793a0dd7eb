#pragma once
// A bait: its kind and tier decide which fish bite and how good they are.
#include "inventory/data/ItemData.h"

namespace game {

class BaitItemData : public ItemData {
public:
    ItemDataType itemDataType() const override { return ItemDataType::Bait; }
    const std::string& ID() const override { return _idText; }
    std::string Name() const override;
    void Prepare() override { _idText = std::to_string(static_cast<int>(baitID)); }

    BaitID baitID = BaitID::worms_1;
    BaitType type = BaitType::worms;
    FIELDS_EXTEND(BaitItemData, ItemData, baitID, type)

private:
    std::string _idText;
};

}  // namespace game
