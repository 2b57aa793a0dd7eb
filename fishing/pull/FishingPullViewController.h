#pragma once
// Wires the tension pull's screen: the tension to the dial, a hold to the pull, the hint in
// the player's language.
#include "core/views/ViewControllerBase.h"
#include "fishing/FishingModel.h"
#include "fishing/pull/FishingPullView.h"
#include "services/localization/LocalizationModel.h"

namespace game {

class FishingPullViewController : public ViewControllerBase<FishingPullView> {
public:
    Inject<FishingModel> fishingModel{this};
    Inject<LocalizationModel> localizationModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void OnChangeLocalization();
    Subscriptions _subscriptions;
};

}  // namespace game
