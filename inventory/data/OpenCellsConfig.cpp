/*
 * Prices the cells beyond the starting ones and checks that the configuration is consistent.
 */
#include "inventory/data/OpenCellsConfig.h"

#include <string>

#include "inventory/cells/InventoryItemsContainer.h"

namespace game {

bool OpenCellsConfig::TryGetOpenCellCost(int cellIndex, int& cost) const {
    // Widened before subtracting so that extreme values cannot overflow int. With startCellsCount
    // 4, cell 6 reads openCellCosts[2], and cell 3 gives -1 and has no price.
    const long long index = static_cast<long long>(cellIndex) - startCellsCount;
    if (index >= 0 && index < static_cast<long long>(openCellCosts.size())) {
        cost = openCellCosts[static_cast<std::size_t>(index)];
        return true;
    }
    cost = 0;
    return false;
}

void OpenCellsConfig::Validate(ReadContext& context) const {
    if (startCellsCount < 0 || maxCellsCount < startCellsCount)
        context.Fail("start cells must lie in 0..maxCellsCount");
    if (maxCellsCount > static_cast<int>(InventoryItemsContainer::MaxCells))
        context.At("maxCellsCount", [&] { context.Fail("at most " + std::to_string(InventoryItemsContainer::MaxCells) + " cells"); });
    // Starting from 0 also rejects a negative first price; equal neighbours pass, so 5, 5, 8 is
    // valid and 5, 4 fails at index 1.
    int previous = 0;
    for (std::size_t i = 0; i < openCellCosts.size(); ++i) {
        if (openCellCosts[i] < previous)
            context.At("openCellCosts", [&] { context.At(i, [&] { context.Fail("a further cell never costs less than the one before"); }); });
        previous = openCellCosts[i];
    }
}

}  // namespace game
