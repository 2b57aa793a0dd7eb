#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

float CanvasScaler::ComputeScale(const Vector2& screen) const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor > 0 ? _scaleFactor : 1.0f;
    // A broken reference or screen gives the neutral scale, never a division by zero.
    if (!(_referenceResolution.x > 0) || !(_referenceResolution.y > 0) || !(screen.x > 0) || !(screen.y > 0))
        return 1.0f;
    const float match = Math::Clamp01(_matchWidthOrHeight);
    const float logWidth = std::log2(screen.x / _referenceResolution.x);
    const float logHeight = std::log2(screen.y / _referenceResolution.y);
    return std::exp2(Math::Lerp(logWidth, logHeight, match));
}

}  // namespace engine

REGISTER_COMPONENT(engine::CanvasScaler)
