#pragma once
// Runs the use-bait prompt: once its animation has ended the prompt is hidden.
#include "core/views/ViewControllerBase.h"
#include "inventory/baits/UseBiteView.h"

namespace game {

class UseBiteViewController : public ViewControllerBase<UseBiteView> {
protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
