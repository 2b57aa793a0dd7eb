#pragma once
// A fixed light for scenes without the day cycle: it only sets the two terrain tints, when
// enabled and then every frame while `_updateColor` is set.
//
// Scene data: { "type": "SimpleLightModel", "_terrainAdditionColor": [0, 0, 0, 0],
//               "_terrainMultiplierColor": [1, 1, 1, 1], "_updateColor": false }
#include "core/Game.h"

namespace game {

class SimpleLightModel : public Behaviour {
public:
    static constexpr const char* kGlobalShaderProperty_Terrain_ColorMultiplier = "Terrain_ColorMultiplier";
    static constexpr const char* kGlobalShaderProperty_Terrain_ColorAddition = "Terrain_ColorAddition";

    SimpleLightModel();

    void OnEnable() override;
    void Update() override;

    void UpdateLight();
    void SetTerrainAdditionColor();
    void SetTerrainMultiplierColor();

    const int PropertyIDTerrainColorMultiplier;
    const int PropertyIDTerrainColorAddition;

    FIELDS(SimpleLightModel, _terrainAdditionColor, _terrainMultiplierColor, _updateColor)

private:
    Color _terrainAdditionColor{0, 0, 0, 0};
    Color _terrainMultiplierColor{1, 1, 1, 1};
    bool _updateColor = false;
};

}  // namespace game
