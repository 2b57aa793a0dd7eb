/*
 * Bounds the progress bar's fill before storing and announcing it.
 */
#include "services/tutorial/TaskMessageViewModel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace game {

void TaskMessageViewModel::SetFillAmount(float value) {
    // NaN is tested first because clamp would pass it through; 1.3 becomes 1.
    _fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    OnFillAmountChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::TaskMessageViewModel)
