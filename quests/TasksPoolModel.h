#pragma once
// Owns the one quest factory and hands the quests controller's requests to it.
#include "quests/generation/TasksFactory.h"

namespace game {

class TasksPoolModel : public Behaviour {
public:
    QuestPtr GetNewTask(QuestType type, bool isPredefined, int predefinedID) {
        return _factory.GetNew(type, isPredefined, predefinedID);
    }
    QuestPtr GetCurrenTask(QuestType type, const QuestProgressDataPtr& entry) { return _factory.GetFromSave(type, entry); }
    bool HasNewTask(QuestType type) { return _factory.HasNew(type); }
    TasksFactory& Factory() { return _factory; }

    FIELDS(TasksPoolModel)

private:
    TasksFactory _factory;
};

}  // namespace game
