#pragma once
// One quest's saved entry. The quest object built around it holds this very entry (shared with
// the saved list), so progress written through the quest reaches the record; every setter
// stores the value and then raises OnDataChanged.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Game.h"
#include "inventory/data/ItemEnums.h"
#include "quests/QuestType.h"

namespace game {

class QuestProgressData {
public:
    QuestProgressData() = default;
    QuestProgressData(TierType tier, QuestType type) : questType(type), tier(tier) {}

    QuestType GetQuestType() const { return questType; }
    TierType Tier() const { return tier; }
    QuestState State() const { return state; }
    int Progress() const { return progress; }
    int ID() const { return id; }
    void SetQuestType(QuestType value) { questType = value; OnDataChanged.Invoke(); }
    void SetTier(TierType value) { tier = value; OnDataChanged.Invoke(); }
    void SetState(QuestState value) { state = value; OnDataChanged.Invoke(); }
    void SetProgress(int value) { progress = value; OnDataChanged.Invoke(); }
    void SetID(int value) { id = value; OnDataChanged.Invoke(); }

    Event<> OnDataChanged;

    QuestType questType = QuestType::CatchFish;
    TierType tier = TierType::tier1;
    QuestState state = QuestState::Active;
    std::int32_t progress = 0;
    std::int32_t id = 0;  // the target FishID or BaitID; 0 for the other types
    FIELDS(QuestProgressData, questType, tier, state, progress, id)

    // Not saved: what was wrong with the entry as it was read from a damaged file (the list
    // drops such an entry and keeps the others).
    std::string damage;
};

using QuestProgressDataPtr = std::shared_ptr<QuestProgressData>;

}  // namespace game

namespace engine {
// A saved entry is read into a fresh object, so loading never reaches into an entry a quest
// still holds. An entry that does not read is kept aside with its damage instead of refusing
// the whole list.
template <>
struct JsonTraits<game::QuestProgressDataPtr> {
    static void Read(game::QuestProgressDataPtr& value, const Json& json, ReadContext& context);
    static void Write(const game::QuestProgressDataPtr& value, Json& json);
};
}  // namespace engine
