#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: it owns its components (the transform first) and its children.
class GameObject : public Object {
public:
    // A new active object at the root of the active scene, or under parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a transform of a given kind (a RectTransform for canvas elements).
    static GameObject* Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (_layer == layer) return;
        _layer = layer;
        ++_layerChanges;
    }
    // Counts layer changes of all objects: what caches layers (the physics queries) checks it.
    static std::uint64_t LayerChangeStamp() { return _layerChanges; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    // The scene this object belongs to (through its root), or null while detached.
    Scene* GetScene() const;
    // Path of names from the scene root, "/A/B/C".
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Behaviour, T>) component->SetHooks(Behaviour::HooksOf<T>());
        return static_cast<T*>(AddComponent(std::move(component)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        const ClassId id = ClassIdOf<std::remove_cv_t<T>>();
        for (const auto& component : _components)
            if (auto* typed = component->template AsClass<T>(id)) return typed;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        const ClassId id = ClassIdOf<std::remove_cv_t<T>>();
        for (const auto& component : _components)
            if (auto* typed = component->template AsClass<T>(id)) out.push_back(typed);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Depth first, this object first, children in order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : _children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        GetComponents(out);
        for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* node = this; node; node = node->_parent)
            if (auto* found = node->GetComponent<T>()) return found;
        return nullptr;
    }

    // Builds a detached, inactive-until-attached object: used by loaders and cloning.
    static std::unique_ptr<GameObject> CreateDetached(std::string name, std::unique_ptr<Transform> transform = nullptr);
    // Attaches a detached object under parent (or at the root of scene) and wakes it if active.
    static GameObject* Attach(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene);

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend struct SceneManagerState;
    GameObject(std::string name, std::unique_ptr<Transform> transform);

    // Detaches this object from its parent or scene, handing back ownership.
    std::unique_ptr<GameObject> Detach();
    // The root's scene while it is loaded.
    Scene* RootScene() const;
    void SetParentInternal(GameObject* parent, Scene* scene, int index = -1);

    std::string _name;
    int _layer = 0;
    static inline std::uint64_t _layerChanges = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _destroyQueued = false;
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
