#pragma once
// The one composite formatter for the game's fixed log texts:
//     Format("Can`t save {0} {1}, {2}", recordName, uuid, error.what())
// {N} takes the N-th argument's text (ToText below); "{{" and "}}" write one brace.
// A placeholder without an argument is left as written, so a bad template never throws.
//
// ToText of: strings as they are; bool "True"/"False"; an enumeration with a name
// table its member's name (the number when no member has it); numbers in decimal;
// an exception its what(); a type with `std::string ToString() const` that;
// a null pointer "null", another pointer what it points to; anything else its type name.
#include <array>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "core/helpers/Enum.h"

namespace game {

// The readable name of a type, without the game's namespace ("CoinsModel::Data").
std::string TypeNameOf(const std::type_info& type);
template <class T>
std::string TypeNameOf() {
    return TypeNameOf(typeid(T));
}

template <class T>
std::string ToText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (NamedEnum<V>) {
        return EnumToString(value);
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<V>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_base_of_v<std::exception, V>) {
        return value.what();
    } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
        return value.ToString();
    } else if constexpr (std::is_pointer_v<V>) {
        if (value == nullptr) return "null";
        return ToText(*value);
    } else {
        return TypeNameOf(typeid(value));
    }
}

std::string FormatComposite(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<std::string, sizeof...(Args)> texts{ToText(arguments)...};
    return FormatComposite(pattern, texts);
}

}  // namespace game
