#pragma once
// Keeps the testers' info line on screen while switched on.
#include "core/views/ViewEnableController.h"
#include "debug/info/DebugInfoView.h"

namespace game {

class ActivateDebugInfoViewController : public ViewEnableController<DebugInfoView> {
public:
    void Enable() override { Show(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::DebugInfoConfig; }
    bool IsCanShow() const override { return true; }
};

}  // namespace game
