#pragma once
// One named per-instance value of an item ("Weight" of a fish, "Durability" of a tool).
// Values are text; numbers are written as a 32-bit float with up to 7 significant digits.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace game {

class InventoryItem;

class ItemProperty {
public:
    ItemProperty() = default;
    ItemProperty(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
    ItemProperty(const ItemProperty&) = delete;
    ItemProperty& operator=(const ItemProperty&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Value() const { return _value; }
    // Each setter stores and then raises OnChanged.
    void SetName(std::string name);
    void SetValue(std::string value);
    void SetFloat(float value) { SetValue(FloatToText(value)); }

    // A new property with the same name and value (and no listeners).
    std::shared_ptr<ItemProperty> Clone() const { return std::make_shared<ItemProperty>(_name, _value); }

    // The text as T: float (0 for empty or unreadable text, never NaN) or std::string.
    template <class T>
    T GetValue() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return _value;
        } else {
            return static_cast<T>(TextToFloat(_value));
        }
    }

    static std::string FloatToText(float value);
    static float TextToFloat(std::string_view text);

    Event<> OnChanged;

private:
    // The items holding the property hear of its changes (as their own OnChanged) through a
    // direct link rather than a subscription each: a caught fish makes an item and its
    // "Weight" on every hook. Nearly every property has one item; a shared one has more.
    friend class InventoryItem;
    void AddOwner(InventoryItem& item);
    void RemoveOwner(InventoryItem& item);
    bool IsOwner(const InventoryItem* item) const;
    // OnChanged, then each owning item's.
    void Changed();

    std::string _name;
    std::string _value;
    InventoryItem* _owner = nullptr;
    std::vector<InventoryItem*> _otherOwners;
};

using ItemPropertyPtr = std::shared_ptr<ItemProperty>;

}  // namespace game
