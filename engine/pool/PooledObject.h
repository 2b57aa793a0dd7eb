#pragma once
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

class ObjectPool;

// Marks an object made by a pool: which pool it came from.
class PooledObject : public Behaviour {
public:
    const std::string& PoolName() const { return _poolName; }
    // The pool, or null once it is gone.
    ObjectPool* Pool() const;

private:
    friend class ObjectPool;
    std::string _poolName;
    std::weak_ptr<ObjectPool*> _pool;
};

}  // namespace engine
