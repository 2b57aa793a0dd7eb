#pragma once
// Shows the HUD task panel while its model wants it, no blocker holds it (or the current text
// is let through the block), and no window is open.
#include "core/views/ViewEnableController.h"
#include "core/views/ViewsStateModel.h"
#include "quests/tutorial/TaskMessageView.h"
#include "services/tutorial/TaskMessageViewModel.h"

namespace game {

class ITaskMessageController {
public:
    virtual ~ITaskMessageController() = default;
};

class TaskMessageController : public ViewEnableController<TaskMessageView>, public ITaskMessageController {
public:
    Inject<TaskMessageViewModel> ViewModel{this};
    Inject<ViewsStateModel> viewsStateModel{this};

    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::TaskMessageConfig; }
    bool IsCanShow() const override;

private:
    Subscriptions _subscriptions;
};

}  // namespace game
