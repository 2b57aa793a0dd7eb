#pragma once
// Turns a caught fish's health into rod experience, and experience into rod cards.
#include "inventory/data/AssetOrInline.h"

namespace game {

struct RodExpirienceConfig {
    int expForCard = 10;
    float fishHealthExpMultiplier = 0.1f;
    void Validate(ReadContext& context) const {
        if (expForCard < 1) context.Fail("a card needs at least 1 experience");
        if (fishHealthExpMultiplier < 0) context.Fail("the multiplier is never negative");
    }
    FIELDS(RodExpirienceConfig, expForCard, fishHealthExpMultiplier)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(RodExpirienceConfig)
