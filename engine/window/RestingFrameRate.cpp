/*
 * Lowers the requested frame rate to the resting one after a quiet spell without input.
 */
#include "engine/window/RestingFrameRate.h"

#include <algorithm>

namespace engine {

int RestingFrameRate::For(int target, double secondsSinceInput, bool pointerDown) {
    // Negated so that a NaN time also keeps the full rate.
    if (pointerDown || !(secondsSinceInput >= kSecondsBeforeRest)) return target;
    // A target of 20 stays 20.
    return std::min(target, kRestingFramesPerSecond);
}

}  // namespace engine
