/*
 * Holds a scene's name, build index and root objects, and searches them by path or component type.
 * The scene owns its roots, and each root owns the tree below it, so destroying the scene destroys
 * its objects. Copying is disabled because of that ownership.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

// A loaded scene: a list of root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _isLoaded; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    // A root or descendant by path "/A/B" (a leading slash is optional).
    GameObject* Find(std::string_view path) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        // Roots are tried in list order, each depth first, so the first match in that order wins.
        for (const auto& root : _roots)
            if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& root : _roots) root->GetComponentsInChildren(out, includeInactive);
    }

private:
    friend class GameObject;
    friend class SceneManager;
    friend struct SceneManagerState;
    friend class World;
    std::string _name;
    int _buildIndex;
    // While this is false, GameObject::ActiveInHierarchy is false for every object in the scene,
    // whatever their own flags say.
    bool _isLoaded = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
