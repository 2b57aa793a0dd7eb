/*
 * Moves the bubble only through a clamp that treats each axis on its own, so a bad x does not
 * disturb y.
 */
#include "inventory/trade/SellFishView.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace game {
namespace {

float ClampAxis(float value, float low, float high) {
    // Tested first because a NaN fails both comparisons below and would pass through; an infinity
    // of either sign also gives the lower bound.
    if (!std::isfinite(value)) return low;
    if (value < low) value = low;
    if (value > high) value = high;
    return value;
}

}  // namespace

Vector2 SellFishView::Clamp(Vector2 position) const {
    return {ClampAxis(position.x, minScreenPositionX, maxScreenPositionX),
            ClampAxis(position.y, minScreenPositionY, maxScreenPositionY)};
}

void SellFishView::SetScreenPosition(Vector2 position) {
    if (RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(Clamp(position));
}

}  // namespace game

REGISTER_COMPONENT(game::SellFishView)
