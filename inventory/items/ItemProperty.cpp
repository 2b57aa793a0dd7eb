#include "inventory/items/ItemProperty.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace game {

void ItemProperty::SetName(std::string name) {
    _name = std::move(name);
    OnChanged.Invoke();
}

void ItemProperty::SetValue(std::string value) {
    _value = std::move(value);
    OnChanged.Invoke();
}

std::string ItemProperty::FloatToText(float value) {
    if (!std::isfinite(value)) value = 0;  // a save must read back
    return fmt::format("{:.7g}", value);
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
