#pragma once
// Whether the developer's cheat panel is open. Not saved.
#include "core/Game.h"

namespace game {

class DebugViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    // Raises OnSetShowChanged on every call, changed or not.
    void SetShow(bool show) {
        _show = show;
        OnSetShowChanged.Invoke();
    }
    Event<> OnSetShowChanged;

private:
    bool _show = false;
};

}  // namespace game
