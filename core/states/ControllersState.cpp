/*
 * Flattens a state's collections into one ID list when the state is entered or left, and raises it
 * as a single event.
 */
#include "core/states/ControllersState.h"

namespace game {

std::vector<ControllerID> ControllersState::Data::ControllerIDs() const {
    std::vector<ControllerID> ids;
    for (const auto& collection : controllers) {
        // A null collection adds nothing.
        if (!collection) continue;
        const auto part = collection->ControllerIDs();
        ids.insert(ids.end(), part.begin(), part.end());
    }
    return ids;
}

void ControllersState::Raise(const Data& data) {
    const auto ids = data.ControllerIDs();
    // An empty list is still raised with its processing kind.
    if (onProcessModificator.HasListeners()) onProcessModificator.Invoke(data.controllerProcessingID, ids);
}

}  // namespace game
