#pragma once
// The developer's three mini buttons: the cheat panel in the middle, the performance flag on
// the left, the options window on the right.
#include "core/views/ViewBase.h"

namespace game {

class DebugMiniButtonView : public ViewBase {
public:
    // Bound to the buttons in the template.
    void Click() { OnClick.Invoke(); }
    void ClickLeftButton() { OnClickLeftButton.Invoke(); }
    void ClickRightButton() { OnClickRightButton.Invoke(); }
    Event<> OnClick;
    Event<> OnClickLeftButton;
    Event<> OnClickRightButton;
};

}  // namespace game
