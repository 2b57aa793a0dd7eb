#pragma once
// The quests: the saved entries (one slot per QuestType, in the order the quests started) and
// the live quest objects built around them.
//
// Scene data: { "type": "QuestModel", "_data": { "_uuid": "..." } }
//
// While an entry is in the saved list its OnDataChanged marks the record changed (after
// raising OnQuestDataChanged), so progress counted through a quest reaches the save.
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/frameloop/InitableModel.h"
#include "quests/IQuest.h"

namespace game {

using QuestPtr = std::shared_ptr<IQuest>;

class QuestModel : public InitableModel<QuestModel> {
public:
    struct Data : DataBase {
        Data() = default;
        Data(const Data& other) : DataBase(other), activeQuests(other.activeQuests) {}
        Data& operator=(const Data& other) {
            DataBase::operator=(other);
            activeQuests = other.activeQuests;
            return *this;
        }
        ~Data() override { UnhookAll(); }

        std::vector<QuestProgressDataPtr> activeQuests;
        Event<> OnQuestDataChanged;

        // Hooks every loaded entry (a null one, from a damaged file, is dropped).
        void Init();
        void AddActiveQuest(const QuestProgressDataPtr& entry);
        // Only when the entry is in the list.
        void RemoveActiveQuest(const QuestProgressDataPtr& entry);
        void ClearActiveQuests();
        void QuestDataChanged();
        // An entry that did not read is dropped, named in the problems.
        void CheckLoaded(std::vector<std::string>& problems) override;

        RECORD_FIELDS(Data, activeQuests)

    private:
        void Hook(const QuestProgressDataPtr& entry);
        void Unhook(const QuestProgressDataPtr& entry);
        void UnhookAll();
        std::unordered_map<QuestProgressData*, EventToken> _hooks;
    };
    game::DataBase* GetDataBase() override { return &_data; }
    void OnInited() override { _data.Init(); }

    // The saved list; every read logs its count.
    const std::vector<QuestProgressDataPtr>& TasksData();
    int ActiveQuetsCount() const { return static_cast<int>(quests.size()); }
    // The live quest at index, or null (with an error line) when index is out of range.
    IQuest* GetTask(int index) const;
    const std::vector<QuestPtr>& Quests() const { return quests; }
    int AvaliableRewardsCount() const;
    bool AvaliableReward() const { return AvaliableRewardsCount() > 0; }

    // A new quest: live and saved.
    void AddTask(const QuestPtr& quest);
    // A quest rebuilt around an entry already in the saved list.
    void InitTask(const QuestPtr& quest);
    void RemoveTask(const IQuest* quest);
    // The lootbox flow's call after its contents were taken; raises OnQuestRemoved even when
    // the entry is not in the list.
    void RemoveActiveQuest(const QuestProgressDataPtr& entry);
    void AddActiveQuest(const QuestProgressDataPtr& entry);
    void ClearActiveQuests() { _data.ClearActiveQuests(); }
    void GiveFish(const std::string& fishId) { OnGiveFish.Invoke(fishId); }

    Data& GetData() { return _data; }

    Event<> OnQuestAdded;
    Event<> OnQuestRemoved;
    Event<> OnQuestsChanged;
    Event<const std::string&> OnGiveFish;
    Event<> OnTaskRemoved;
    // The live list changed (a quest added, restored or removed): windows rebuild on it.
    Event<> OnTasksChange;

    FIELDS(QuestModel, _data)

private:
    Data _data;
    std::vector<QuestPtr> quests;
};

}  // namespace game
