/*
 * Hands the renderer's screen size, as floats, and its safe area to the UI.
 */
#include "engine/ui/UiScreen.h"

#include "engine/render/Screen.h"

namespace engine {

float UiScreen::Width() { return static_cast<float>(Screen::Width()); }
float UiScreen::Height() { return static_cast<float>(Screen::Height()); }
Rect UiScreen::SafeArea() { return Screen::SafeArea(); }

}  // namespace engine
