/*
 * Ties the mini buttons' visibility to the switch model. Enable listens for flips of the switch,
 * Disable stops listening and hides the view, and the overrides give the base class the view's ID
 * and the condition for showing it.
 */
#pragma once
// Shows the mini buttons while the developer's switch is on.
#include "core/views/ViewEnableController.h"
#include "debug/panel/DebugMiniButtonView.h"
#include "debug/panel/DebugSwitchButtonViewModel.h"

namespace game {

class ActivateDebugMiniButtonController : public ViewEnableController<DebugMiniButtonView> {
public:
    Inject<DebugSwitchButtonViewModel> debugSwitchButtonViewModel{this};

    void Enable() override {
        _subscriptions.Clear();
        if (debugSwitchButtonViewModel)
            _subscriptions.Add(debugSwitchButtonViewModel->OnSwitchOnChanged, [this] { UpdateViewVisible(); });
        // Applies the switch's present state, since the event fires only on a later flip.
        UpdateViewVisible();
    }
    void Disable() override {
        _subscriptions.Clear();
        Hide();
    }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::DebugMiniButtonConfig; }
    // A missing model counts as switched off.
    bool IsCanShow() const override { return debugSwitchButtonViewModel && debugSwitchButtonViewModel->SwitchOn(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
