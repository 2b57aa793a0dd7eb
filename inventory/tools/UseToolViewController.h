#pragma once
// Turns a press of the use-tool button into one strike (the input bus's AttackOnce).
#include "core/views/ViewControllerBase.h"
#include "inventory/tools/UseToolView.h"
#include "world/input/InputModel.h"

namespace game {

class UseToolViewController : public ViewControllerBase<UseToolView> {
public:
    Inject<InputModel> inputModel{this};

    void OnPointerDown() {
        if (inputModel) inputModel->Input(PlayerActions::AttackOnce);
    }

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
