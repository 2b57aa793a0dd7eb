#pragma once
// What the lootbox window shows: the prizes won and the box's tier.
#include "core/views/IViewController.h"
#include "inventory/data/ItemEnums.h"
#include "inventory/rewards/IReward.h"

namespace game {

struct LootBoxViewControllerData : IDataViewController {
    LootBoxViewControllerData(RewardList rewards, TierType tier) : Rewards(std::move(rewards)), tierType(tier) {}
    RewardList Rewards;
    TierType tierType;
};

}  // namespace game
