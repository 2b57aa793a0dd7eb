/*
 * Ties the window to the flag in DebugOptionsViewModel: Enable subscribes to its change event, and
 * IsCanShow reads the flag, or answers false without the model.
 */
#pragma once
// Shows the developer's options window while its flag is set.
#include "core/views/ViewEnableController.h"
#include "debug/options/DebugOptionsView.h"
#include "debug/options/DebugOptionsViewModel.h"

namespace game {

class ActivateDebugOptionsViewController : public ViewEnableController<DebugOptionsView> {
public:
    Inject<DebugOptionsViewModel> debugOptionsViewModel{this};

    void Enable() override {
        _subscriptions.Clear();
        if (debugOptionsViewModel)
            _subscriptions.Add(debugOptionsViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
        // The event tells only of later changes, so this call takes in a flag that is already set.
        UpdateViewVisible();
    }
    void Disable() override {
        // Unsubscribed before hiding, so a later flag change no longer reaches this controller.
        _subscriptions.Clear();
        Hide();
    }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::DebugOptionsConfig; }
    bool IsCanShow() const override { return debugOptionsViewModel && debugOptionsViewModel->Show(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
