#pragma once
// Lists an object's descendants, and filters objects by pieces of their names: the cheat
// panel's selector builds its choices with it.
//     GameObjectsUtil::GetObjectsByFilter(root, {"Rock", "Big"})   // BigRock_01, not Rock_02
// Every answer is a list of its own, so one call never changes what an earlier call returned.
#include <string>
#include <vector>

#include "core/Game.h"

namespace game {

class GameObjectsUtil {
public:
    // Every descendant, depth first: each child, then that child's descendants, in child order.
    static std::vector<GameObject*> GetAllChilds(const GameObject* object);
    // The object itself, then its descendants as GetAllChilds lists them.
    static std::vector<GameObject*> GetAllChildsAndParrent(GameObject* object);
    // The object itself, then its direct children in order.
    static std::vector<GameObject*> GetChildsAndParrent(GameObject* object);
    // The root's descendants (as GetAllChilds) that pass PassFilter.
    static std::vector<GameObject*> GetObjectsByFilter(const GameObject* root, const std::vector<std::string>& filters);
    // The objects that pass PassFilter, in the input's order.
    static std::vector<GameObject*> FilterObjects(const std::vector<GameObject*>& objects,
                                                  const std::vector<std::string>& filters);
    // True when the name holds every text of the list (case-sensitive; an empty list passes).
    static bool PassFilter(const GameObject* object, const std::vector<std::string>& filters);
};

}  // namespace game
