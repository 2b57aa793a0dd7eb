#pragma once
// The developer's switch: one small button that brings the mini buttons out or in.
#include "core/views/ViewBase.h"

namespace game {

class DebugSwitchButtonView : public ViewBase {
public:
    // Bound to the button in the template.
    void Click() { OnClick.Invoke(); }
    Event<> OnClick;
};

}  // namespace game
