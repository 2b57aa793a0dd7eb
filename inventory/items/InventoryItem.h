#pragma once
// One stack in a cell: the text id of its definition, a count, its kind and named
// properties. The definition is never saved: after a load it is found again by id and
// kind. Items live in shared pointers (cells and savable views share them); make them
// with std::make_shared.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inventory/data/ItemData.h"
#include "inventory/items/ItemProperty.h"

namespace game {

class InventoryItem : public std::enable_shared_from_this<InventoryItem> {
public:
    // Count 1, no properties (a record being read).
    InventoryItem() = default;
    // From a definition: its ID and kind, the given count.
    explicit InventoryItem(ItemDataPtr data, int count = 1);
    // The same definition, id, count and kind, with copies of every property.
    InventoryItem(const InventoryItem& other);
    InventoryItem& operator=(const InventoryItem&) = delete;
    ~InventoryItem();

    const std::string& ID() const { return _id; }
    int Count() const { return _count; }
    // Stores and raises OnChanged, also when the value is the same.
    void SetCount(int count);
    ItemDataType itemDataType() const { return _itemDataType; }
    const ItemDataPtr& itemData() const { return _itemData; }
    void SetItemData(ItemDataPtr data) { _itemData = std::move(data); }

    const std::vector<ItemPropertyPtr>& Properties() const { return _properties; }
    // Appends (no check of the name) and listens to it.
    void AddProperty(ItemPropertyPtr property);
    // Replaces the list with copies of the given properties.
    void SetProperties(const std::vector<ItemPropertyPtr>& properties);
    // The first property with exactly that name, or null.
    ItemProperty* GetProperty(std::string_view name) const;
    // The property's value as T, or T's default when there is none.
    template <class T>
    T GetPropertyValue(std::string_view name) const {
        const ItemProperty* property = GetProperty(name);
        return property ? property->GetValue<T>() : T{};
    }

    // The definition when it is of kind T, else null.
    template <class T>
    std::shared_ptr<const T> GetItemData() const {
        return std::dynamic_pointer_cast<const T>(_itemData);
    }
    // A new view over this item on every call (FishSavableData, ToolSavableData).
    template <class T>
    T GetSavedData() {
        return T(shared_from_this());
    }

    // Listens to every property again (after a load); never twice to the same one.
    void OnLoad();

    // Unequal without a definition on either side; else the definitions' Equals.
    bool Equals(const InventoryItem* other) const;

    Event<> OnChanged;

    // Saved fields, for the record's reader.
    void SetSaved(std::string id, int count, ItemDataType type, std::vector<ItemPropertyPtr> properties);

private:
    // Only properties in the list are listened to, so letting go of the list's is letting go of all.
    void Listen(const ItemPropertyPtr& property);
    void StopListening();

    std::string _id;
    int _count = 1;
    ItemDataType _itemDataType = ItemDataType::None;
    std::vector<ItemPropertyPtr> _properties;
    ItemDataPtr _itemData;
};

using InventoryItemPtr = std::shared_ptr<InventoryItem>;

}  // namespace game
