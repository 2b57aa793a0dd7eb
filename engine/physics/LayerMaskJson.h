#pragma once
// A layer mask in data: a list of layer names (["Ground", "Water"]) or the bits as a number.
// A name that names no layer fails with its path. Written as the number.
#include "engine/physics/PhysicsLayers.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

template <>
struct JsonTraits<LayerMask> {
    static void Read(LayerMask& value, const Json& json, ReadContext& context);
    static void Write(const LayerMask& value, Json& json);
};

}  // namespace engine
