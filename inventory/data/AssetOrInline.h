#pragma once
// Scene fields holding a small configuration asset: either the asset's fields inline or
// the path of its file under data/ ("items/FishCellsConfig.json"), read at scene load so
// that a broken file names itself.
//
//     GAME_ASSET_OR_INLINE_JSON(OpenCellsConfig)   // at global scope; the type has FIELDS
#include <string>

#include "engine/app/Assets.h"
#include "core/Game.h"
#include "engine/serialization/JsonCodec.h"

namespace game {

template <class T>
void ReadAssetOrInline(T& value, const Json& json, ReadContext& context) {
    if (json.is_string()) {
        const std::string file = json.get<std::string>();
        const Json document = Assets::LoadJson(file);
        ReadContext assetContext(file);
        T loaded{};
        engine::ReadJson(loaded, document, assetContext);
        value = std::move(loaded);
        return;
    }
    if (!json.is_object()) context.Fail("expected an object or the path of an asset");
    engine::ReadJson(value, json, context);
}

template <class T>
void WriteFieldsOf(const T& value, Json& json) {
    json = Json::object();
    value.VisitFields([&](const char* name, const auto& member) { engine::WriteJson(member, json[name]); });
}

}  // namespace game

#define GAME_ASSET_OR_INLINE_JSON(Type)                                                 \
    namespace engine {                                                                  \
    template <>                                                                         \
    struct JsonTraits<::game::Type> {                                                   \
        static void Read(::game::Type& value, const Json& json, ReadContext& context) { \
            if (json.is_string()) {                                                     \
                ::game::ReadAssetOrInline(value, json, context);                        \
                return;                                                                 \
            }                                                                           \
            if (!json.is_object()) context.Fail("expected an object or an asset path"); \
            value.VisitFields([&](const char* name, auto& member) {                     \
                auto found = json.find(name);                                           \
                if (found != json.end()) context.At(name, [&] { ReadJson(member, *found, context); }); \
            });                                                                         \
            for (auto it = json.begin(); it != json.end(); ++it) {                      \
                bool known = false;                                                     \
                ::game::Type::VisitFieldPointers([&](const char* n, auto) { known = known || it.key() == n; }); \
                if (!known) context.At(it.key(), [&] { context.Fail("unknown field"); }); \
            }                                                                           \
            value.Validate(context);                                                    \
        }                                                                               \
        static void Write(const ::game::Type& value, Json& json) { ::game::WriteFieldsOf(value, json); } \
    };                                                                                  \
    }
