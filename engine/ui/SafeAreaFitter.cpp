/*
 * Keeps an element's anchors on the screen's safe area, refitting on enable and whenever the
 * polled safe area or screen size differs from the last one seen.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {

void SafeAreaFitter::Fit() {
    auto* rect = GetTransform().As<RectTransform>();
    if (!rect) return;
    const Vector2 screen = UiScreen::Size();
    Rect safe = UiScreen::SafeArea();
    // Recorded before the early return below, so a screen without a size is not refitted every
    // frame.
    _applied = safe;
    _screen = screen;
    if (!(screen.x > 0) || !(screen.y > 0)) return;
    // An empty safe area counts as the whole screen.
    if (!(safe.width > 0) || !(safe.height > 0)) safe = {0, 0, screen.x, screen.y};
    Vector2 min = safe.Min() / screen, max = safe.Max() / screen;
    if (!_fitHorizontal) min.x = 0, max.x = 1;
    if (!_fitVertical) min.y = 0, max.y = 1;
    rect->SetAnchors(glm::clamp(min, Vector2(0), Vector2(1)), glm::clamp(max, Vector2(0), Vector2(1)));
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

void SafeAreaFitter::Update() {
    // Rotating the phone or a new window size changes the safe area.
    if (!(UiScreen::SafeArea() == _applied) || UiScreen::Size() != _screen) Fit();
}

}  // namespace engine

REGISTER_COMPONENT(engine::SafeAreaFitter)
