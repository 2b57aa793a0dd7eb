#pragma once
// The tutorial's dark overlay: darkens the game below the popup layer and shows one of its
// prepared pictures (a child per index; an index without a child shows none). Its clickable
// area calls Click, which the overlay's controller listens to.
#include <vector>

#include "core/views/ViewBase.h"

namespace game {

class TutorialDarkView : public ViewBase {
public:
    const std::vector<Handle<GameObject>>& Steps() const { return steps; }
    void Click() { OnClick.Invoke(); }

    Event<> OnClick;

    FIELDS(TutorialDarkView, steps)

private:
    std::vector<Handle<GameObject>> steps;
};

}  // namespace game
