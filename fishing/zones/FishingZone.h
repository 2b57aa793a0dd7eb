#pragma once
// A stretch of water the cast can hit, with a small saved stock of fish: every catch takes
// one, and the zone refills one fish per fishRespawnTime of play up to maxFishCount. The
// deadline of the next fish is saved in real UTC ticks, so after an absence one fish comes
// at once and each further fish needs a full interval of play.
//
// The record is read from its file on the zone's first enable only (a later enable must not
// bring back an older file over a catch made since); every enable tracks it, runs the
// refill check and shows whether fish are here.
//
// Scene data: { "type": "FishingZone", "_data": { "_uuid": "...", "_fishCount": 1 },
//               "maxFishCount": 3, "fishRespawnTime": 20, "fishIndicator": { "ref": "/Sea/Fish" } }
#include <cstdint>
#include <vector>

#include "core/storage/DataBase.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class StorageModel;

class FishingZone : public Behaviour {
public:
    struct Data : DataBase {
        std::int32_t _fishCount = 1;
        std::int64_t _timeForNextFish = 0;  // real-time ticks of the next fish
        void SetFishCount(int newVal) {
            _fishCount = newVal;
            ChangeData();
        }
        void SetTimeForNextFish(std::int64_t ticks) {
            _timeForNextFish = ticks;
            ChangeData();
        }
        // Not saved: the zone's maxFishCount, which a loaded count never exceeds.
        int stockLimit = 3;
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, _fishCount, _timeForNextFish)
    };

    void OnEnable() override;
    void Update() override;

    int fishCount() const { return _data._fishCount; }
    // Stores the count (never below 0), saves the deadline, runs the refill check and shows
    // whether fish are here. A catch and the refill are the only writers.
    void SetFishCount(int count);
    bool isFishHere() const { return _data._fishCount > 0; }
    bool isOnSpawn() const { return _onSpawn; }
    // Seconds from now to the saved deadline, within 0..fishRespawnTime: a deadline further
    // away (a clock set back, a damaged file) counts as one interval.
    float timeForNextSpawn() const;
    // The deadline becomes now plus that many seconds.
    void SetTimeForNextSpawn(float seconds);

    // Saves the deadline of a remembered wait, then starts a wait when below the maximum.
    void RefillCheck();
    // Raises onSetFishVisible, then turns the indicator's particle emission on or off.
    void SetFishVisible(bool isVisible);

    int MaxFishCount() const { return maxFishCount; }
    float FishRespawnTime() const { return fishRespawnTime; }
    float SpawnTime() const { return spawnTime; }
    float SpawnAt() const { return spawnAt; }
    const Data& GetData() const { return _data; }
    Data& GetData() { return _data; }

    Event<bool> onSetFishVisible;

    FIELDS(FishingZone, _data, storageModel, maxFishCount, fishRespawnTime, fishIndicator)

private:
    void SaveDeadline();
    void StartWait();
    // One step of the wait: adds the frame's time, or adds the fish once the wait is over.
    void StepWait(float deltaTime);
    StorageModel* Storage();

    Data _data;
    Handle<StorageModel> storageModel;
    std::int32_t maxFishCount = 3;
    float fishRespawnTime = 20;
    Handle<GameObject> fishIndicator;

    std::vector<Handle<ParticleSystem>> fishParticles;
    bool _particlesCollected = false;
    bool _loaded = false;
    bool _onSpawn = false;          // a refill wait is remembered
    std::int64_t _waitStartFrame = -1;
    float spawnTime = 0;
    float spawnAt = 0;
};

}  // namespace game
