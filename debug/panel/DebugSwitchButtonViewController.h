#pragma once
// A tap on the switch brings the mini buttons out or in; the panel's and the options
// window's own flags stay as they are.
#include "core/views/ViewControllerBase.h"
#include "debug/panel/DebugSwitchButtonView.h"
#include "debug/panel/DebugSwitchButtonViewModel.h"

namespace game {

class DebugSwitchButtonViewController : public ViewControllerBase<DebugSwitchButtonView> {
public:
    Inject<DebugSwitchButtonViewModel> debugSwitchButtonViewModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
