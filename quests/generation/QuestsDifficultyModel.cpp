/*
 * Looks up the tier limits for a quest type and the points for a bait tier, giving null or a
 * clamped entry where the config has no exact match.
 */
#include "quests/generation/QuestsDifficultyModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void QuestsDifficultyModel::OnEnable() {
    if (config.baitDifficultyPointsData.pointsList.size() != EnumEntries<TierType>().size())
        Log::Error("QuestsDifficultyModel: Datas count not matching");
}

const QuestDifficultyData* QuestsDifficultyModel::GetDifficultyData(QuestType type) const {
    switch (type) {
        // The pointers lead into this model's own config, so they must not be kept beyond the
        // model's life.
        case QuestType::CatchFish: return &config.catchFishDifficultyData;
        case QuestType::ReceiveBait: return &config.receiverBaitDifficultyData;
        case QuestType::CollectGold: return &config.collectGoldDifficultyData;
        case QuestType::ReceiveRodCards: return &config.receiverRodsCardsDifficultyData;
        default: return nullptr;
    }
}

int QuestsDifficultyModel::BaitPoints(TierType tier) const {
    const auto& points = config.baitDifficultyPointsData.pointsList;
    if (points.empty()) return 0;
    // Tiers count from 1 and the list from 0. With points 5, 10, 20, tier2 reads 10 and tier4
    // falls back to 20.
    const long long index = static_cast<long long>(tier) - 1;
    if (index < 0) return points.front();
    if (index >= static_cast<long long>(points.size())) return points.back();
    return points[static_cast<std::size_t>(index)];
}

}  // namespace game

REGISTER_COMPONENT(game::QuestsDifficultyModel)
