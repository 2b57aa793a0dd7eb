#include "fishing/zones/FishingZone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/injection/ModelsSystem.h"
#include "core/storage/LoadedChecks.h"
#include "core/storage/StorageModel.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "world/time/GameTimeModel.h"

namespace game {

StorageModel* FishingZone::Storage() {
    if (StorageModel* storage = storageModel.Get()) return storage;
    if (auto* models = ModelsSystem::Instance())
        if (auto* storage = models->Get<StorageModel>()) return storage;
    return SceneManager::FindObjectOfType<StorageModel>();
}

void FishingZone::Data::CheckLoaded(std::vector<std::string>& problems) {
    ClampLoaded(problems, "_fishCount", _fishCount, 0, std::max(stockLimit, 0));
    // Ticks count from the year 1: a deadline before it comes from no clock.
    ClampLoaded(problems, "_timeForNextFish", _timeForNextFish, std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
}

void FishingZone::OnEnable() {
    _data.stockLimit = maxFishCount;
    if (StorageModel* storage = Storage()) {
        if (!_loaded)
            storage->TryProcessing(_data);
        else
            storage->Tracking(_data);
    }
    _loaded = true;
    // A damaged file may hold a negative count: the stock never lies below 0.
    if (_data._fishCount < 0) _data._fishCount = 0;
    RefillCheck();
    SetFishVisible(_data._fishCount > 0);
}

void FishingZone::Update() {
    if (!_onSpawn) return;
    // The frame that started the wait already counted its time.
    if (_waitStartFrame == Time::FrameCount()) return;
    StepWait(Time::DeltaTime());
}

void FishingZone::SetFishCount(int count) {
    _data._fishCount = std::max(count, 0);
    _data.ChangeData();
    SaveDeadline();
    RefillCheck();
    SetFishVisible(_data._fishCount > 0);
}

float FishingZone::timeForNextSpawn() const {
    const double interval = std::max(static_cast<double>(fishRespawnTime), 0.0);
    // A damaged save may hold any deadline: the difference is taken without overflowing.
    std::int64_t ticksLeft = 0;
    if (__builtin_sub_overflow(_data._timeForNextFish, GameTimeModel::RealTimeNowTick(), &ticksLeft))
        return _data._timeForNextFish < 0 ? 0.0f : static_cast<float>(interval);  // long past, or far ahead
    const double seconds = static_cast<double>(ticksLeft) / engine::TicksPer::Second;
    return static_cast<float>(std::clamp(seconds, 0.0, interval));
}

void FishingZone::SetTimeForNextSpawn(float seconds) {
    _data._timeForNextFish = GameTimeModel::RealTimeNowTick() + GameTimeModel::GetTicks(seconds);
    _data.ChangeData();
}

void FishingZone::RefillCheck() {
    if (_onSpawn) SaveDeadline();
    if (_data._fishCount < maxFishCount) StartWait();
    else _onSpawn = false;  // full: a wait still remembered would add a fish past the maximum
}

void FishingZone::SaveDeadline() {
    const float remaining =
        _onSpawn && _data._fishCount < maxFishCount ? fishRespawnTime - spawnTime : fishRespawnTime;
    SetTimeForNextSpawn(std::max(remaining, 0.0f));
}

void FishingZone::StartWait() {
    // The remembered wait, if any, is replaced by a new one of the time left.
    _onSpawn = true;
    spawnAt = timeForNextSpawn();
    spawnTime = 0;
    _waitStartFrame = Time::FrameCount();
    StepWait(Time::DeltaTime());
}

void FishingZone::StepWait(float deltaTime) {
    if (spawnTime < spawnAt) {
        spawnTime += deltaTime;
        return;
    }
    _onSpawn = false;
    spawnTime = 0;
    SetFishCount(_data._fishCount + 1);
}

void FishingZone::SetFishVisible(bool isVisible) {
    onSetFishVisible.Invoke(isVisible);
    if (!_particlesCollected && fishIndicator) {
        _particlesCollected = true;
        std::vector<ParticleSystem*> found;
        fishIndicator->GetComponentsInChildren(found, true);
        for (ParticleSystem* particles : found) fishParticles.emplace_back(particles);
    }
    for (const auto& handle : fishParticles) {
        ParticleSystem* particles = handle.Get();
        if (!particles) continue;
        if (isVisible) {
            if (!particles->IsEmitting()) particles->Play(false);
        } else {
            particles->Stop(false);
        }
    }
}

}  // namespace game

REGISTER_COMPONENT(game::FishingZone)
