/*
 * Looks an ID up in a plain list by linear search, and returns a copy of whichever debug
 * collection list the developer settings select.
 */
#include "core/states/ControllerIDCollection.h"

#include <algorithm>

#include "core/settings/EditorGameSettings.h"

namespace game {

bool ControllerIDsCollectionNew::Contains(ControllerID id) const {
    return std::find(controllerIDs.begin(), controllerIDs.end(), id) != controllerIDs.end();
}

std::vector<ControllerID> DebugControllerIDCollection::ControllerIDs() const {
    return EditorGameSettings::Instance().debugControllersSettings() ? debugModeControllerIDs : regularControllerIDs;
}

}  // namespace game
