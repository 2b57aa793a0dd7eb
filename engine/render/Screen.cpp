/*
 * Reads and writes the current engine's ScreenState. The size changes in two ways: SetResolution
 * also raises resolutionRequested, which asks the window to resize, while NotifySize records a
 * size that already applies and leaves the flag alone, so a report is not mistaken for a request.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/render/RenderState.h"

namespace engine {
namespace {
ScreenState& State() { return Engine::Current().GetRender().screen; }
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
bool Screen::FullScreen() { return State().fullScreen; }

Rect Screen::SafeArea() {
    const ScreenState& state = State();
    // A set area is returned as it is, even after the size changes; the fallback is built from the
    // size at each call.
    if (state.safeArea) return *state.safeArea;
    return {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // A bad size drops the whole call, the fullScreen argument included.
    if (width <= 0 || height <= 0) {
        Log::Warning("Ignored a screen resolution of " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    state.fullScreen = fullScreen;
    state.resolutionRequested = true;
}

void Screen::NotifySize(int width, int height) {
    ScreenState& state = State();
    // A reported 0x0 is kept as 1x1, so the size stays positive.
    state.width = std::max(1, width);
    state.height = std::max(1, height);
}

void Screen::SetSafeArea(const Rect& area) {
    ScreenState& state = State();
    if (area.width <= 0 || area.height <= 0)
        state.safeArea.reset();
    else
        state.safeArea = area;
}

}  // namespace engine
