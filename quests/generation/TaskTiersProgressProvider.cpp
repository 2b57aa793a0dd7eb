/*
 * Looks up a quest type's progress profile in the loaded table; the returned pointer points into
 * that table and lasts only as long as the entry there.
 */
#include "quests/generation/TaskTiersProgressProvider.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

const TaskTiersProgress* TaskTiersProgressProvider::Find(QuestType type) const {
    const auto found = _data.entries.find(type);
    if (found != _data.entries.end()) return &found->second;
    Log::Error(Format("TaskTiersProgressProvider: no progress profile for {0}", type));
    return nullptr;
}

}  // namespace game

REGISTER_COMPONENT(game::TaskTiersProgressProvider)
