#pragma once
// The limits that turn a quest's difficulty value into its reward tier, per quest type, and the
// points a bait of each tier is worth.
#include <cstdint>
#include <vector>

#include "core/helpers/AssetOrInline.h"
#include "inventory/data/ItemEnums.h"

namespace game {

struct QuestDifficultyData {
    std::int32_t limit_1 = 0;
    std::int32_t limit_2 = 0;
    std::int32_t limit_3 = 0;
    FIELDS(QuestDifficultyData, limit_1, limit_2, limit_3)
};

struct QuestDifficultyPointsData {
    std::vector<std::int32_t> pointsList;  // one per bait tier, tier1 first
    FIELDS(QuestDifficultyPointsData, pointsList)
};

// tier1 up to limit_1, tier2 up to limit_2, tier3 up to limit_3, else tier4 (a negative
// value is tier1); all bounds inclusive.
TierType GetTierByValue(long long value, const QuestDifficultyData& limits);

struct QuestDifficultyConfig {
    QuestDifficultyData catchFishDifficultyData;
    QuestDifficultyData collectGoldDifficultyData;
    QuestDifficultyData receiverRodsCardsDifficultyData;
    QuestDifficultyData receiverBaitDifficultyData;
    QuestDifficultyPointsData baitDifficultyPointsData;
    // One bait point per tier ("Datas count not matching" otherwise) and ascending limits.
    void Validate(ReadContext& context) const;
    FIELDS(QuestDifficultyConfig, catchFishDifficultyData, collectGoldDifficultyData, receiverRodsCardsDifficultyData,
           receiverBaitDifficultyData, baitDifficultyPointsData)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(QuestDifficultyConfig)
