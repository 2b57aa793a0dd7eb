#pragma once
// The tuning the cast, bite and pulls read from the fishing model, kept as an asset
// (data/fishing/FishingModel.json) and checked when the scene loads.
#include "engine/physics/LayerMaskJson.h"
#include "inventory/data/AssetOrInline.h"

namespace game {

struct FishingTuning {
    float _startFishingDistance = 10;  // cast ray length from the camera
    float _fishingMinDepth = 0.5f;     // no bottom this close below the cast point
    float _biteMinimalWaitTime = 5;
    float _biteMaximalWaitTime = 30;
    float _biteTime = 1;               // the bite window
    float _initPosition = 0.5f;        // the tension marker's start
    float _initAcceleration = 0.3f;    // kept; the pull reads the difficulty rows
    float _initAccelerationAcceleration = 0;
    float _lureTime = 5;               // set by the developer panel; no pull reads it
    float _fastLureTime = 2;           // the tension pull's limit in fast mode
    float _throwTime = 1.5f;
    // What stops the cast ray (the water, and the ground and walls in front of it) and what
    // counts as the bottom below its point; layer names or bits in the asset.
    engine::LayerMask _fishingThrowMask = engine::LayerMask::None();
    engine::LayerMask _fishingBottomMask = engine::LayerMask::None();
    float slowdownSpeed = 0.1f;
    float tutorialSlowdownDuration = 2;
    float firstZoneSlowdownDuration = 2;
    float slowdownDuration = 2;
    float returnNormalSpeedDuration = 0.5f;

    void Validate(ReadContext& context) const;
    FIELDS(FishingTuning, _startFishingDistance, _fishingMinDepth, _biteMinimalWaitTime, _biteMaximalWaitTime, _biteTime,
           _initPosition, _initAcceleration, _initAccelerationAcceleration, _lureTime, _fastLureTime, _throwTime,
           _fishingThrowMask, _fishingBottomMask, slowdownSpeed, tutorialSlowdownDuration, firstZoneSlowdownDuration,
           slowdownDuration, returnNormalSpeedDuration)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(FishingTuning)
