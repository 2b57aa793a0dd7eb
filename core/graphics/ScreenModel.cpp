/*
 * Turns a target for the short side into a share of the measured screen, and that share into a
 * drawing size; both depend on the sides stored by Init.
 */
#include "core/graphics/ScreenModel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace game {

// Sorting the sides makes the measurement the same whichever way the screen is turned.
void ScreenModel::Init(int width, int height) {
    _nativeResolution = std::min(width, height);
    _nativeResolutionOther = std::max(width, height);
}

void ScreenModel::SetTargetResolution(int resolution) {
    targetResolution = resolution;
    OnChange.Invoke();
}

float ScreenModel::GetResolutionScale() const {
    // Before the screen was measured, or with a target of nothing, the native size is kept.
    if (targetResolution == -1 || _nativeResolution <= 0 || targetResolution <= 0) return 1;
    return std::min(static_cast<float>(targetResolution) / static_cast<float>(_nativeResolution), 1.0f);
}

ScreenProfile ScreenModel::GetScrenProfile(int currentWidth, int currentHeight) const {
    // With native sides 1440 and 2560 and a target of 720 the scale is 0.5, giving 1280 by 720
    // when wide and 720 by 1280 otherwise. The casts drop any fraction of a pixel.
    const float scale = GetResolutionScale();
    const int shortSide = static_cast<int>(scale * static_cast<float>(_nativeResolution));
    const int longSide = static_cast<int>(scale * static_cast<float>(_nativeResolutionOther));
    if (currentWidth > currentHeight) return {longSide, shortSide, true};
    return {shortSide, longSide, true};
}

void ScreenModel::Update() {
    if (!change) return;
    change = false;
    OnChange.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::ScreenModel)
