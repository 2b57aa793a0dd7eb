/*
 * Looks up the minigame modificator by asset name on first use and keeps it for later calls.
 */
#include "fishing/MiniGameStateModel.h"

#include "core/states/ControllerDataAssets.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

std::shared_ptr<ModificatorBase> MiniGameStateModel::Modificator() const {
    if (_isMinigame) {
        if (!_fishingModificator && !fishing.empty()) _fishingModificator = ControllerDataAssets::Modificator(fishing);
        if (_fishingModificator) return _fishingModificator;
    }
    // Also reached with the flag set when no modificator was given or found.
    return std::make_shared<MinigameModificator>();
}

}  // namespace game

REGISTER_COMPONENT(game::MiniGameStateModel)
