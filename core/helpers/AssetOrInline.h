/*
 * Lets one JSON value stand for a whole configuration object. The generated JsonTraits reader
 * sends a string to ReadAssetOrInline, which loads the file and calls ReadJson for the same type
 * again, now with the file's document; an object is read in place. Both paths therefore end in the
 * same field visit, unknown-key check and Validate. Writing produces the inline form, so the path
 * a value was read from is not kept.
 */
#pragma once
// Scene fields holding a small configuration asset: either the asset's fields inline or
// the path of its file under data/ ("items/FishCellsConfig.json"), read at scene load so
// that a broken file names itself.
//
//     GAME_ASSET_OR_INLINE_JSON(OpenCellsConfig)   // at global scope; the type has FIELDS
#include <string>

#include "core/Game.h"
#include "engine/serialization/JsonCodec.h"

namespace game {

// Loads the asset file under data/ and hands its document to read, with the file's own context.
void ReadAssetFile(const std::string& file, void* target, void (*read)(void*, const Json&, ReadContext&));

template <class T>
void ReadAssetOrInline(T& value, const Json& json, ReadContext& context) {
    if (const std::string* file = engine::json::StringOf(json)) {
        // Reading into a fresh T means a field absent from the file gets T's default, not what
        // value held before, and value is replaced only after the read has returned. T must be
        // default-constructible and movable.
        T loaded{};
        // The lambda captures nothing, so it converts to the plain function pointer ReadAssetFile
        // takes. The cast back to T is valid because the target passed is the address of loaded.
        ReadAssetFile(*file, &loaded, [](void* target, const Json& document, ReadContext& assetContext) {
            engine::ReadJson(*static_cast<T*>(target), document, assetContext);
        });
        value = std::move(loaded);
        return;
    }
    if (!engine::json::IsObject(json)) context.Fail("expected an object or the path of an asset");
    // Unlike the file path, this reads straight into value, so with the macro's reader absent
    // fields keep what they held.
    engine::ReadJson(value, json, context);
}

template <class T>
void WriteFieldsOf(const T& value, Json& json) {
    // The value is made an object before the visit, so a type with no fields is still written as
    // an object.
    engine::json::SetObject(json);
    value.VisitFields(
        [&](const char* name, const auto& member) { engine::WriteJson(member, engine::json::Member(json, name)); });
}

}  // namespace game

// Must stand at global scope because it opens namespace engine itself. The type has to supply
// VisitFields, VisitFieldPointers and Validate. Keys are checked in a second pass against the
// field names, so a misspelt one is reported as unknown instead of silently leaving its field
// unset, and Validate comes last to see the value with its fields read.
#define GAME_ASSET_OR_INLINE_JSON(Type)                                                                          \
    namespace engine {                                                                                           \
    template <>                                                                                                  \
    struct JsonTraits<::game::Type> {                                                                            \
        static void Read(::game::Type& value, const Json& json, ReadContext& context) {                          \
            if (json::IsString(json)) {                                                                          \
                ::game::ReadAssetOrInline(value, json, context);                                                 \
                return;                                                                                          \
            }                                                                                                    \
            if (!json::IsObject(json)) context.Fail("expected an object or an asset path");                      \
            value.VisitFields([&](const char* name, auto& member) {                                              \
                if (const Json* found = json::Find(json, name))                                                  \
                    context.At(name, [&] { ReadJson(member, *found, context); });                                \
            });                                                                                                  \
            json::ForEachMember(json, [&](const std::string& key, const Json&) {                                 \
                bool known = false;                                                                              \
                ::game::Type::VisitFieldPointers([&](const char* n, auto) { known = known || key == n; });        \
                if (!known) context.At(key, [&] { context.Fail("unknown field"); });                             \
            });                                                                                                  \
            value.Validate(context);                                                                             \
        }                                                                                                        \
        static void Write(const ::game::Type& value, Json& json) { ::game::WriteFieldsOf(value, json); }         \
    };                                                                                                           \
    }
