#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Math.h"

namespace engine {

class Texture;

// A set of named shader values: colours, floats, vectors and textures, keyed
// by property identifier (Shader::PropertyToID).
struct ShaderProperties {
    std::unordered_map<int, Color> colors;
    std::unordered_map<int, float> floats;
    std::unordered_map<int, Vector4> vectors;
    std::unordered_map<int, std::shared_ptr<Texture>> textures;

    bool Has(int id) const {
        return colors.contains(id) || floats.contains(id) || vectors.contains(id) || textures.contains(id);
    }
};

// The values every shader sees (Shader::SetGlobal...), with the enabled keywords.
struct ShaderGlobals {
    ShaderProperties properties;
    std::unordered_set<std::string> keywords;
};

}  // namespace engine
