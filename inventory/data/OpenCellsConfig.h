#pragma once
// How many cells a fish or bait inventory opens by itself, the most it may have, and the
// pearls price of each further cell.
#include <vector>

#include "inventory/data/AssetOrInline.h"

namespace game {

struct OpenCellsConfig {
    int startCellsCount = 0;
    int maxCellsCount = 0;
    std::vector<int> openCellCosts;

    // The price of the cell at that index: true and openCellCosts[index - startCellsCount]
    // when that lies in the list, else false and 0.
    bool TryGetOpenCellCost(int cellIndex, int& cost) const;

    void Validate(ReadContext& context) const;
    FIELDS(OpenCellsConfig, startCellsCount, maxCellsCount, openCellCosts)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(OpenCellsConfig)
