#pragma once
// The settings window's open flag; not saved, closed at every start.
#include "core/Game.h"

namespace game {

class SettingsViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    // Raises OnSetShowChanged on every call, changed or not.
    void SetShow(bool show) {
        _show = show;
        OnSetShowChanged.Invoke();
    }
    void Test_Show() { SetShow(true); }
    void Test_Hide() { SetShow(false); }

    Event<> OnSetShowChanged;

private:
    bool _show = false;
};

}  // namespace game
