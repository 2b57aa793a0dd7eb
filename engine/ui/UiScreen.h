#pragma once
#include "engine/ui/RectTransform.h"

namespace engine {

// The screen as the canvas sees it, in pixels from the bottom-left corner.
class UiScreen {
public:
    static float Width();
    static float Height();
    static Vector2 Size() { return {Width(), Height()}; }
    // The part of the screen free of notches and rounded corners.
    static Rect SafeArea();
};

}  // namespace engine
