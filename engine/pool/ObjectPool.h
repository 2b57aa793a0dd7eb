#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Transform;

// Reusable copies of a template (a data/templates name or a live object), made
// ahead of time, switched off while they wait. Get hands out a waiting copy, or a
// new one when none waits and the pool is not of fixed size; Return takes a copy
// back. Copies destroyed by others are forgotten.
class ObjectPool {
public:
    ObjectPool(std::string name, std::string templateName, int initialCount, bool fixedSize = false,
               Transform* holder = nullptr);
    ObjectPool(std::string name, const GameObject& original, int initialCount, bool fixedSize = false,
               Transform* holder = nullptr);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::string& Name() const { return _name; }
    // The data/templates name copies are made from; empty for a pool of a live object.
    const std::string& TemplateName() const { return _templateName; }
    bool FixedSize() const { return _fixedSize; }
    // A waiting copy, switched on, placed at the position and rotation under parent
    // (world placement); null when a fixed pool is empty or the template is missing.
    GameObject* Get(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
    GameObject* Get();
    // Switches a copy off and keeps it for later; false (and nothing done) for an
    // object that is not one of this pool's.
    bool Return(GameObject* object);
    int WaitingCount();
    int TotalCount();

private:
    GameObject* Make();
    void Forget();

    std::string _name;
    std::string _templateName;
    Handle<GameObject> _original;
    bool _fixedSize;
    Handle<Transform> _holder;
    bool _hasHolder;
    std::vector<Handle<GameObject>> _waiting;
    std::vector<Handle<GameObject>> _all;
    std::shared_ptr<ObjectPool*> _self;  // lets copies find their pool while it lives
};

}  // namespace engine
