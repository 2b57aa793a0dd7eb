#pragma once
// Whether the cast button is wanted and whether it is highlighted. Both setters store the
// value and raise their event on every call, also when the value did not change.
#include "core/Game.h"

namespace game {

class FishingButtonViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    void SetShow(bool show) {
        _show = show;
        OnSetShowChanged.Invoke();
    }
    bool IsHilight() const { return _isHilight; }
    void SetHilight(bool value) {
        _isHilight = value;
        OnHilightChanged.Invoke();
    }

    Event<> OnSetShowChanged;
    Event<> OnHilightChanged;

private:
    bool _show = false;
    bool _isHilight = false;
};

}  // namespace game
