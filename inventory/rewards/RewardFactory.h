#pragma once
// Builds prizes from (kind, count, identifier): for the lootbox draw and for the saved reward.
#include <optional>

#include "inventory/rewards/IReward.h"
#include "inventory/rewards/RewardSavebleData.h"

namespace game {

class RewardFactory {
public:
    static constexpr const char* CoinName = "coin";
    static constexpr const char* PearlName = "pear";
    static constexpr const char* RodCardsName = "rod cards";

    // Null for a kind outside the six, or an item identifier the item data does not know.
    RewardPtr Get(RewardType rewardType, int count, int id);
    RewardPtr Get(const RewardSavebleData& data) { return Get(data.rewardType, data.count, data.id); }
    // None for a prize that is not savable (the editor's test prize).
    static std::optional<RewardSavebleData> GetRewardSavebleData(const IReward& reward);
    static int GetRarityByTier(int tier) { return tier; }

    RewardType LastRewardType() const { return rewardType; }
    int LastCount() const { return count; }
    int LastId() const { return id; }

private:
    RewardType rewardType = RewardType::RodCards;
    int count = 0;
    int id = 0;
};

}  // namespace game
