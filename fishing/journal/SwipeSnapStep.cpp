/*
 * Settles the scroll position first, then derives the scales and the selected card from it, so one
 * frame's results agree. Dragging keeps the incoming value, and automove takes precedence over
 * snapping.
 */
#include "fishing/journal/SwipeSnapStep.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float Lerp(float from, float to, float factor) { return from + (to - from) * std::clamp(factor, 0.0f, 1.0f); }

}  // namespace

float SwipeCardScale(const SwipeSnapSettings& settings, float offset, float reach) {
    // The negated test also catches a NaN offset, and a reach of 0 returns here before the
    // division.
    if (!(offset < reach)) return settings.baseCellScale;
    // With the default scales, an offset of half the reach gives 1 + 0.5 * 0.5 = 1.25.
    return settings.baseCellScale + (1 - offset / reach) * (settings.hilightCellScale - settings.baseCellScale);
}

SwipeSnapResult StepSwipeSnap(const SwipeSnapSettings& settings, SwipeSnapState& state, std::span<const float> positions,
                              float distance, float scaleRadius, float scrollValue, float speed, std::span<float> scales) {
    const int count = static_cast<int>(positions.size());
    if (!state.isScrollDraging) {
        if (state.automove) {
            if (state.automoveCardId >= 0 && state.automoveCardId < count)
                scrollValue = Lerp(scrollValue, positions[state.automoveCardId], settings.automoveScrollSpeed);
        } else if (speed < settings.maxSnappingVelocity) {
            for (const float p : positions)
                if (std::fabs(state.scrollPpos - p) < distance * 0.5f) {
                    // The card is chosen by the last step's position, but the glide starts from
                    // the incoming value.
                    scrollValue = Lerp(scrollValue, p, settings.snappingScrollSpeed);
                    break;
                }
        }
    }
    state.scrollPpos = scrollValue;

    const float reach = distance * scaleRadius;
    for (int i = 0; i < count && i < static_cast<int>(scales.size()); ++i)
        scales[i] = SwipeCardScale(settings, std::fabs(state.scrollPpos - positions[i]), reach);

    int select = -1;
    if (speed < settings.maxSelectionVelocity)
        for (int i = 0; i < count; ++i)
            if (std::fabs(state.scrollPpos - positions[i]) < distance / 3) {
                select = i;
                break;
            }
    return {scrollValue, select};
}

}  // namespace game
