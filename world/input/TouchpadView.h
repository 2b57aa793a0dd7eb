#pragma once
// The full-screen area behind the HUD that looks around.
#include "world/input/PointerViewBase.h"

namespace game {

class TouchpadView : public PointerViewBase {};

}  // namespace game
