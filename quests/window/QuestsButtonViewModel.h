#pragma once
// Whether the tutorial lights up the HUD quests button. Nothing of it is saved.
#include "core/Game.h"

namespace game {

class QuestsButtonViewModel : public Behaviour {
public:
    bool TutorialHilight() const { return _tutorialHilight; }
    // Raises OnTutorialHilightChanged, changed or not.
    void SetTutorialHilight(bool show) {
        _tutorialHilight = show;
        OnTutorialHilightChanged.Invoke();
    }

    Event<> OnTutorialHilightChanged;

private:
    bool _tutorialHilight = false;
};

}  // namespace game
