#pragma once
// The HUD button that opens the settings window.
#include "core/views/ViewBase.h"

namespace game {

class SettingsButtonView : public ViewBase {
public:
    // Bound to the button in the template.
    void Click() { OnClick.Invoke(); }
    Event<> OnClick;
};

}  // namespace game
