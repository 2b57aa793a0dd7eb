#pragma once
// The bait panel's screen state: its show flag and the full-inventory notice (the panel
// unfolds and flashes). Every setter raises its event, changed or not.
#include "core/Game.h"

namespace game {

class InventoryBitesViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }
    void ShowInventoryFull() { OnShowInventoryFull.Invoke(); }

    Event<> OnSetShowChanged;
    Event<> OnShowInventoryFull;

private:
    bool _show = false;
};

}  // namespace game
