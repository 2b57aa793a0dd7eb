/*
 * Sorts a quest's difficulty value into a reward tier and checks that the configured limits and
 * bait points can support that sorting.
 */
#include "quests/generation/QuestDifficultyConfig.h"

namespace game {

TierType GetTierByValue(long long value, const QuestDifficultyData& limits) {
    // The first limit that is not exceeded wins, so the tests must run in rising order. With
    // limits 10, 20, 30, a value of 20 is tier2 and 21 is tier3.
    if (value <= limits.limit_1) return TierType::tier1;
    if (value <= limits.limit_2) return TierType::tier2;
    if (value <= limits.limit_3) return TierType::tier3;
    return TierType::tier4;
}

void QuestDifficultyConfig::Validate(ReadContext& context) const {
    if (baitDifficultyPointsData.pointsList.size() != EnumEntries<TierType>().size())
        context.At("baitDifficultyPointsData", [&] {
            context.At("pointsList", [&] { context.Fail("Datas count not matching"); });
        });
    const auto ascending = [&](const char* name, const QuestDifficultyData& data) {
        // Equal limits pass and close the tier between them: with 10, 10, 30, a value of 10 is
        // tier1 and 11 is already tier3.
        if (data.limit_1 <= data.limit_2 && data.limit_2 <= data.limit_3) return;
        context.At(name, [&] {
            context.Fail(Format("the limits {0}, {1}, {2} are not ascending", data.limit_1, data.limit_2, data.limit_3));
        });
    };
    ascending("catchFishDifficultyData", catchFishDifficultyData);
    ascending("collectGoldDifficultyData", collectGoldDifficultyData);
    ascending("receiverRodsCardsDifficultyData", receiverRodsCardsDifficultyData);
    ascending("receiverBaitDifficultyData", receiverBaitDifficultyData);
}

}  // namespace game
