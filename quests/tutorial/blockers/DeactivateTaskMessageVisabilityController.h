#pragma once
// While switched on the task panel stays hidden, unless the text shown is let through.
#include "core/controllers/IController.h"
#include "services/tutorial/TaskMessageViewModel.h"

namespace game {

class IDeactivateTaskMessageVisabilityController {
public:
    virtual ~IDeactivateTaskMessageVisabilityController() = default;
};

class DeactivateTaskMessageVisabilityController : public IController, public IDeactivateTaskMessageVisabilityController {
public:
    void Enable() override {
        if (taskMessageViewModel) taskMessageViewModel->SetBlockShow(true);
    }
    void Start() override {}
    void Disable() override {
        if (taskMessageViewModel) taskMessageViewModel->SetBlockShow(false);
    }

    Inject<TaskMessageViewModel> taskMessageViewModel{this};
};

}  // namespace game
