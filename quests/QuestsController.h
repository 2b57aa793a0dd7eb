#pragma once
// Creates the quests at a fresh start (one per type), rebuilds them from the save otherwise,
// and replaces a quest by the next of its type when its reward is taken or it is rerolled.
// While switched on, each live quest has its type's controller counting its progress.
#include <memory>
#include <vector>

#include "core/controllers/IController.h"
#include "core/injection/InjectionSystem.h"
#include "quests/QuestModel.h"
#include "quests/QuestsMapper.h"
#include "quests/TasksPoolModel.h"

namespace game {

class QuestsController : public IController {
public:
    Inject<InjectionSystem> injectionSystem{this};
    Inject<QuestModel> questModel{this};
    Inject<TasksPoolModel> tasksPoolModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // The quest controllers running now, one per live quest.
    std::size_t ActiveControllersCount() const { return _running.size(); }

private:
    struct Running {
        QuestPtr quest;
        QuestType type = QuestType::CatchFish;
        std::unique_ptr<IQuestController> controller;
        Subscriptions subscriptions;
    };

    void AddNewTask(QuestType type, int id);
    void StartTaskFromSave(const QuestProgressDataPtr& entry);
    void StartTask(QuestType type, const QuestPtr& quest, bool isNew);
    void TryStartNextTask(Running& running);
    void StartTaskOfSameType(Running& running);
    void EndTask(Running& running);

    std::vector<std::unique_ptr<Running>> _running;
    std::vector<std::unique_ptr<Running>> _ended;  // dropped once their event has finished
    QuestsMapper mapper;
};

}  // namespace game
