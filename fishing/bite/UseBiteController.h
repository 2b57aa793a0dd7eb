#pragma once
// Shows the use-bait prompt while the bite view model asks for it, and hides it as soon as
// the prompt's animation has ended.
#include "core/views/ViewEnableController.h"
#include "fishing/bite/FishingBiteViewModel.h"
#include "inventory/baits/UseBiteView.h"

namespace game {

class UseBiteController : public ViewEnableController<UseBiteView> {
public:
    Inject<FishingBiteViewModel> fishingBiteViewModel{this};

    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::UseBiteConfig; }
    bool IsCanShow() const override { return fishingBiteViewModel && fishingBiteViewModel->ShowUseBite(); }
    void OnShowView() override;
    void OnHideView() override { _animationEnd.Clear(); }

private:
    Subscriptions _subscriptions;
    Subscriptions _animationEnd;
};

}  // namespace game
