/*
 * Checks the numeric fields of a loaded tuning asset and reports each bad one to the read context
 * under its field name. Two local helpers cover the plain lower bounds, while the 0..1 ranges are
 * tested in place.
 */
#include "fishing/FishingTuning.h"

#include <cmath>

namespace game {

void FishingTuning::Validate(ReadContext& context) const {
    auto atLeast = [&](float value, float minimum, const char* name) {
        // NaN compares false with everything, so the range test alone would let it through; the
        // finite test catches it and infinity.
        if (!std::isfinite(value) || value < minimum)
            context.At(name, [&] { context.Fail("must be a number of at least " + std::to_string(minimum)); });
    };
    auto above = [&](float value, const char* name) {
        if (!std::isfinite(value) || value <= 0) context.At(name, [&] { context.Fail("must be a number above 0"); });
    };
    // Zero is refused here, whereas atLeast with a minimum of 0 accepts it.
    above(_startFishingDistance, "_startFishingDistance");
    atLeast(_fishingMinDepth, 0, "_fishingMinDepth");
    atLeast(_biteMinimalWaitTime, 0, "_biteMinimalWaitTime");
    // The lower bound is the other field: with a minimal wait of 5, a maximal wait of 5 passes and
    // 4 fails.
    atLeast(_biteMaximalWaitTime, _biteMinimalWaitTime, "_biteMaximalWaitTime");
    above(_biteTime, "_biteTime");
    if (!std::isfinite(_initPosition) || _initPosition < 0 || _initPosition > 1)
        context.At("_initPosition", [&] { context.Fail("the marker's start lies in 0..1"); });
    atLeast(_initAcceleration, 0, "_initAcceleration");
    atLeast(_initAccelerationAcceleration, 0, "_initAccelerationAcceleration");
    above(_lureTime, "_lureTime");
    above(_fastLureTime, "_fastLureTime");
    above(_throwTime, "_throwTime");
    if (!std::isfinite(slowdownSpeed) || slowdownSpeed < 0 || slowdownSpeed > 1)
        context.At("slowdownSpeed", [&] { context.Fail("a speed factor lies in 0..1"); });
    atLeast(tutorialSlowdownDuration, 0, "tutorialSlowdownDuration");
    atLeast(firstZoneSlowdownDuration, 0, "firstZoneSlowdownDuration");
    atLeast(slowdownDuration, 0, "slowdownDuration");
    atLeast(returnNormalSpeedDuration, 0, "returnNormalSpeedDuration");
}

}  // namespace game
