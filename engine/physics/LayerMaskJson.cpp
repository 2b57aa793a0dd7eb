/*
 * Reads a layer mask from a number or a list of names by joining one bit per name: names on layers
 * 3 and 4 give 8 | 16 = 24.
 */
#include "engine/physics/LayerMaskJson.h"

#include "engine/serialization/Json.h"

namespace engine {

void JsonTraits<LayerMask>::Read(LayerMask& value, const Json& json, ReadContext& context) {
    if (!json::IsArray(json)) {
        value.value = static_cast<std::uint32_t>(json::ReadUnsigned(json, context, 0xFFFFFFFFu));
        return;
    }
    LayerMask mask = LayerMask::None();
    for (std::size_t i = 0; i < json::Size(json); ++i) {
        context.At(i, [&] {
            std::string name;
            json::ReadString(name, json::At(json, i), context);
            // An empty name also yields -1, so it is reported like an unknown one.
            const int layer = PhysicsLayers::NameToLayer(name);
            if (layer < 0) context.Fail("no layer is named \"" + name + "\"");
            mask.value |= LayerMask::Of(layer).value;
        });
    }
    value = mask;
}

void JsonTraits<LayerMask>::Write(const LayerMask& value, Json& json) { json = value.value; }

}  // namespace engine
