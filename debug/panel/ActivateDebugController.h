/*
 * Ties the cheat panel's visibility to DebugViewModel. Enable subscribes to the flag's change
 * event and Disable undoes that, while the two overrides tell the base class which view to show
 * and when.
 */
#pragma once
// Shows the cheat panel while its flag is set.
#include "core/views/ViewEnableController.h"
#include "debug/panel/DebugView.h"
#include "debug/panel/DebugViewModel.h"

namespace game {

class ActivateDebugController : public ViewEnableController<DebugView> {
public:
    Inject<DebugViewModel> debugViewModel{this};

    void Enable() override {
        _subscriptions.Clear();
        if (debugViewModel) _subscriptions.Add(debugViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
        // The event reports later changes only, so a flag already set needs this first update.
        UpdateViewVisible();
    }
    void Disable() override {
        _subscriptions.Clear();
        Hide();
    }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::Debug; }
    bool IsCanShow() const override { return debugViewModel && debugViewModel->Show(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
