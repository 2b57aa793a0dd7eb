/*
 * Builds trees of game objects, moves them around and tells World when an object starts or stops
 * being active. Ownership runs downwards: a scene holds its roots, an object holds its children
 * and components, and _parent, _scene and _transform are plain pointers that must be kept in step
 * with those lists. Objects start out detached and join a scene through Attach. SetActive and
 * SetParentInternal compare ActiveInHierarchy before and after their change and call World only
 * when the answer flips.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    transform->Row();
    transform->_gameObject = this;
    // The raw pointer is taken before the move and stays valid, because moving the unique_ptr does
    // not move the transform itself. The transform must be the first entry: the destructor pops
    // from the back, so it goes last.
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children go first, then the components, the transform last.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::move(transform)));
    object->Row();
    return object;
}

GameObject* GameObject::Create(std::string name, Transform* parent) { return Create(std::move(name), nullptr, parent); }

GameObject* GameObject::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    return Attach(CreateDetached(std::move(name), std::move(transform)), parent,
                  parent ? nullptr : SceneManager::ActiveSceneForNewObjects());
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene) {
    // Taken before the move, since object is null once a list owns it. If neither parent nor scene
    // is given, object still owns the tree and the throw destroys it.
    GameObject* raw = object.get();
    if (parent) {
        parent->GetGameObject()._children.push_back(std::move(object));
        raw->_parent = &parent->GetGameObject();
    } else if (scene) {
        scene->_roots.push_back(std::move(object));
        raw->_scene = scene;
    } else {
        throw std::logic_error("GameObject::Attach needs a parent or a scene");
    }
    // A canvas above sees the object join it, elements and all (a plain object can hold some).
    raw->_transform->NotifyChangedAtOrAbove();
    // This must follow the linking above, because ActiveInHierarchy climbs _parent and reads the
    // root's _scene. Under a parent that is itself detached the answer is false and World is not
    // called.
    if (raw->ActiveInHierarchy()) World::Current().Activate(*raw);
    return raw;
}

bool GameObject::ActiveInHierarchy() const {
    const GameObject* node = this;
    for (; node; node = node->_parent)
        if (!node->_activeSelf) return false;
    // All flags up to the root are on, but a detached tree or a scene that is not loaded still
    // counts as inactive.
    return RootScene() != nullptr;
}

Scene* GameObject::RootScene() const {
    const GameObject* node = this;
    while (node->_parent) node = node->_parent;
    return node->_scene && node->_scene->IsLoaded() ? node->_scene : nullptr;
}

// Unlike RootScene, this also returns a scene that is not loaded.
Scene* GameObject::GetScene() const {
    const GameObject* node = this;
    while (node->_parent) node = node->_parent;
    return node->_scene;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _transform->NotifyChangedAtOrAbove();
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    // Under an inactive parent both answers are false, so only the flag changes and World hears
    // nothing.
    const bool isActive = ActiveInHierarchy();
    if (wasActive && !isActive) World::Current().Deactivate(*this);
    if (!wasActive && isActive) World::Current().Activate(*this);
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    // The climb gathers names leaf first, so the loop below walks the chain backwards: C, B, A
    // becomes "/A/B/C".
    for (const GameObject* node = this; node; node = node->_parent) chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += '/';
        path += (*it)->_name;
    }
    return path;
}

// Takes ownership in every case: a refused component is destroyed on return and the caller gets
// null.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (component->Is<Transform>()) {
        Log::Error("A game object has exactly one transform: " + Path());
        return nullptr;
    }
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->Row();
    _transform->NotifyChanged();
    _components.push_back(std::move(component));
    if (ActiveInHierarchy()) World::Current().ComponentAdded(*raw);
    return raw;
}

// Only unlinks: World is not told, so a caller that moves an active object has to compare its
// state itself, as SetParentInternal does.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (_parent)
        list = &_parent->_children;
    else if (_scene)
        list = &_scene->_roots;
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& child) { return child.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    _parent = nullptr;
    _scene = nullptr;
    return owned;
}

void GameObject::SetParentInternal(GameObject* parent, Scene* scene, int index) {
    // Read before Detach, which clears the links and would make the answer false. A move between
    // two active parents gives true before and after, so World is not called.
    const bool wasActive = ActiveInHierarchy();
    // A canvas sees an element (or a plain object holding elements) leave or join it.
    _transform->NotifyChanged();
    if (_parent) _parent->_transform->NotifyChangedAtOrAbove();
    if (parent) parent->_transform->NotifyChangedAtOrAbove();
    std::unique_ptr<GameObject> owned = Detach();
    if (!owned) {
        Log::Error("Cannot move " + Path() + ": it is not part of a scene");
        return;
    }
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent) {
        _parent = parent;
        list = &parent->_children;
    } else {
        _scene = scene ? scene : SceneManager::ActiveSceneForNewObjects();
        list = &_scene->_roots;
    }
    // The index counts positions after the object has left its old list. Moving A in [A, B, C] to
    // index 2 inserts into [B, C] and gives [B, C, A]. A negative or too large index appends.
    if (index < 0 || index > static_cast<int>(list->size()))
        list->push_back(std::move(owned));
    else
        list->insert(list->begin() + index, std::move(owned));
    const bool isActive = ActiveInHierarchy();
    if (wasActive && !isActive) World::Current().Deactivate(*this);
    if (!wasActive && isActive) World::Current().Activate(*this);
}

}  // namespace engine
