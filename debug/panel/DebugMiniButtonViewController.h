#pragma once
// The mini buttons: the middle one opens or closes the cheat panel, the right one the options
// window, the left one flips the performance flag.
#include "core/views/ViewControllerBase.h"
#include "debug/options/DebugOptionsViewModel.h"
#include "debug/panel/DebugMiniButtonView.h"
#include "debug/panel/DebugMiniViewModel.h"
#include "debug/panel/DebugViewModel.h"

namespace game {

class DebugMiniButtonViewController : public ViewControllerBase<DebugMiniButtonView> {
public:
    Inject<DebugViewModel> debugViewModel{this};
    Inject<DebugOptionsViewModel> debugOptionsViewModel{this};
    Inject<DebugMiniViewModel> debugMiniViewModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
