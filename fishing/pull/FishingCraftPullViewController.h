/*
 * Connects screen and models for as long as the screen is shown; the view and the models do not
 * refer to each other.
 */
#pragma once
// Wires the slider pull's screen: a hold to the pull, the sliders' values to the view.
#include "core/views/ViewControllerBase.h"
#include "fishing/FishingModel.h"
#include "fishing/pull/FishingCraftModel.h"
#include "fishing/pull/FishingCraftPullView.h"

namespace game {

class FishingCraftPullViewController : public ViewControllerBase<FishingCraftPullView> {
public:
    Inject<FishingModel> fishingModel{this};
    Inject<FishingCraftModel> fishingCraftModel{this};

protected:
    void Show() override {
        // Drops earlier subscriptions so that a second Show does not deliver each event twice.
        _subscriptions.Clear();
        if (!View() || !fishingModel || !fishingCraftModel) return;
        _subscriptions.Add(View()->OnPointer, [this](bool held) { fishingModel->Pull(held); });
        // The callbacks use View() unchecked, relying on the test above and on Hide to end them.
        _subscriptions.Add(fishingCraftModel->OnPlayerSliderChanged, [this](float value) { View()->SetPlayerSlider(value); });
        _subscriptions.Add(fishingCraftModel->OnFishSliderChanged, [this](float value) { View()->SetFishSlider(value); });
        View()->SetHint("Press button to move slider");
    }
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
