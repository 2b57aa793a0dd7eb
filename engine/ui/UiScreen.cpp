#include "engine/ui/UiScreen.h"

#include "engine/Engine.h"

namespace engine {

// The engine options give the screen until the render module's Screen takes over.
float UiScreen::Width() { return static_cast<float>(Engine::Current().Options().screenWidth); }
float UiScreen::Height() { return static_cast<float>(Engine::Current().Options().screenHeight); }
Rect UiScreen::SafeArea() { return {0, 0, Width(), Height()}; }

}  // namespace engine
