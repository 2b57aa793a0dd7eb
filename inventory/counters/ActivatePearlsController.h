#pragma once
// Shows the HUD pearl counter while switched on.
#include "core/views/ViewEnableController.h"
#include "inventory/counters/PearlsView.h"

namespace game {

class ActivatePearlsController : public ViewEnableController<PearlsView> {
public:
    void Enable() override { Show(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::PearlsConfig; }
    bool IsCanShow() const override { return true; }
};

}  // namespace game
