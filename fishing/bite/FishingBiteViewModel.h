#pragma once
// The use-bait prompt flag of the biting screen: the prompt shows while it is set.
#include "core/Game.h"

namespace game {

class FishingBiteViewModel : public Behaviour {
public:
    bool ShowUseBite() const { return _showUseBite; }
    // Stores the value and raises OnShowUseBiteChanged on every call.
    void SetShowUseBite(bool value) {
        _showUseBite = value;
        OnShowUseBiteChanged.Invoke();
    }

    Event<> OnShowUseBiteChanged;

private:
    bool _showUseBite = false;
};

}  // namespace game
