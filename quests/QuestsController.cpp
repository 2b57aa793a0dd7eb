#include "quests/QuestsController.h"

#include <algorithm>

#include "core/controllers/ControllerTable.h"
#include "core/helpers/Logger.h"
#include "quests/Quest.h"

namespace game {

namespace {
// A fresh game's quests, in this order; the predefined id 1 is fish 1 and bait 1.
constexpr QuestType FirstQuests[] = {QuestType::CatchFish,   QuestType::ReceiveBait,  QuestType::ReceiveRodCards,
                                     QuestType::CollectGold, QuestType::OpenLocation, QuestType::CompleateTutorial};
}  // namespace

void QuestsController::Enable() {
    _ended.clear();
    if (!questModel || !tasksPoolModel) {
        Log::Error("QuestsController: no QuestModel or TasksPoolModel to run the quests with");
        return;
    }
    questModel->Init();
    // Switched on again in the same run: the live quests stand, only their controllers restart.
    if (questModel->ActiveQuetsCount() > 0) {
        const std::vector<QuestPtr> live = questModel->Quests();
        for (const auto& quest : live) StartTask(quest->Type(), quest, false);
        return;
    }
    const std::vector<QuestProgressDataPtr> saved = questModel->TasksData();
    if (saved.empty()) {
        for (QuestType type : FirstQuests) AddNewTask(type, 1);
        return;
    }
    for (const auto& entry : saved) StartTaskFromSave(entry);
    // A slot whose saved entry could not be rebuilt gets a new quest (none for a finished
    // tutorial or when every zone is open), so damage never leaves a quest type dead.
    for (QuestType type : FirstQuests) {
        const auto& live = questModel->Quests();
        if (std::none_of(live.begin(), live.end(), [&](const QuestPtr& quest) { return quest->Type() == type; }))
            if (QuestPtr quest = tasksPoolModel->GetNewTask(type, false, 1)) StartTask(type, quest, true);
    }
}

void QuestsController::Disable() {
    for (auto& running : _running) {
        running->subscriptions.Clear();
        if (running->controller) running->controller->Deactivate();
    }
    _running.clear();
    _ended.clear();
}

void QuestsController::AddNewTask(QuestType type, int id) {
    QuestPtr quest = tasksPoolModel->GetNewTask(type, true, id);
    if (!quest) {
        Logger::Log(type, "No task for ");
        return;
    }
    StartTask(type, quest, true);
}

void QuestsController::StartTaskFromSave(const QuestProgressDataPtr& entry) {
    const QuestType type = entry->GetQuestType();
    const auto& live = questModel->Quests();
    const bool slotTaken =
        std::any_of(live.begin(), live.end(), [&](const QuestPtr& quest) { return quest->Type() == type; });
    QuestPtr quest = mapper.Find(type) && !slotTaken ? tasksPoolModel->GetCurrenTask(type, entry) : nullptr;
    if (!quest) {
        // A finished tutorial's entry, a type no quest is made of, a second entry of one type or
        // a target the game does not have: nothing could count into it, so it leaves the save.
        Log::Warning(Format("QuestsController: the saved {0} quest (id {1}) cannot be rebuilt and is dropped", type,
                            entry->ID()));
        questModel->GetData().RemoveActiveQuest(entry);
        return;
    }
    questModel->InitTask(quest);
    StartTask(type, quest, false);
}

void QuestsController::StartTask(QuestType type, const QuestPtr& quest, bool isNew) {
    const QuestControllerMaker* maker = mapper.Find(type);
    std::unique_ptr<IQuestController> controller = maker ? (*maker)(quest) : nullptr;
    if (!controller) {
        Log::Error(Format("QuestsController: no controller counts a {0} quest", type));
        return;
    }
    if (auto* base = dynamic_cast<Quest*>(quest.get()))
        base->SetReplacementCheck([pool = tasksPoolModel.Get(), type] { return pool && pool->HasNewTask(type); });
    if (isNew) questModel->AddTask(quest);
    auto running = std::make_unique<Running>();
    running->quest = quest;
    running->type = type;
    running->controller = std::move(controller);
    if (injectionSystem) injectionSystem->Inject(*running->controller);
    running->controller->Activate();
    Running* kept = running.get();
    running->subscriptions.Add(quest->OnRewardRecived, [this, kept] {
        _ended.clear();
        TryStartNextTask(*kept);
        EndTask(*kept);
    });
    running->subscriptions.Add(quest->OnReroll, [this, kept] {
        _ended.clear();
        StartTaskOfSameType(*kept);
        EndTask(*kept);
    });
    _running.push_back(std::move(running));
}

void QuestsController::TryStartNextTask(Running& running) {
    QuestPtr next = tasksPoolModel->GetNewTask(running.type, false, 1);
    if (!next) {
        Logger::LogFormat("No next task for {0}", running.type);
        return;
    }
    StartTask(running.type, next, true);
}

void QuestsController::StartTaskOfSameType(Running& running) {
    QuestPtr next = tasksPoolModel->GetNewTask(running.type, false, 1);
    if (!next) {
        Logger::LogFormat("No next task for {0}", running.type);
        return;
    }
    StartTask(running.type, next, true);
}

void QuestsController::EndTask(Running& running) {
    if (auto* base = dynamic_cast<Quest*>(running.quest.get())) base->Retire();
    running.controller->Deactivate();
    questModel->RemoveTask(running.quest.get());
    const auto found = std::find_if(_running.begin(), _running.end(),
                                    [&](const std::unique_ptr<Running>& item) { return item.get() == &running; });
    if (found == _running.end()) return;
    // This runs inside the quest's own event: the entry goes now, the objects after it.
    _ended.push_back(std::move(*found));
    _running.erase(found);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::QuestsController, game::QuestsController)
