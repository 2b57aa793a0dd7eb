/*
 * Stores the flag and calls ChangeData before raising the event, so listeners already read the new
 * value.
 */
#include "core/scenes/PerformanceStartCheckModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void PerformanceStartCheckModel::SetPerformanceChecked(bool checked) {
    Init();
    _data.performanceChecked = checked;
    _data.ChangeData();
    if (checked) OnPerformanceChecked.Invoke();
}

REGISTER_COMPONENT(PerformanceStartCheckModel)

}  // namespace game
