#pragma once
// The reward-tier limits of the quests and the points of each bait tier.
//
// Scene data: { "type": "QuestsDifficultyModel", "config": "quests/QuestDifficultyConfig.json" }
#include <optional>

#include "quests/QuestType.h"
#include "quests/generation/QuestDifficultyConfig.h"

namespace game {

class QuestsDifficultyModel : public Behaviour {
public:
    // A bait-points list that is not one per tier logs "Datas count not matching".
    void OnEnable() override;

    // CatchFish, ReceiveBait, CollectGold and ReceiveRodCards have limits; other types none.
    const QuestDifficultyData* GetDifficultyData(QuestType type) const;
    const QuestDifficultyPointsData& GetBaitDifficultyPointsData() const { return config.baitDifficultyPointsData; }
    // The points of a bait tier: entry tier - 1, the last entry for a tier beyond the list.
    int BaitPoints(TierType tier) const;

    QuestDifficultyConfig config;
    FIELDS(QuestsDifficultyModel, config)
};

}  // namespace game
