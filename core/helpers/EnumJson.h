#pragma once
// JSON form of the game's enumerations in data and saves: written as the integer value,
// read from the integer or from the member's name ("Fish7", "tier2"), so authored tables
// can name members while saves stay numeric. A number or a name no member has is refused.
//
//     GAME_ENUM_JSON(FishID)   // at global scope, after the enum's GAME_ENUM
#include <string>
#include <type_traits>

#include "core/helpers/Enum.h"
#include "core/helpers/Format.h"

namespace game {

template <NamedEnum E>
void ReadEnumNameOrNumber(E& value, const Json& json, ReadContext& context) {
    if (const std::string* text = engine::json::StringOf(json)) {
        const std::string& name = *text;
        const auto parsed = EnumParse<E>(name);
        if (!parsed) context.Fail("\"" + name + "\" is no " + TypeNameOf<E>() + " member");
        value = *parsed;
        return;
    }
    using Underlying = std::underlying_type_t<E>;
    Underlying raw{};
    engine::ReadJson(raw, json, context);
    if (!EnumIsDefined(static_cast<E>(raw))) context.Fail(std::to_string(raw) + " is no " + TypeNameOf<E>() + " member");
    value = static_cast<E>(raw);
}

}  // namespace game

#define GAME_ENUM_JSON(Type)                                                                      \
    namespace engine {                                                                            \
    template <>                                                                                   \
    struct JsonTraits<::game::Type> {                                                             \
        static void Read(::game::Type& value, const Json& json, ReadContext& context) {           \
            ::game::ReadEnumNameOrNumber(value, json, context);                                   \
        }                                                                                         \
        static void Write(const ::game::Type& value, Json& json) {                                \
            WriteJson(static_cast<std::underlying_type_t<::game::Type>>(value), json);            \
        }                                                                                         \
    };                                                                                            \
    }
