#pragma once
#include <optional>

#include "engine/render/Rect.h"

namespace engine {

// The screen's size as the engine keeps it.
struct ScreenState {
    int width = 1920;
    int height = 1080;
    bool fullScreen = false;
    std::optional<Rect> safeArea;  // none: the whole screen
    // Set by SetResolution, cleared by the window once it has resized.
    bool resolutionRequested = false;
};

}  // namespace engine
