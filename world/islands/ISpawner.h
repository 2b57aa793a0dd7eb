#pragma once
// Something that puts an object out and takes it back: a bait point or a mineable object.

namespace game {

class ISpawner {
public:
    virtual ~ISpawner() = default;
    virtual bool IsSpawned() const = 0;
    virtual void Despawn() = 0;
    virtual void Spawn() = 0;
    virtual void Tick() = 0;
};

}  // namespace game
