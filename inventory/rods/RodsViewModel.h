#pragma once
// The rods panel's switches: the tutorial's highlight of the coins button, whether the
// upgrade buttons show (a tap on the panel flips it) and the tutorial's upgrade block. Each
// setter stores and announces, changed or not. Nothing is saved.
#include "core/Game.h"

namespace game {

class RodsViewModel : public Behaviour {
public:
    bool TutorialHilight_UpgradeButton() const { return _tutorialHilight; }
    void SetTutorialHilight_UpgradeButton(bool value) {
        _tutorialHilight = value;
        OnTutorialHilight_UpgradeButtonChanged.Invoke();
    }
    bool ShowUpgradeButtons() const { return _showUpgradeButtons; }
    void SetShowUpgradeButtons(bool value) {
        _showUpgradeButtons = value;
        OnShowUpgradeButtonsChanged.Invoke();
    }
    bool BlockedUpgradeButton() const { return _blocked; }
    void SetBlockDisplayUpgradeButton(bool value) {
        _blocked = value;
        OnBlockedUpgradeButtonChanged.Invoke();
    }

    Event<> OnTutorialHilight_UpgradeButtonChanged;
    Event<> OnShowUpgradeButtonsChanged;
    Event<> OnBlockedUpgradeButtonChanged;

private:
    bool _tutorialHilight = false;
    bool _showUpgradeButtons = false;
    bool _blocked = false;
};

}  // namespace game
