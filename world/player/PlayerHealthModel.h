#pragma once
// The player's saved health: a base value up to _healthMax and an addon layer on top
// that takes damage first, with addon ceilings per addon level. No game flow hurts the
// player; the operations stand for the scene and for callers to come.
//
// Scene data: { "type": "PlayerHealthModel", "_data": {"_uuid": "...", "Health": 100},
//               "_healthMax": 100, "_addonLevels": [0, 20, 40], "_healthBonus": 20 }
// An empty _addonLevels is broken scene data and stops the game.
#include <vector>

#include "core/Game.h"
#include "core/storage/DataBase.h"
#include "world/player/IHealth.h"

namespace game {

class StorageModel;

class PlayerHealthModel : public Behaviour, public IHealth {
public:
    struct Data : DataBase {
        float Health = 100;
        float HealthAddon = 0;
        std::int32_t AddonLevel = 0;
        void SetHealth(float value) {
            Health = value;
            ChangeData();
        }
        void SetHealthAddon(float value) {
            HealthAddon = value;
            ChangeData();
        }
        void SetAddonLevel(std::int32_t value) {
            AddonLevel = value;
            ChangeData();
        }
        // Not saved: the model's ceilings, which a loaded value never passes.
        float healthMax = 100;
        std::vector<float> addonLevels;
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, Health, HealthAddon, AddonLevel)
    };

    void Awake() override;
    void ValidateFields(ReadContext& context) const;
    void OnEnable() override;

    // IHealth
    bool IsDead() const override { return HealthCurrent() == 0; }
    float Health() const override { return _data.Health; }
    float HealthMax() const override { return _healthMax; }
    void AdjustHealth(float adjustment) override;
    void SetHealth(float value) override;
    Event<>& OnChangeHealth() override { return _onChangeHealth; }
    Event<>& OnDeath() override { return _onDeath; }

    float HealthAddon() const { return _data.HealthAddon; }
    std::int32_t AddonLevel() const { return _data.AddonLevel; }
    float HealthCurrent() const { return _data.Health + _data.HealthAddon; }
    float HealthCurrentMax() const { return std::max(HealthCurrent(), _healthMax); }
    float HealthBonus() const { return _healthBonus; }
    const std::vector<float>& AddonLevels() const { return _addonLevels; }
    float GetAddonMax(int level) const;
    float HealthAddonMax() const { return GetAddonMax(_data.AddonLevel); }
    float HealthAllMax() const { return _healthMax + HealthAddonMax(); }

    void AdjustHealth(float adjustment, bool isOverflow);
    void AddBonus();
    void AddAddon();
    void RefillHealth();
    void KillPlayer();
    void SetAddonLevel(std::int32_t level);
    void CantRecieveDamage(bool value) { _isCantRecieveDamage = value; }
    bool IsCantRecieveDamage() const { return _isCantRecieveDamage; }
    // Adds the adjustment to value, keeps it within min..max, and answers how far past the limit it went.
    static float AdjustValue(float& value, float adjustment, float min, float max);

    Event<> OnAddHealth;
    Event<> OnChangeAddonLevel;
    Data& GetData() { return _data; }

    FIELDS(PlayerHealthModel, _data, _healthMax, _addonLevels, _healthBonus)

private:
    void HealBy(float amount, float addonCap);
    void DamagePath(float adjustment);
    void PlainAddPath(float adjustment);
    void OverflowPath(float adjustment);
    void RaiseAfterAdjust(float adjustment);

    Data _data;
    float _healthMax = 100;
    std::vector<float> _addonLevels;
    float _healthBonus = 0;
    Event<> _onChangeHealth;
    Event<> _onDeath;
    bool _isCantRecieveDamage = false;
    bool _loaded = false;
};

}  // namespace game
