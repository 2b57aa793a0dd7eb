#pragma once
// One saved prize of the pending reward: its kind, amount and item identifier (the BaitID,
// BoosterID or ToolID value, else 0).
#include "inventory/rewards/RewardType.h"

namespace game {

struct RewardSavebleData {
    RewardType rewardType = RewardType::RodCards;
    int count = 0;
    int id = 0;
    bool operator==(const RewardSavebleData&) const = default;
    FIELDS(RewardSavebleData, rewardType, count, id)
};

}  // namespace game
