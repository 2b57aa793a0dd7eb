/*
 * Keeps the live quest objects and the saved entries they count into in step. AddTask and
 * RemoveTask change both lists before the task events go out, so their listeners see the two
 * agree. Each listed entry carries a subscription, held in _hooks under the entry's address, and
 * through it a progress change is passed on and marks the record changed.
 */
#include "quests/QuestModel.h"

#include <algorithm>

#include "core/helpers/Logger.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void QuestModel::Data::Init() {
    // Hook follows the pointer unchecked, so nulls have to go first.
    std::erase(activeQuests, nullptr);
    UnhookAll();
    for (const auto& entry : activeQuests) Hook(entry);
}

void QuestModel::Data::CheckLoaded(std::vector<std::string>& problems) {
    for (const auto& entry : activeQuests)
        if (entry && !entry->damage.empty()) problems.push_back(entry->damage + ", the quest is dropped");
    // Runs after the loop above, because erasing an entry loses its damage text. A null entry goes
    // without a problem line.
    std::erase_if(activeQuests, [](const QuestProgressDataPtr& entry) { return !entry || !entry->damage.empty(); });
}

void QuestModel::Data::AddActiveQuest(const QuestProgressDataPtr& entry) {
    if (!entry) return;
    activeQuests.push_back(entry);
    Hook(entry);
    ChangeData();
}

void QuestModel::Data::RemoveActiveQuest(const QuestProgressDataPtr& entry) {
    const auto found = std::find(activeQuests.begin(), activeQuests.end(), entry);
    if (found == activeQuests.end()) return;
    activeQuests.erase(found);
    Unhook(entry);
    ChangeData();
}

void QuestModel::Data::ClearActiveQuests() {
    UnhookAll();
    activeQuests.clear();
    ChangeData();
}

void QuestModel::Data::QuestDataChanged() {
    OnQuestDataChanged.Invoke();
    ChangeData();
}

void QuestModel::Data::Hook(const QuestProgressDataPtr& entry) {
    // A second subscription would report each change twice, and its token would overwrite the
    // first, which could then no longer be unsubscribed.
    if (_hooks.contains(entry.get())) return;
    _hooks[entry.get()] = entry->OnDataChanged.Subscribe([this] { QuestDataChanged(); });
}

void QuestModel::Data::Unhook(const QuestProgressDataPtr& entry) {
    const auto found = _hooks.find(entry.get());
    if (found == _hooks.end()) return;
    entry->OnDataChanged.Unsubscribe(found->second);
    _hooks.erase(found);
}

void QuestModel::Data::UnhookAll() {
    // An entry still held by a quest outlives the list: it must not call into a record that is
    // gone or that no longer lists it.
    for (const auto& entry : activeQuests) Unhook(entry);
    // A leftover address could come back with a new entry, which Hook would then skip as already
    // hooked.
    _hooks.clear();
}

const std::vector<QuestProgressDataPtr>& QuestModel::TasksData() {
    Logger::Log(_data.activeQuests.size(), "TasksData count: ");
    return _data.activeQuests;
}

IQuest* QuestModel::GetTask(int index) const {
    if (index < 0 || index >= static_cast<int>(quests.size())) {
        Log::Error(Format("QuestModel: no quest at index {0} of {1}", index, quests.size()));
        return nullptr;
    }
    return quests[static_cast<std::size_t>(index)].get();
}

// With progress 5, 7 and 2 toward targets of 5, the count is 2; a retired quest is not counted.
int QuestModel::AvaliableRewardsCount() const {
    return static_cast<int>(std::count_if(quests.begin(), quests.end(),
                                          [](const QuestPtr& quest) { return quest->canTakeReward(); }));
}

void QuestModel::AddTask(const QuestPtr& quest) {
    if (!quest) return;
    quests.push_back(quest);
    _data.AddActiveQuest(quest->Data());
    OnTasksChange.Invoke();
}

void QuestModel::InitTask(const QuestPtr& quest) {
    if (!quest) return;
    // The saved list is left alone: AddActiveQuest does not look for duplicates and would list the
    // entry twice.
    quests.push_back(quest);
    OnTasksChange.Invoke();
}

void QuestModel::RemoveTask(const IQuest* quest) {
    // Matched by object, not by type: when a reward is taken the replacement of the same type is
    // already in the list.
    const auto found = std::find_if(quests.begin(), quests.end(), [&](const QuestPtr& live) { return live.get() == quest; });
    if (found == quests.end()) return;
    const QuestPtr kept = *found;  // alive until its entry is out of the list
    quests.erase(found);
    _data.RemoveActiveQuest(kept->Data());
    OnTaskRemoved.Invoke();
    OnTasksChange.Invoke();
}

void QuestModel::RemoveActiveQuest(const QuestProgressDataPtr& entry) {
    _data.RemoveActiveQuest(entry);
    OnQuestRemoved.Invoke();
}

void QuestModel::AddActiveQuest(const QuestProgressDataPtr& entry) {
    _data.AddActiveQuest(entry);
    OnQuestAdded.Invoke();
    OnQuestsChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::QuestModel)
