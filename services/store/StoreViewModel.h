#pragma once
// The store window's open flag. Opening is refused while monetization is blocked.
#include "core/Game.h"

namespace game {

class StoreViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    // Stores and always announces; true is refused (nothing changes) while blocked.
    void SetShow(bool value);
    Event<> OnSetShowChanged;

private:
    bool _show = false;
};

}  // namespace game
