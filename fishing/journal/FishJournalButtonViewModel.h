#pragma once
// Whether the journal button asks for attention. Nothing of it is saved.
#include "core/Game.h"

namespace game {

class FishJournalButtonViewModel : public Behaviour {
public:
    bool Hilight() const { return _hilight; }
    // Raises OnHilightChanged, changed or not.
    void SetHilight(bool value) {
        _hilight = value;
        OnHilightChanged.Invoke();
    }

    Event<> OnHilightChanged;

private:
    bool _hilight = false;
};

}  // namespace game
