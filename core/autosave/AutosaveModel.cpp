/*
 * Stamps the save time before raising OnSave, so listeners already read the new LastSaveTime.
 */
#include "core/autosave/AutosaveModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void AutosaveModel::Save() {
    _lastSaveTime = Clock::LocalNow();
    OnSave.Invoke();
}

REGISTER_COMPONENT(AutosaveModel)

}  // namespace game
