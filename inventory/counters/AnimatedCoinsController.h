#pragma once
// Puts the flying-coins layer on the screen when switched on; it stays when switched off.
#include "core/views/ViewEnableController.h"
#include "inventory/counters/AnimatedCoinsView.h"

namespace game {

class AnimatedCoinsController : public ViewEnableController<AnimatedCoinsView> {
public:
    void Enable() override { Show(); }
    void Disable() override {}

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::AnimatedCoinsConfig; }
    bool IsCanShow() const override { return true; }
};

}  // namespace game
