#pragma once
// How a quest's target grows with the number of quests of its kind already completed: entry n
// of steps is the target after n completions, and past the end the last one repeats.
#include <cstdint>
#include <map>
#include <vector>

#include "core/helpers/AssetOrInline.h"
#include "quests/QuestType.h"

namespace game {

struct ProgressProfile {
    std::vector<std::int32_t> steps;
    // Entry n, or the last entry when n is outside the list (0 for an empty list).
    int GetProgress(int n) const;
    FIELDS(ProgressProfile, steps)
};

struct TaskTiersProgress {
    ProgressProfile progressProfile;
    int GetProgress(int n) const { return progressProfile.GetProgress(n); }
    FIELDS(TaskTiersProgress, progressProfile)
};

// The profiles by quest type, as an object keyed by the type's name:
//     { "CatchFish": { "progressProfile": { "steps": [1, 3, 5] } }, ... }
// Each of the five generated types needs one with at least one step, every step at least 1 (a
// target of 0 would be takeable at once and for ever), and the first catch quest needs 1 fish.
struct QuestTypeTaskTiersProgressDictionary {
    std::map<QuestType, TaskTiersProgress> entries;
    void Validate(ReadContext& context) const;
};

}  // namespace game

namespace engine {
template <>
struct JsonTraits<game::QuestTypeTaskTiersProgressDictionary> {
    static void Read(game::QuestTypeTaskTiersProgressDictionary& value, const Json& json, ReadContext& context);
    static void Write(const game::QuestTypeTaskTiersProgressDictionary& value, Json& json);
};
}  // namespace engine
