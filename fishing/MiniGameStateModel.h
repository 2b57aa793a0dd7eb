#pragma once
// The minigame flag: set while a cast, bite and pull run, cleared when the attempt is over.
// The controllers of the minigame follow it through the minigame modificator.
//
// Scene data: { "type": "MiniGameStateModel", "fishing": "MinigameModificator" } (an asset
// of data/assets/).
#include <memory>
#include <string>

#include "core/states/ModificatorBase.h"
#include "inventory/data/AssetOrInline.h"

namespace game {

class MiniGameStateModel : public Behaviour {
public:
    bool IsMinigame() const { return _isMinigame; }
    // Stores the value and raises OnStateChange only when it differs.
    void SetIsMinigame(bool value) {
        if (_isMinigame == value) return;
        _isMinigame = value;
        OnStateChange.Invoke(value);
    }

    // The minigame modificator while the flag is set; otherwise a fresh, empty one, so that
    // applying it ends whatever the minigame switched.
    std::shared_ptr<ModificatorBase> Modificator() const;
    // Tests and the developer panel may give the modificator directly.
    void SetFishingModificator(std::shared_ptr<ModificatorBase> modificator) { _fishingModificator = std::move(modificator); }

    Event<bool> OnStateChange;

    FIELDS(MiniGameStateModel, fishing)

private:
    std::string fishing;  // asset name of the minigame modificator; empty: none
    mutable std::shared_ptr<ModificatorBase> _fishingModificator;
    bool _isMinigame = false;
};

}  // namespace game
