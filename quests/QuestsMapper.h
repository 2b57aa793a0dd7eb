#pragma once
// Which controller counts each quest type. CatchSecretFish has no row: no such quest is made.
#include <functional>
#include <memory>

#include "quests/IQuest.h"
#include "quests/IQuestController.h"
#include "quests/MapperBase.h"

namespace game {

// Makes the type's controller for a quest of the type's class (null for any other class).
using QuestControllerMaker = std::function<std::unique_ptr<IQuestController>(const std::shared_ptr<IQuest>&)>;

class QuestsMapper : public MapperBase<QuestType, QuestControllerMaker> {
public:
    QuestsMapper();
};

}  // namespace game
