#pragma once
// The monetization block: while blocked no interstitial or banner shows and the store does
// not open; screens read IsAvaliable to hide their pearl and video offers.
#include "core/Game.h"

namespace game {

class MonetizationModel : public Behaviour {
public:
    bool IsAvaliable() const { return !_blocked; }
    bool IsBlocked() const { return _blocked; }
    void SetBlocked(bool value) {
        _blocked = value;
        OnBlockedChanged.Invoke();
    }
    Event<> OnBlockedChanged;

private:
    bool _blocked = false;
};

}  // namespace game
