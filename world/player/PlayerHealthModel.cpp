/*
 * Holds the player's health as a base value with an addon layer over it, both kept in the saved
 * record. Operations write the record first and raise events afterwards, so listeners read the
 * finished result; the change event goes before the added-health and death events. While
 * _isCantRecieveDamage is set, both AdjustHealth forms, AddBonus and AddAddon return without
 * effect, healing included, whereas SetHealth, RefillHealth and KillPlayer still act.
 */
#include "world/player/PlayerHealthModel.h"

#include <algorithm>
#include <cmath>

#include "core/storage/LoadedChecks.h"
#include "core/storage/StorageModel.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

void PlayerHealthModel::ValidateFields(ReadContext& context) const {
    if (_addonLevels.empty()) context.At("_addonLevels", [&] { context.Fail("is empty (the scene gives at least one level)"); });
}

void PlayerHealthModel::Awake() {
    if (_addonLevels.empty()) {
        // Every addon ceiling is read from this list: the scene must give at least one level.
        Log::Error("PlayerHealthModel " + GetGameObject().Path() + ": _addonLevels is empty (the scene gives at least one level)");
        Application::Quit(1);
    }
}

void PlayerHealthModel::Data::CheckLoaded(std::vector<std::string>& problems) {
    // The upper bound is raised to at least 0, so a negative maximum in the scene cannot turn the
    // range upside down.
    ClampLoaded(problems, "Health", Health, 0.0f, std::max(healthMax, 0.0f));
    // A level past the list reads its last ceiling, as GetAddonMax does.
    if (addonLevels.empty()) return;
    // With ceilings 0, 20 and 40, level 7 reads index 2 and gets 40, while level -1 reads index 0.
    // AddonLevel itself is left as loaded.
    const auto level = static_cast<std::size_t>(std::max(AddonLevel, 0));
    const float addonMax = addonLevels[std::min(level, addonLevels.size() - 1)];
    ClampLoaded(problems, "HealthAddon", HealthAddon, 0.0f, std::max(addonMax, 0.0f));
}

void PlayerHealthModel::OnEnable() {
    // Enabling again must not load the record a second time over the health the player has now.
    if (_loaded) return;
    _loaded = true;
    // The ceilings go into the record before it is processed, since CheckLoaded sees only the
    // record's own fields and would otherwise measure against the defaults.
    _data.healthMax = _healthMax;
    _data.addonLevels = _addonLevels;
    if (auto* storage = SceneManager::FindObjectOfType<StorageModel>()) storage->TryProcessing(_data);
}

float PlayerHealthModel::GetAddonMax(int level) const {
    // Needed before the index is worked out: size() - 1 on an empty list would wrap to a huge
    // number.
    if (_addonLevels.empty()) return 0;
    if (level < 0) level = 0;
    const auto index = std::min(static_cast<std::size_t>(level), _addonLevels.size() - 1);
    return _addonLevels[index];
}

void PlayerHealthModel::SetHealth(float value) {
    if (std::isnan(value)) return;
    // Below zero is dead, not a living player with negative health.
    value = std::max(value, 0.0f);
    // With a maximum of 100 and an addon ceiling of 20, a value of 130 gives base 100 and addon
    // 20, and 70 gives base 70 and no addon.
    if (value < _healthMax) {
        _data.SetHealth(value);
        _data.SetHealthAddon(0);
    } else {
        _data.SetHealth(_healthMax);
        _data.SetHealthAddon(std::clamp(value - _healthMax, 0.0f, std::max(0.0f, HealthAddonMax())));
    }
    _onChangeHealth.Invoke();
    // The exact comparison works because the lower clamps yield exactly 0. Death is raised on each
    // call that ends at zero, also for a player already dead.
    if (HealthCurrent() == 0) _onDeath.Invoke();
}

void PlayerHealthModel::RaiseAfterAdjust(float adjustment) {
    // Runs after either AdjustHealth form once its guard has passed, even when no path changed a
    // value.
    _onChangeHealth.Invoke();
    if (adjustment > 0) OnAddHealth.Invoke();
    if (HealthCurrent() == 0) _onDeath.Invoke();
}

void PlayerHealthModel::AdjustHealth(float adjustment) {
    if (_isCantRecieveDamage || !std::isfinite(adjustment)) return;
    if (adjustment < 0)
        DamagePath(adjustment);
    else
        PlainAddPath(adjustment);
    RaiseAfterAdjust(adjustment);
}

void PlayerHealthModel::AdjustHealth(float adjustment, bool isOverflow) {
    if (_isCantRecieveDamage || !std::isfinite(adjustment)) return;
    if (adjustment < 0)
        DamagePath(adjustment);
    else if (isOverflow && _data.Health + adjustment > _healthMax)
        OverflowPath(adjustment);
    else if (HealthCurrent() < _healthMax)
        PlainAddPath(adjustment);
    RaiseAfterAdjust(adjustment);
}

void PlayerHealthModel::DamagePath(float adjustment) {
    // The addon absorbs the hit first. With addon 15 and base 100, a hit of -40 leaves r at -25,
    // so the addon empties and the base drops to 75; a hit of -10 leaves addon 5 and the base
    // untouched.
    const float r = _data.HealthAddon + adjustment;
    float rest = 0;
    if (r < 0) {
        _data.SetHealthAddon(0);
        rest = r;
    } else if (r > _healthBonus) {
        _data.SetHealthAddon(_healthBonus);
        rest = r - _healthBonus;
    } else {
        _data.SetHealthAddon(r);
    }
    _data.SetHealth(std::clamp(_data.Health + rest, 0.0f, _healthMax));
}

void PlayerHealthModel::PlainAddPath(float adjustment) {
    // The addon is not touched, and whatever passes the maximum is lost: 95 plus 10 ends at 100.
    _data.SetHealth(std::clamp(_data.Health + adjustment, 0.0f, _healthMax));
}

void PlayerHealthModel::OverflowPath(float adjustment) {
    _data.SetHealth(_healthMax);
    _data.SetHealthAddon(std::clamp(_data.HealthAddon + adjustment, 0.0f, std::max(0.0f, _healthBonus)));
}

// Adds amount to the health, kept within 0 and the maximum; what overflows the maximum goes
// to the addon, which stays within 0 and addonCap.
void PlayerHealthModel::HealBy(float amount, float addonCap) {
    // Base 90 with an amount of 20 and a maximum of 100 makes t 110: the base fills up and 10 goes
    // on to the addon.
    const float t = _data.Health + amount;
    float overflow = 0;
    if (t < 0) {
        _data.SetHealth(0);
    } else if (t > _healthMax) {
        _data.SetHealth(_healthMax);
        overflow = t - _healthMax;
    } else {
        _data.SetHealth(t);
    }
    // addonCap must not be negative, because std::clamp needs its low bound no higher than its
    // high one; both callers raise it to at least 0.
    if (overflow > 0) _data.SetHealthAddon(std::clamp(_data.HealthAddon + overflow, 0.0f, addonCap));
}

void PlayerHealthModel::AddBonus() {
    if (_isCantRecieveDamage) return;
    HealBy(_healthBonus, std::max(0.0f, _healthBonus));
    _onChangeHealth.Invoke();
    OnAddHealth.Invoke();
}

void PlayerHealthModel::AddAddon() {
    if (_isCantRecieveDamage) return;
    const float addonMax = std::max(0.0f, HealthAddonMax());
    // The level's ceiling serves as both amount and cap: at ceiling 20, base 90 and addon 5 become
    // base 100 and addon 15.
    HealBy(addonMax, addonMax);
    _onChangeHealth.Invoke();
    OnAddHealth.Invoke();
    if (HealthCurrent() == 0) _onDeath.Invoke();
}

void PlayerHealthModel::RefillHealth() {
    _data.SetHealth(_healthMax);
    _data.SetHealthAddon(0);
    _onChangeHealth.Invoke();
}

void PlayerHealthModel::KillPlayer() {
    _data.SetHealth(0);
    _onDeath.Invoke();
}

void PlayerHealthModel::SetAddonLevel(std::int32_t level) {
    // Stored as given, even outside the list; GetAddonMax brings the level into range when a
    // ceiling is read.
    _data.SetAddonLevel(level);
    OnChangeAddonLevel.Invoke();
}

float PlayerHealthModel::AdjustValue(float& value, float adjustment, float min, float max) {
    const float sum = value + adjustment;
    value = std::clamp(sum, min, max);
    // The answer keeps its sign: within 0..100, 90 plus 30 stores 100 and answers 20, while 10
    // minus 30 stores 0 and answers -20.
    if (sum > max) return sum - max;
    if (sum < min) return sum - min;
    return 0;
}

REGISTER_COMPONENT(PlayerHealthModel)

}  // namespace game
