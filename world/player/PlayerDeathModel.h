#pragma once
// The player's protected time after a revival (saved, so a quit while protected resumes
// the countdown) and the saved death count, with the revival events.
//
// Scene data: { "type": "PlayerDeathModel", "_data": {"_uuid": "..."}, "_deathData": {"_uuid": "..."},
//               "_imunitetDuration": 5 }
#include <cstdint>

#include "core/Game.h"
#include "core/storage/DataBase.h"

namespace game {

class PlayerDeathModel : public Behaviour {
public:
    struct Data : DataBase {
        float ImunitetRemaining = 0;
        void SetImunitetRemaining(float value) {
            ImunitetRemaining = value;
            ChangeData();
        }
        RECORD_FIELDS(Data, ImunitetRemaining)
    };
    struct DeathData : DataBase, IImmortal {
        std::int32_t DeathCount = 0;
        void SetDeathCount(std::int32_t value) {
            DeathCount = value;
            ChangeData();
        }
        RECORD_FIELDS(DeathData, DeathCount)
    };

    void OnEnable() override;

    float ImunitetDuration() const { return _imunitetDuration; }
    float ImmunitetRemaining() const { return _data.ImunitetRemaining; }
    void SetImmunitetRemaining(float value) { _data.SetImunitetRemaining(value); }
    bool IsImmunable() const { return _data.ImunitetRemaining > 0; }
    std::int32_t DeathCount() const { return _deathData.DeathCount; }
    void SetDeathCount(std::int32_t value) { _deathData.SetDeathCount(value); }

    void Revival();
    void PrelimRevival();
    void BeginImunitet();
    void UpdateDeathCounter();
    void ImmunitetProcess(float deltaTime);

    Event<> OnPreRevival;
    Event<> OnRevival;
    Event<> OnRevivalPrelim;
    Event<> OnBeginImunitet;
    Event<> OnEndImunitet;

    Data& GetData() { return _data; }
    DeathData& GetDeathData() { return _deathData; }

    FIELDS(PlayerDeathModel, _data, _deathData, _imunitetDuration)

private:
    Data _data;
    DeathData _deathData;
    float _imunitetDuration = 0;
    bool _loaded = false;
};

}  // namespace game
