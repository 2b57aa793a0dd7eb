#pragma once
// How the sea looks at one water level. A level whose data gives no `_material` has none:
// the sea is not drawn at it.
// Scene data: { "_isHasReflections": true, "_isHasSunGlossines": true, "_isHasDepth": false,
//               "_sizeWaterReflectionTexture": 256, "_material": { "_shader": "Water", ... } }
#include <cstdint>

#include "core/Game.h"
#include "engine/render/Material.h"

namespace game {

struct WaterQualitySettings {
    bool IsHasReflctions() const { return _isHasReflections; }
    bool IsHasSunGlossines() const { return _isHasSunGlossines; }
    bool IsHasDepth() const { return _isHasDepth; }
    std::int32_t SizeWaterReflectionTexture() const { return _sizeWaterReflectionTexture; }
    // The level's material, or null when it has none.
    const Material* GetMaterial() const { return _material.ShaderName().empty() ? nullptr : &_material; }

    bool _isHasReflections = false;
    bool _isHasSunGlossines = false;
    bool _isHasDepth = false;
    std::int32_t _sizeWaterReflectionTexture = 0;
    Material _material{""};

    FIELDS(WaterQualitySettings, _isHasReflections, _isHasSunGlossines, _isHasDepth, _sizeWaterReflectionTexture, _material)
};

}  // namespace game
