/*
 * Holds two flags for the button and relays two momentary signals. Each setter stores its value
 * before raising its event, even when nothing changed, so a listener can read the new value back
 * through the getter.
 */
#pragma once
#include "core/Game.h"

namespace game {

// The HUD fish button's state.
class InventoryButtonViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    bool TutorialHilight() const { return _tutorialHilight; }
    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }
    void SetTutorialHilight(bool value) {
        _tutorialHilight = value;
        OnSetTutorialHilightChanged.Invoke();
    }
    void Hilight() { OnHilight.Invoke(); }
    void Click() { OnClick.Invoke(); }

    Event<> OnSetShowChanged;
    Event<> OnSetTutorialHilightChanged;
    Event<> OnHilight;
    Event<> OnClick;

private:
    bool _show = true;
    bool _tutorialHilight = false;
};

}  // namespace game
