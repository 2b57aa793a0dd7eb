#pragma once
// The quests' progress profiles by type.
//
// Scene data: { "type": "TaskTiersProgressProvider", "_data": "quests/TaskTiersProgress.json" }
#include "quests/generation/TaskTiersProgress.h"

namespace game {

class TaskTiersProgressProvider : public Behaviour {
public:
    // The type's profile, or null (a configuration error, logged) when it has none.
    const TaskTiersProgress* Find(QuestType type) const;

    QuestTypeTaskTiersProgressDictionary _data;
    FIELDS(TaskTiersProgressProvider, _data)
};

}  // namespace game
