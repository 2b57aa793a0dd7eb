#pragma once
// The draws of a catch on the engine's seeded source: its stars from a star table and its
// weight within the stars' tenth of the fish's weight range.
#include "inventory/data/BaitsStarsConfig.h"
#include "inventory/data/FishItemData.h"

namespace game::FishDraws {

// A draw r in [0, total of the chances]; the first entry whose span [a, a + chance] holds r
// gives its stars (the earlier one at a shared boundary). An empty table gives 1.
int Stars(const StarsChanceConfig& table);
// Uniform in [min + step x (stars - 1), min + step x stars], step = (max - min) / 10.
float Weight(const FishItemData& fish, int stars);

}  // namespace game::FishDraws
