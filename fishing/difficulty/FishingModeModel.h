#pragma once
// Which pull minigame runs and its test switches. Nothing is saved; the values come from
// the scene's asset (data/fishing/FishingModeModel.json) and the developer panel changes them.
#include "inventory/data/FishingEnums.h"
#include "inventory/data/AssetOrInline.h"

namespace game {

struct FishingModeSettings {
    FishingMode fishingMode = FishingMode::Tessmoor;
    bool _healthModeEnabled = false;      // won by health reaching 0 instead of by time
    bool _fastFishingModeEnabled = false;  // rod damage x10 and the short time limits
    bool _rewardFlow = true;               // false skips the after-catch reward flow
    float _badFishCnance = 0.1f;
    float _beterFishChance = 0.5f;
    void Validate(ReadContext& context) const;
    FIELDS(FishingModeSettings, fishingMode, _healthModeEnabled, _fastFishingModeEnabled, _rewardFlow, _badFishCnance,
           _beterFishChance)
};

class FishingModeModel : public Behaviour {
public:
    FishingMode GetFishingMode() const { return _settings.fishingMode; }
    // A different value is stored and announced; the same value does nothing.
    void SetFishingMode(FishingMode mode);
    bool InstantWin() const { return _settings.fishingMode == FishingMode::InstantWin; }

    bool HealthModeEnabled() const { return _settings._healthModeEnabled; }
    void SetHealthModeEnabled(bool value) { _settings._healthModeEnabled = value; }
    bool FastFishingModeEnabled() const { return _settings._fastFishingModeEnabled; }
    void SetFastFishingModeEnabled(bool value) { _settings._fastFishingModeEnabled = value; }
    bool RewardFlow() const { return _settings._rewardFlow; }
    void SetRewardFlow(bool value) { _settings._rewardFlow = value; }
    float BadFishCnance() const { return _settings._badFishCnance; }
    void SetBadFishCnance(float value) { _settings._badFishCnance = value; }
    float PreferFishWithBetterPriceChance() const { return _settings._beterFishChance; }
    void SetPreferFishWithBetterPriceChance(float value) { _settings._beterFishChance = value; }

    Event<> OnFishingModeChanged;

    FIELDS(FishingModeModel, _settings)

private:
    FishingModeSettings _settings;
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(FishingModeSettings)
