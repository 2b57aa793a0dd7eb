#pragma once
// Enumerations with a name table, since logs and analytics print member names.
//
//     #define FG_ZONE_IDS(X) X(PirateCamp, 1) X(SandyBeach, 2)
//     GAME_ENUM(ZoneID, int, FG_ZONE_IDS)
//
// declares `enum class ZoneID : int { PirateCamp = 1, SandyBeach = 2 }` and its table.
// Use GAME_ENUM inside namespace game. Then:
//     EnumName(ZoneID::Lake)            -> "Lake" (empty for a value without a member)
//     EnumToString(static_cast<ZoneID>(9)) -> "9"
//     EnumParse<ZoneID>("Lake")         -> optional<ZoneID>
//     EnumsHelper::GetValues<ZoneID>()  -> every member in ascending order of value
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Game.h"

namespace game {

struct EnumEntry {
    long long value;
    std::string_view name;
};

// Specialised by GAME_ENUM (or by hand) with `static constexpr EnumEntry entries[]`.
template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTable<E>::entries; };

template <NamedEnum E>
constexpr std::span<const EnumEntry> EnumEntries() {
    return std::span<const EnumEntry>(EnumTable<E>::entries);
}

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto raw = static_cast<long long>(value);
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == raw) return entry.name;
    return {};
}

// The member's name, or the number when no member has the value.
template <NamedEnum E>
std::string EnumToString(E value) {
    const std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name) return static_cast<E>(entry.value);
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
    return !EnumName(value).empty();
}

namespace EnumsHelper {
// Every member of E in ascending order of value.
template <NamedEnum E>
std::vector<E> GetValues() {
    std::vector<E> values;
    for (const auto& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    std::sort(values.begin(), values.end(), [](E a, E b) {
        return static_cast<long long>(a) < static_cast<long long>(b);
    });
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}
}  // namespace EnumsHelper

}  // namespace game

#define FG_ENUM_MEMBER(name, value) name = value,
#define FG_ENUM_ENTRY(name, value) ::game::EnumEntry{value, #name},
#define GAME_ENUM(Type, Underlying, LIST)                                   \
    enum class Type : Underlying { LIST(FG_ENUM_MEMBER) };                  \
    template <>                                                             \
    struct EnumTable<Type> {                                                \
        static constexpr ::game::EnumEntry entries[] = {LIST(FG_ENUM_ENTRY)}; \
    };
