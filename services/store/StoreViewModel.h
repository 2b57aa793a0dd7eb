#pragma once
// The store window's open flag and its block. Opening is refused while monetization is
// blocked; while the store itself is blocked every request, to open or to close, is refused.
#include "core/Game.h"

namespace game {

class StoreViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    // Stores and always announces; refused (logged, nothing changes) while the store is
    // blocked, and true is refused while monetization is blocked.
    void SetShow(bool value);
    Event<> OnSetShowChanged;

    bool IsShowBlocked() const { return _showBlocked; }
    // Stores and always announces: the HUD counters' store buttons follow it.
    void SetShowBlock(bool value);
    Event<> OnSetShowBlockChanged;

private:
    bool _show = false;
    bool _showBlocked = false;
};

}  // namespace game
