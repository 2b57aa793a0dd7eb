/*
 * Holds a count, a definition and a list of properties, and registers itself as an owner of each
 * property it listens to. The methods that replace the list first remove that ownership. A copy
 * gets cloned properties of its own, so changing a property of one item leaves the other alone.
 */
#include "inventory/items/InventoryItem.h"

namespace game {

InventoryItem::InventoryItem(ItemDataPtr data, int count) : _count(count), _itemData(std::move(data)) {
    if (_itemData) {
        _id = _itemData->ID();
        _itemDataType = _itemData->itemDataType();
    }
}

InventoryItem::InventoryItem(const InventoryItem& other)
    : std::enable_shared_from_this<InventoryItem>(),
      _id(other._id),
      _count(other._count),
      _itemDataType(other._itemDataType),
      _itemData(other._itemData) {
    _properties.reserve(other._properties.size());
    for (const auto& property : other._properties) _properties.push_back(property->Clone());
    for (const auto& property : _properties) Listen(property);
}

// Properties are held by shared pointers and may outlive the item, so it must withdraw as their
// owner.
InventoryItem::~InventoryItem() { StopListening(); }

void InventoryItem::SetCount(int count) {
    _count = count;
    OnChanged.Invoke();
}

void InventoryItem::AddProperty(ItemPropertyPtr property) {
    if (!property) return;
    // Names are not checked for duplicates; GetProperty finds the first, so a later one of the
    // same name stays hidden.
    _properties.push_back(property);
    Listen(property);
}

void InventoryItem::SetProperties(const std::vector<ItemPropertyPtr>& properties) {
    StopListening();
    _properties.clear();
    for (const auto& property : properties)
        if (property) _properties.push_back(property->Clone());
    for (const auto& property : _properties) Listen(property);
}

ItemProperty* InventoryItem::GetProperty(std::string_view name) const {
    for (const auto& property : _properties)
        if (property->Name() == name) return property.get();
    return nullptr;
}

void InventoryItem::OnLoad() {
    for (const auto& property : _properties) Listen(property);
}

bool InventoryItem::Equals(const InventoryItem* other) const {
    // An item without a definition equals nothing, not even itself.
    if (!_itemData || !other || !other->_itemData) return false;
    return _itemData->Equals(*other->_itemData);
}

void InventoryItem::SetSaved(std::string id, int count, ItemDataType type, std::vector<ItemPropertyPtr> properties) {
    StopListening();
    _id = std::move(id);
    _count = count;
    _itemDataType = type;
    // Ownership is not taken here; OnLoad does that and has to follow.
    _properties = std::move(properties);
}

void InventoryItem::Listen(const ItemPropertyPtr& property) { property->AddOwner(*this); }

void InventoryItem::StopListening() {
    for (const auto& property : _properties) property->RemoveOwner(*this);
}

}  // namespace game
