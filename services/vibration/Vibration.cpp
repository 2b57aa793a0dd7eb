#include "services/vibration/Vibration.h"

#include "engine/haptics/Haptics.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void Vibration::Vibrate() {
    if (!_model) {
        ModelsSystem* models = ModelsSystem::Instance();
        _model = Handle<VibrationModel>(models ? models->Get<VibrationModel>() : nullptr);
    }
    // With no setting in the scene the device keeps still.
    if (VibrationModel* model = _model.Get(); model && model->IsVibtationOn()) engine::Haptics::Current().Vibrate();
}

}  // namespace game

REGISTER_COMPONENT(game::Vibration, OPERATION(game::Vibration, Vibrate))
