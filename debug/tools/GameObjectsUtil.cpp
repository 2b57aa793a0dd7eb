/*
 * Walks an object's child lists and picks objects out by name. Both deep listings share
 * AppendDescendants, and GetObjectsByFilter feeds GetAllChilds into FilterObjects, where
 * PassFilter decides on each object. The lists hold plain pointers, so they do not keep the
 * objects alive.
 */
#include "debug/tools/GameObjectsUtil.h"

namespace game {

namespace {

// Depth first without recursion, so a very deep tree cannot exhaust the stack.
void AppendDescendants(const GameObject* object, std::vector<GameObject*>& out) {
    if (!object) return;
    std::vector<GameObject*> pending;
    // Pushed in reverse so the first child is on top of the stack. For children A (with a child
    // A1) and B, A is popped first and pushes A1 above B, giving A, A1, B.
    for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child)
        pending.push_back(child->get());
    while (!pending.empty()) {
        GameObject* next = pending.back();
        pending.pop_back();
        out.push_back(next);
        for (auto child = next->Children().rbegin(); child != next->Children().rend(); ++child)
            pending.push_back(child->get());
    }
}

}  // namespace

std::vector<GameObject*> GameObjectsUtil::GetAllChilds(const GameObject* object) {
    std::vector<GameObject*> result;
    AppendDescendants(object, result);
    return result;
}

std::vector<GameObject*> GameObjectsUtil::GetAllChildsAndParrent(GameObject* object) {
    std::vector<GameObject*> result;
    // Without this check a null object would become the list's first entry.
    if (!object) return result;
    result.push_back(object);
    AppendDescendants(object, result);
    return result;
}

std::vector<GameObject*> GameObjectsUtil::GetChildsAndParrent(GameObject* object) {
    std::vector<GameObject*> result;
    if (!object) return result;
    result.push_back(object);
    for (const auto& child : object->Children()) result.push_back(child.get());
    return result;
}

std::vector<GameObject*> GameObjectsUtil::GetObjectsByFilter(const GameObject* root, const std::vector<std::string>& filters) {
    // The root's own name is not tested, and a descendant can pass even when its parent does not.
    return FilterObjects(GetAllChilds(root), filters);
}

std::vector<GameObject*> GameObjectsUtil::FilterObjects(const std::vector<GameObject*>& objects,
                                                        const std::vector<std::string>& filters) {
    std::vector<GameObject*> result;
    for (GameObject* object : objects)
        if (PassFilter(object, filters)) result.push_back(object);
    return result;
}

bool GameObjectsUtil::PassFilter(const GameObject* object, const std::vector<std::string>& filters) {
    if (!object) return false;
    // Each text is searched for on its own, so order and overlap do not matter: "Rock" and "gR"
    // both match BigRock. An empty text matches every name.
    for (const std::string& filter : filters)
        if (object->Name().find(filter) == std::string::npos) return false;
    return true;
}

}  // namespace game
