/*
 * Keeps a saved running total per bait kind and sums the totals on request.
 */
#include "inventory/baits/BaitsStatisticModel.h"

#include <limits>

#include "engine/scene/ComponentRegistry.h"

namespace game {

void BaitsStatisticModel::RegisterBaitAddedToInventory(BaitID bait, int count) {
    // Comes before the search, so that the count is added to the loaded record.
    Init();
    auto found = std::find_if(_data.baitsDatas.begin(), _data.baitsDatas.end(),
                              [bait](const BaitTypeSavableData& entry) { return entry.id == bait; });
    if (found == _data.baitsDatas.end()) {
        _data.baitsDatas.push_back({bait, count});
    } else {
        // Added as long long and capped: 2147483640 + 10 would overflow an int and is stored as
        // 2147483647.
        const long long sum = static_cast<long long>(found->collected) + count;
        found->collected = sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
    }
    _data.ChangeData();
}

long long BaitsStatisticModel::AddedToInventoryCount() const {
    // Several entries near the int limit would overflow an int total.
    long long total = 0;
    for (const auto& entry : _data.baitsDatas) total += entry.collected;
    return total;
}

}  // namespace game

REGISTER_COMPONENT(game::BaitsStatisticModel)
