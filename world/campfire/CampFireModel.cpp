/*
 * Runs two independent countdowns from OnUpdate, fuel while lit and boost time while positive, and
 * raises events as they change state. All changes go through the record's setters, which also
 * report the data as changed.
 */
#include "world/campfire/CampFireModel.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace game {

float CampFireModel::BoostRemainingTimeNormalized() const {
    // Written as a negated test so that a NaN length also gives 0; 15 seconds left of 30 gives
    // 0.5.
    if (!(_boostTime > 0)) return 0;  // a boost of no length has nothing left to show
    return _data.BoostRemainingTime / _boostTime;
}

void CampFireModel::Boost() {
    // Boosting again refills the time to full length rather than adding to it.
    _data.SetBoostRemainingTime(_boostTime);
    OnStartBoost.Invoke();
}

void CampFireModel::SetFire(bool on) {
    _data.SetIsFire(on);
    OnChangeFireState.Invoke();
}

void CampFireModel::OnUpdate(float d) {
    if (IsFire()) {
        _data.SetFuelAmount(_data.FuelAmount - _fuelPerSeconds * d);
        // A fire lit without fuel goes out here on its next update.
        if (_data.FuelAmount <= 0) SetFire(false);
    }
    if (_data.BoostRemainingTime > 0) {
        _data.SetBoostRemainingTime(_data.BoostRemainingTime - d);
        OnUpdateBoostRemainingTime.Invoke();
        if (_data.BoostRemainingTime <= 0) {
            // Clamped before the event, so listeners of OnEndBoost read exactly 0.
            _data.SetBoostRemainingTime(0);
            OnEndBoost.Invoke();
        }
    }
}

float CampFireModel::GetDeltaTimeCook(float d, bool canBeBoosted) const {
    // With a multiplier of 2, a 0.02 second frame counts as 0.04.
    return IsBoost() && canBeBoosted ? _boostMultiplier * d : d;
}

void CampFireModel::ValidateFields(ReadContext& context) const {
    const auto check = [&](const char* name, float value) {
        if (!std::isfinite(value) || value < 0)
            context.At(name, [&] { context.Fail("expected a number of at least 0, not " + std::to_string(value)); });
    };
    check("_fuelPerSeconds", _fuelPerSeconds);
    check("_boostTime", _boostTime);
    check("_boostMultiplier", _boostMultiplier);
}

}  // namespace game

REGISTER_COMPONENT(game::CampFireModel, OPERATION(game::CampFireModel, Boost), OPERATION(game::CampFireModel, SetFire),
                   OPERATION(game::CampFireModel, OnUpdate))
