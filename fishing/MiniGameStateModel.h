#pragma once
// The minigame flag: set while a cast, bite and pull run, cleared when the attempt is over.
// The controllers of the minigame follow it through the minigame modificator.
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

    Event<bool> OnStateChange;

private:
    bool _isMinigame = false;
};

}  // namespace game
