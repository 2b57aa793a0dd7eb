#pragma once
// Wires the biting view: a press tries the hook, the bite shows on the view.
#include "core/views/ViewControllerBase.h"
#include "fishing/FishingModel.h"
#include "fishing/bite/FishingBitingView.h"

namespace game {

class FishingBitingViewController : public ViewControllerBase<FishingBitingView> {
public:
    Inject<FishingModel> fishingModel{this};

protected:
    void Show() override {
        _subscriptions.Clear();
        if (!View() || !fishingModel) return;
        _subscriptions.Add(View()->OnPointerDown_, [this] { fishingModel->TryHook(); });
        View()->SetBiting(false);
        _subscriptions.Add(fishingModel->OnBiting, [this](bool isBiting) { View()->SetBiting(isBiting); });
    }
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
