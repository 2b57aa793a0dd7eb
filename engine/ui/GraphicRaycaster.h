#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

// Lets pointers hit the graphics of the canvas on its object. Every canvas is hit
// without one; a disabled one switches hits off for the canvas (and its nested
// canvases that do not sort on their own).
class GraphicRaycaster : public Behaviour {};

}  // namespace engine
