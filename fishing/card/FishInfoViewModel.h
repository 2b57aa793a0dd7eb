#pragma once
// The tutorial's highlight of the fish card's coin retry button.
#include "core/Game.h"

namespace game {

class FishInfoViewModel : public Behaviour {
public:
    bool TutorialHilightForTryAgainButton() const { return _tutorialHilight; }
    // Stores and always announces.
    void SetTutorialHilightForTryAgainButton(bool value) {
        _tutorialHilight = value;
        OnTutorialHilightForTryAgainButtonChanged.Invoke();
    }
    Event<> OnTutorialHilightForTryAgainButtonChanged;

private:
    bool _tutorialHilight = false;
};

}  // namespace game
