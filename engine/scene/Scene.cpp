/*
 * Looks up an object in a scene by path, matching the first name against the roots and leaving the
 * rest to Transform::Find.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // For "/A/B/C" the root is A and "B/C" is searched below it. A miss moves on to the next
        // root, as several may be named A.
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetGameObject();
    }
    return nullptr;
}

}  // namespace engine
