/*
 * Gives enumerations a JSON form that is written by name and read by name or number. The macro
 * builds a table of names for one enumeration and forwards its Read and Write to the two templates
 * here. A name's place in the table is its member's value, so names must be listed in member
 * order, starting from 0 with no gaps.
 */
#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/serialization/JsonCodec.h"

namespace engine::detail {

// Reads an enumeration written either as a member name or as its number.
template <class E, std::size_t N>
void ReadNamedEnum(E& value, const Json& json, ReadContext& context, const std::array<std::string_view, N>& names) {
    // A string is settled entirely in this branch; other JSON goes on to be read as an integer.
    if (const std::string* name = json::StringOf(json)) {
        const std::string& text = *name;
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == text) {
                // With the names "Directional", "Point" and "Spot", the text "Point" matches at i
                // = 1 and gives the member numbered 1. Matching is case-sensitive.
                value = static_cast<E>(i);
                return;
            }
        context.Fail("unknown value \"" + text + "\"");
    }
    int raw = 0;
    ReadJson(raw, json, context);
    // With three names, 0 to 2 are accepted. The check comes before the cast, so no value without
    // a member is stored.
    if (raw < 0 || static_cast<std::size_t>(raw) >= N) context.Fail("value out of range");
    value = static_cast<E>(raw);
}

template <class E, std::size_t N>
void WriteNamedEnum(E value, Json& json, const std::array<std::string_view, N>& names) {
    // A negative value becomes a very large index, so it too takes the numeric branch and cannot
    // read outside the table.
    const auto index = static_cast<std::size_t>(value);
    if (index < N)
        json::Set(json, std::string(names[index]));
    else
        json::Set(json, static_cast<std::int64_t>(value));
}

}  // namespace engine::detail

// Gives an enumeration with members 0..N-1 a JSON form by name.
#define FG_NAMED_ENUM_JSON(Enum, ...)                                                                    \
    template <>                                                                                          \
    struct engine::JsonTraits<Enum> {                                                                    \
        static constexpr std::array<std::string_view, std::initializer_list<const char*>{__VA_ARGS__}.size()> \
            names{__VA_ARGS__};                                                                          \
        static void Read(Enum& value, const Json& json, ReadContext& context) {                          \
            detail::ReadNamedEnum(value, json, context, names);                                          \
        }                                                                                                \
        static void Write(const Enum& value, Json& json) { detail::WriteNamedEnum(value, json, names); } \
    };
