#include "world/islands/Spawner.h"

#include "world/time/GameTimeModel.h"

namespace game {

Spawner::Spawner(Callback onSpawn, Callback onDespawn, GameTimeModel* gameTimeModel, std::int64_t resetTimeTicks,
                 std::int64_t lastSpawnTimeTicks)
    : resetTimeTicks(resetTimeTicks),
      lastSpawnTimeTicks(lastSpawnTimeTicks),
      gameTimeModel(gameTimeModel),
      onSpawn(std::move(onSpawn)),
      onDespawn(std::move(onDespawn)) {}

void Spawner::Tick() {
    if (SpawnCondition()) Spawn();
}

bool Spawner::SpawnCondition() const {
    if (_isSpawned) return false;
    if (lastSpawnTimeTicks == 0) return true;
    // A damaged save may hold any time: the difference is taken without overflowing.
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(GameTimeModel::RealTimeNowTick(), lastSpawnTimeTicks, &elapsed))
        return lastSpawnTimeTicks < 0;  // a time far in the past has long run out
    return elapsed > resetTimeTicks;
}

void Spawner::Spawn() {
    if (_isSpawned) Despawn();
    _isSpawned = true;
    if (onSpawn) onSpawn();
}

void Spawner::Despawn() {
    _isSpawned = false;
    lastSpawnTimeTicks = GameTimeModel::RealTimeNowTick();
    if (onDespawn) onDespawn();
}

}  // namespace game
