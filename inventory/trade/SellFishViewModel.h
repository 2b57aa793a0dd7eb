#pragma once
// The trader bubble's tutorial flag.
#include "core/Game.h"

namespace game {

class SellFishViewModel : public Behaviour {
public:
    bool IsTutorialHilight() const { return _isTutorialHilight; }
    // Stores and raises OnTutorialHilightChanged, also when the value stays the same.
    void SetTutorialHilight(bool value) {
        _isTutorialHilight = value;
        OnTutorialHilightChanged.Invoke();
    }
    Event<> OnTutorialHilightChanged;

private:
    bool _isTutorialHilight = false;
};

}  // namespace game
