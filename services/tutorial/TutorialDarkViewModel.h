#pragma once
// The tutorial's dark overlay as the steps want it: whether it shows and which of its prepared
// pictures (by index) it shows. Nothing is saved: a restart starts hidden on the empty picture,
// and the current step shows the overlay again if it needs it.
#include <optional>

#include "core/Game.h"

namespace game {

class TutorialDarkViewModel : public Behaviour {
public:
    static constexpr int EmptyViewStep = 7;

    bool Show() const { return _show; }
    // Stores and raises OnSetShowChanged, also when the value stays the same.
    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }

    // The picture the overlay shows the next time it opens; none shows no picture.
    const std::optional<int>& Step() const { return _step; }
    void SetStep(int step) { _step = step; }
    void SetEmptyView() { _step = EmptyViewStep; }
    // The picture of a screen that cannot be skipped: CantSkipScreen, which may hold no value.
    void SetNonInteractableView() { _step = _cantSkipScreen; }

    const std::optional<int>& CantSkipScreen() const { return _cantSkipScreen; }
    void SetCantSkipScreen(std::optional<int> index) { _cantSkipScreen = index; }

    Event<> OnSetShowChanged;

private:
    bool _show = false;
    std::optional<int> _step = EmptyViewStep;
    std::optional<int> _cantSkipScreen;
};

}  // namespace game
