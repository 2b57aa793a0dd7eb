#include "services/vibration/VibrationModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void VibrationModel::SetIsVibtationOn(bool value) {
    Init();
    if (_data.isVibtationOn == value) return;
    _data.isVibtationOn = value;
    _data.ChangeData();
    OnVibrationChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::VibrationModel)
