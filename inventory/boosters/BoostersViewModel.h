#pragma once
// The booster button's screen state: the tutorial's highlight and the "booster added" flash.
#include "core/Game.h"

namespace game {

class BoostersViewModel : public Behaviour {
public:
    bool TutorialHilight() const { return _tutorialHilight; }
    // Stores and always announces.
    void SetTutorialHilight(bool value) {
        _tutorialHilight = value;
        OnTutorialHilightChanged.Invoke();
    }
    void Hilight() { OnHilight.Invoke(); }

    Event<> OnTutorialHilightChanged;
    Event<> OnHilight;

private:
    bool _tutorialHilight = false;
};

}  // namespace game
