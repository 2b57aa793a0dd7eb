#pragma once
// The tuning of one pull by its difficulty: the tension pull's rows with the kill-time
// thresholds (PullDifficultyConfig) and the slider pull's rows (PullCraftDifficultyConfig).
// Both are assets under data/fishing/ and must hold a row for every PullDifficulty, so that
// whatever difficulty a pull is given (computed, predefined or a fish's own) finds its row.
#include <optional>
#include <vector>

#include "inventory/data/FishingEnums.h"
#include "inventory/data/AssetOrInline.h"

namespace game {

// One row of the tension pull.
struct PullDifficultyData {
    float initAcceleration = 0.3f;
    float initAccelerationAcceleration = 0;
    float lureTime = 5;  // the time limit in time mode, seconds
    FIELDS(PullDifficultyData, initAcceleration, initAccelerationAcceleration, lureTime)
};

// One row of the slider pull.
struct PullCrafDifficultyData {
    float maxDelta = 0.15f;
    float playerSpeed = 1;
    float fishSpeed = 0.6f;
    float minFishMoveTime = 0.2f;
    float maxFishMoveTime = 1;
    float winTime = 3;
    float loseTime = 3;
    FIELDS(PullCrafDifficultyData, maxDelta, playerSpeed, fishSpeed, minFishMoveTime, maxFishMoveTime, winTime,
           loseTime)
};

// A dictionary from PullDifficulty to a row, stored as a list of key and value.
template <class Row>
struct PullDifficultyEntry {
    PullDifficulty key = PullDifficulty::Easy;
    Row value;
    FIELDS(PullDifficultyEntry, key, value)
};

using IntPullDifficultyDataDictionary = std::vector<PullDifficultyEntry<PullDifficultyData>>;
using IntPullCraftDifficultyDataDictionary = std::vector<PullDifficultyEntry<PullCrafDifficultyData>>;

struct PullDifficultyConfig {
    IntPullDifficultyDataDictionary difficultyDataDictionary;
    float normaDifficultyTime = 8;   // kill times below are Easy
    float hardDifficultyTime = 20;  // below are Normal, the rest Hard

    // The row of that difficulty, or none.
    const PullDifficultyData* GetPullDifficultyData(PullDifficulty difficulty) const;
    // Easy below normaDifficultyTime, Normal below hardDifficultyTime, Hard otherwise (also for
    // an infinite or undefined time).
    PullDifficulty GetDynamicDifficulty(float pullTime) const;

    void Validate(ReadContext& context) const;
    FIELDS(PullDifficultyConfig, difficultyDataDictionary, normaDifficultyTime, hardDifficultyTime)
};

// The slider pull's rows, kept with the slider pull's model.
struct PullCraftDifficultyConfig {
    IntPullCraftDifficultyDataDictionary difficultyDataDictionary;

    const PullCrafDifficultyData* GetPullDifficultyData(PullDifficulty difficulty) const;

    void Validate(ReadContext& context) const;
    FIELDS(PullCraftDifficultyConfig, difficultyDataDictionary)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(PullDifficultyConfig)
GAME_ASSET_OR_INLINE_JSON(PullCraftDifficultyConfig)
