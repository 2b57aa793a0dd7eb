#pragma once
// Keeps the rods panel on the HUD while switched on.
#include "core/views/ViewEnableController.h"
#include "inventory/rods/RodsView.h"

namespace game {

class ActivateRodsController : public ViewEnableController<RodsView> {
public:
    void Enable() override { UpdateViewVisible(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::Rods; }
    bool IsCanShow() const override { return true; }
};

}  // namespace game
