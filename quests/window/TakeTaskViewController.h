#pragma once
// Answers the take-task panel's buttons while it is shown: start and complete ask
// TakeTaskViewModel for the task; giving fish does nothing yet, nor does the panel draw any
// quest of its own.
#include "core/views/ViewControllerBase.h"
#include "quests/window/TakeTaskView.h"
#include "quests/window/TakeTaskViewModel.h"

namespace game {

class TakeTaskViewController : public ViewControllerBase<TakeTaskView> {
public:
    Inject<TakeTaskViewModel> takeTaskViewModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void TakeTask();
    Subscriptions _subscriptions;
};

}  // namespace game
