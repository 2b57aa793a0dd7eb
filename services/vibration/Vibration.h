#pragma once
// A view's buzz: Vibrate asks the device for one short vibration, only while the player's
// vibration setting is on.
#include "engine/scene/Behaviour.h"
#include "services/vibration/VibrationModel.h"

namespace game {

class Vibration : public Behaviour {
public:
    void Vibrate();

private:
    Handle<VibrationModel> _model;
};

}  // namespace game
