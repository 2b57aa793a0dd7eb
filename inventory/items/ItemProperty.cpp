#include "inventory/items/ItemProperty.h"

#include "inventory/items/InventoryItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

void ItemProperty::SetName(std::string name) {
    _name = std::move(name);
    Changed();
}

void ItemProperty::SetValue(std::string value) {
    _value = std::move(value);
    Changed();
}

void ItemProperty::AddOwner(InventoryItem& item) {
    if (IsOwner(&item)) return;
    if (!_owner)
        _owner = &item;
    else
        _otherOwners.push_back(&item);
}

void ItemProperty::RemoveOwner(InventoryItem& item) {
    if (_owner == &item) {
        _owner = nullptr;
        if (!_otherOwners.empty()) {
            _owner = _otherOwners.front();
            _otherOwners.erase(_otherOwners.begin());
        }
        return;
    }
    std::erase(_otherOwners, &item);
}

bool ItemProperty::IsOwner(const InventoryItem* item) const {
    return item && (_owner == item || std::find(_otherOwners.begin(), _otherOwners.end(), item) != _otherOwners.end());
}

void ItemProperty::Changed() {
    OnChanged.Invoke();
    if (_otherOwners.empty()) {
        if (_owner) _owner->OnChanged.Invoke();
        return;
    }
    // Shared by several items: each that still holds it when its turn comes hears of it,
    // though an earlier one's listener let go of it.
    std::vector<InventoryItem*> owners{_owner};
    owners.insert(owners.end(), _otherOwners.begin(), _otherOwners.end());
    for (InventoryItem* owner : owners)
        if (IsOwner(owner)) owner->OnChanged.Invoke();
}

std::string ItemProperty::FloatToText(float value) {
    if (!std::isfinite(value)) value = 0;  // a save must read back
    // printf's "%.7g" of the float, written without a format parser: every caught fish's
    // weight goes through here.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, written.ptr);
}

float ItemProperty::TextToFloat(std::string_view text) {
    float value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin != end && *begin == ' ') ++begin;
    if (begin != end && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

}  // namespace game
