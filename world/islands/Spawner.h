#pragma once
// The respawn timer of a world object on the real UTC clock (time away from the game counts).
// Empty, it spawns once it was never emptied or once more than the reset time has passed since
// the last despawn; a clock set back before that despawn keeps it empty until the clock passes
// the despawn time plus the reset time again.
#include <cstdint>
#include <functional>

#include "world/islands/ISpawner.h"

namespace game {

class GameTimeModel;

class Spawner : public ISpawner {
public:
    using Callback = std::function<void()>;
    // The clock may be null: the real time is the engine's UTC clock either way.
    Spawner(Callback onSpawn, Callback onDespawn, GameTimeModel* gameTimeModel, std::int64_t resetTimeTicks,
            std::int64_t lastSpawnTimeTicks);

    bool IsSpawned() const override { return _isSpawned; }
    void Tick() override;
    bool SpawnCondition() const;
    void Spawn() override;
    void Despawn() override;

    std::int64_t ResetTimeTicks() const { return resetTimeTicks; }
    std::int64_t LastSpawnTimeTicks() const { return lastSpawnTimeTicks; }

private:
    std::int64_t resetTimeTicks;
    std::int64_t lastSpawnTimeTicks;  // the last despawn, 0 for never
    GameTimeModel* gameTimeModel;
    Callback onSpawn;
    Callback onDespawn;
    bool _isSpawned = false;
};

}  // namespace game
