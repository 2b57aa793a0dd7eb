#pragma once
// The quests window's screen state: its open flag and the tutorial's ask to light up the
// quests whose reward can be taken. Nothing of it is saved.
#include "core/Game.h"

namespace game {

class QuestsViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    // Raises OnSetShowChanged, changed or not.
    void SetShow(bool show) {
        _show = show;
        OnSetShowChanged.Invoke();
    }

    bool TutorialCompleatedQuetsHilight() const { return _tutorialCompleatedQuetsHilight; }
    void HilightCompleatedQuests() { SetTutorialCompleatedQuetsHilight(true); }
    void RemoveTutorialHilight() { SetTutorialCompleatedQuetsHilight(false); }

    void Test_Show() { SetShow(true); }
    void Test_Hide() { SetShow(false); }

    Event<> OnSetShowChanged;
    Event<> OnTutorialCompleatedQuetsHilightChange;

private:
    void SetTutorialCompleatedQuetsHilight(bool value) {
        _tutorialCompleatedQuetsHilight = value;
        OnTutorialCompleatedQuetsHilightChange.Invoke();
    }

    bool _show = false;
    bool _tutorialCompleatedQuetsHilight = false;
};

}  // namespace game
