#pragma once
// The hooked fish's health and the rhythm of the rod's hits. Nothing is saved; the rhythm
// comes from the scene's asset (data/fishing/FishHealthModeModel.json).
#include "inventory/data/FishingEnums.h"
#include "inventory/data/AssetOrInline.h"

namespace game {

struct FishHealthModeSettings {
    bool _stableDamage = false;  // the rod's full attack on every hit, wherever the marker is
    float _damageDelay = 1;      // seconds between two hits of the rod
    void Validate(ReadContext& context) const;
    FIELDS(FishHealthModeSettings, _stableDamage, _damageDelay)
};

class FishHealthModeModel : public Behaviour {
public:
    bool StableDamage() const { return _settings._stableDamage; }
    void SetStableDamage(bool value);
    float DamageDelay() const { return _settings._damageDelay; }
    void SetDamageDelay(float value) { _settings._damageDelay = value; }

    int FishFullHealth() const { return _fishFullHealth; }
    void SetFishFullHealth(int value) { _fishFullHealth = value; }
    // May go below 0.
    int FishHealth() const { return _fishHealth; }
    void SetFishHealth(int value) { _fishHealth = value; }

    // Only announces the hit: the caller lowers FishHealth itself first.
    void DoDamage(int damage, DamageType damageType) { OnDamage.Invoke(damage, damageType); }

    Event<> StableDamageChanged;
    Event<int, DamageType> OnDamage;

    FIELDS(FishHealthModeModel, _settings)

private:
    FishHealthModeSettings _settings;
    int _fishFullHealth = 0;
    int _fishHealth = 0;
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(FishHealthModeSettings)
