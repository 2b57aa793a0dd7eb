#include "services/vibration/VibrationModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void VibrationModel::SetIsVibtationOn(bool value) {
    Init();
    const bool changed = _data.isVibtationOn != value;
    // Every write marks the record, the same value too: the settings window writes back what it shows.
    _data.isVibtationOn = value;
    _data.ChangeData();
    if (changed) OnVibrationChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::VibrationModel)
