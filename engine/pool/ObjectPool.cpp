/*
 * Keeps switched-off copies of a template and hands them out again instead of making new ones.
 * Make creates and marks a copy, Get takes one from _waiting and switches it on, and Return
 * switches it off and puts it back. _all also tracks the copies in use. Both lists hold handles
 * that go null when an object is destroyed, so Forget prunes them before they are read or counted.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/pool/PooledObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

// The marker shares the pool's _self pointer without keeping it alive, so this gives null once the
// pool is destroyed.
ObjectPool* PooledObject::Pool() const {
    const auto pool = _pool.lock();
    return pool ? *pool : nullptr;
}

// Copies that can't be made are skipped, so the pool may start with fewer than initialCount.
ObjectPool::ObjectPool(std::string name, std::string templateName, int initialCount, bool fixedSize, Transform* holder)
    : _name(std::move(name)), _templateName(std::move(templateName)), _fixedSize(fixedSize), _holder(holder),
      _hasHolder(holder != nullptr), _self(std::make_shared<ObjectPool*>(this)) {
    for (int i = 0; i < initialCount; ++i)
        if (GameObject* object = Make()) _waiting.emplace_back(object);
}

ObjectPool::ObjectPool(std::string name, const GameObject& original, int initialCount, bool fixedSize, Transform* holder)
    : _name(std::move(name)), _original(const_cast<GameObject*>(&original)), _fixedSize(fixedSize), _holder(holder),
      _hasHolder(holder != nullptr), _self(std::make_shared<ObjectPool*>(this)) {
    for (int i = 0; i < initialCount; ++i)
        if (GameObject* object = Make()) _waiting.emplace_back(object);
}

ObjectPool::~ObjectPool() = default;

// Returns a switched-off copy listed in _all but not in _waiting; the caller decides whether it
// waits or goes out. Failures give null.
GameObject* ObjectPool::Make() {
    Transform* holder = _holder.Get();
    if (_hasHolder && !holder) return nullptr;  // the holder is gone, and the copies with it
    GameObject* object = nullptr;
    try {
        if (!_templateName.empty()) object = Instantiate(_templateName, holder);
        else if (GameObject* original = _original.Get()) object = Instantiate(*original, holder);
    } catch (const std::exception& error) {
        Log::Error("Pool " + _name + " cannot make a copy: " + error.what());
        return nullptr;
    }
    if (!object) {
        Log::Error("Pool " + _name + " has no template to copy");
        return nullptr;
    }
    auto* marker = object->GetComponent<PooledObject>();
    // A template may already carry a marker; it is reused and pointed at this pool.
    if (!marker) marker = object->AddComponent<PooledObject>();
    marker->_poolName = _name;
    marker->_pool = _self;
    object->SetActive(false);
    _all.emplace_back(object);
    return object;
}

void ObjectPool::Forget() {
    std::erase_if(_waiting, [](const Handle<GameObject>& object) { return !object; });
    std::erase_if(_all, [](const Handle<GameObject>& object) { return !object; });
}

GameObject* ObjectPool::Get(const Vector3& position, const Quaternion& rotation, Transform* parent) {
    GameObject* object = Get();
    if (!object) return nullptr;
    // Parent first, then pose, so the given position and rotation are what the copy ends up with.
    object->GetTransform().SetParent(parent, true);
    object->GetTransform().SetPositionAndRotation(position, rotation);
    return object;
}

GameObject* ObjectPool::Get() {
    // Without this, back() could be a destroyed copy and Get would return null while live ones
    // wait.
    Forget();
    GameObject* object = nullptr;
    if (!_waiting.empty()) {
        object = _waiting.back().Get();
        // The copy returned last goes out first. A fixed pool never replaces destroyed copies, so
        // it shrinks with them.
        _waiting.pop_back();
    } else if (!_fixedSize) {
        object = Make();
    }
    if (object) object->SetActive(true);
    return object;
}

bool ObjectPool::Return(GameObject* object) {
    if (!object) return false;
    auto* marker = object->GetComponent<PooledObject>();
    if (!marker || marker->Pool() != this) return false;
    Forget();
    // Listing a copy twice would hand the same object to two callers.
    for (const auto& waiting : _waiting)
        if (waiting.Get() == object) return true;  // already back
    object->SetActive(false);
    object->GetTransform().SetParent(_holder.Get(), true);
    _waiting.emplace_back(object);
    return true;
}

int ObjectPool::WaitingCount() {
    Forget();
    return static_cast<int>(_waiting.size());
}

int ObjectPool::TotalCount() {
    Forget();
    return static_cast<int>(_all.size());
}

}  // namespace engine
