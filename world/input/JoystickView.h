#pragma once
// The on-screen joystick: a base (the pivot, its centre) and a knob that follows the finger.
#include "engine/ui/RectTransform.h"
#include "world/input/PointerViewBase.h"

namespace game {

class JoystickView : public PointerViewBase {
public:
    RectTransform* Joystick() const { return _joystick.Get(); }
    RectTransform* Pivot() const { return _pivot.Get(); }
    FIELDS(JoystickView, _joystick, _pivot)

private:
    Handle<RectTransform> _joystick;
    Handle<RectTransform> _pivot;
};

}  // namespace game
