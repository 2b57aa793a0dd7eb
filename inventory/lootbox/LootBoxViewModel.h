#pragma once
// The lootbox window's open flag and the take-all request.
#include "core/Game.h"

namespace game {

class LootBoxViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    // Stores and always announces.
    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }
    void TakeRewardButtonClick() { OnTakeReward.Invoke(); }

    Event<> OnSetShowChanged;
    Event<> OnTakeReward;

private:
    bool _show = false;
};

}  // namespace game
