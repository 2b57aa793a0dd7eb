#pragma once
// Shows the developer's switch button, only in a development build (--dev). Whether the
// build is one is read once, when the controller is switched on.
#include "core/views/ViewEnableController.h"
#include "debug/panel/DebugSwitchButtonView.h"

namespace game {

class ActivateDebugSwitchButtonView : public ViewEnableController<DebugSwitchButtonView> {
public:
    void Enable() override;
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::DebugSwitchConfig; }
    bool IsCanShow() const override { return _isDevelopmentBuild; }

private:
    bool _isDevelopmentBuild = false;
};

}  // namespace game
