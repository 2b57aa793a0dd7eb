#pragma once
#include "engine/render/ScreenState.h"

namespace engine {

// Everything about drawing that the engine keeps, headless or not; the window
// back end reads it each frame.
struct RenderState {
    ScreenState screen;
};

}  // namespace engine
