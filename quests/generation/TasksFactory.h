#pragma once
// Builds every quest: a new one of a type (its fish or bait, target and reward tier) or one
// rebuilt around a saved entry. Targets follow the type's progress profile at the number of
// quests of that kind completed; tiers come from the type's difficulty limits. The models are
// read through ModelsSystem at each request.
#include "quests/QuestModel.h"

namespace game {

class TasksFactory {
public:
    // A new quest of the type, or null when the type has none to give (every zone open, the
    // tutorial's reward taken, no fish or bait left to choose, a type without a rule).
    QuestPtr GetNew(QuestType type, bool isIdPredefined, int predefinedId);
    // The quest around the saved entry itself (its progress kept, target and tier computed
    // again), or null for a type without a rule or a finished tutorial.
    QuestPtr GetFromSave(QuestType type, const QuestProgressDataPtr& entry);
    // Whether a replacement of the type could be made now, without drawing one.
    bool HasNew(QuestType type);

    // The quests a replacement may target: the first-listed quest of the type is left out.
    std::vector<int> FishCandidates();
    std::vector<int> BaitCandidates();

private:
    QuestPtr Build(QuestType type, const QuestProgressDataPtr& entry);
    QuestPtr BuildTutorial(const QuestProgressDataPtr& entry);
    // The completed count that picks the target (a per-id count records the id).
    int CompletedCount(QuestType type, int id);
    int Target(QuestType type, int id);
    TierType Tier(QuestType type, int id, int target);
    int CurrentTargetId(QuestType type);
};

}  // namespace game
