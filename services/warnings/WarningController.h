#pragma once
// Puts each warning on the HUD as it is given: a warning on screen is taken off and the new
// one shown in its place, with four seconds of its own.
#include "core/views/ViewEnableController.h"
#include "services/warnings/WarningModel.h"
#include "services/warnings/WarningView.h"

namespace game {

class IWarningController {
public:
    virtual ~IWarningController() = default;
};

class WarningController : public ViewEnableController<WarningView>, public IWarningController {
public:
    Inject<WarningModel> warningModel{this};

    void Enable() override;
    // A warning already shown still hides itself.
    void Disable() override { _subscriptions.Clear(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::WarningConfig; }
    bool IsCanShow() const override { return true; }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
