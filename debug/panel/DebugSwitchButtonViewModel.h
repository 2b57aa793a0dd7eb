#pragma once
// Whether the developer's mini buttons are out; the switch button flips it. Not saved.
#include "core/Game.h"

namespace game {

class DebugSwitchButtonViewModel : public Behaviour {
public:
    bool SwitchOn() const { return _switchOn; }
    void Switch() {
        _switchOn = !_switchOn;
        OnSwitchOnChanged.Invoke();
    }
    Event<> OnSwitchOnChanged;

private:
    bool _switchOn = false;
};

}  // namespace game
