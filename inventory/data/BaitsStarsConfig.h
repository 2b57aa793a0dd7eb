#pragma once
// Star chances of a catch by the tier of the bait used, and for a fish caught on a bare hook.
#include <optional>
#include <vector>

#include "inventory/data/AssetOrInline.h"
#include "inventory/data/ItemEnums.h"

namespace game {

struct StarChance {
    int stars = 1;
    float chance = 0;
    FIELDS(StarChance, stars, chance)
};

struct StarsChanceConfig {
    std::vector<StarChance> starsConfig;
    FIELDS(StarsChanceConfig, starsConfig)
};

struct TierStarsChance {
    TierType key = TierType::tier1;
    StarsChanceConfig value;
    FIELDS(TierStarsChance, key, value)
};

struct BaitsStarsConfig {
    std::vector<TierStarsChance> Data;  // unique tiers
    StarsChanceConfig DefaultFishData;

    // The table of the tier, or none when the map has no entry for it.
    const StarsChanceConfig* GetStarsChanceConfig(TierType tier) const;
    const StarsChanceConfig& GetDefaultChanceConfig() const { return DefaultFishData; }

    void Validate(ReadContext& context) const;
    FIELDS(BaitsStarsConfig, Data, DefaultFishData)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(BaitsStarsConfig)
