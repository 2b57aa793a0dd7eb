#pragma once
// Fills the fish card from its data: pictures, the buttons each outcome offers, texts and
// prices, the weight or a lost fish's range, and starts the show animation.
#include <string>

#include "core/views/ViewControllerBase.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoData.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/card/FishInfoViewModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/store/MonetizationModel.h"

namespace game {

class FishInfoViewController : public ViewControllerBase<FishInfoView, FishInfoData> {
public:
    Inject<FishingModel> fishingModel{this};
    Inject<GivingFishModel> givingFishModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<FishInfoViewModel> fishInfoViewModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<MonetizationModel> monetizationModel{this};

    std::string TryAgainLable() const;
    std::string TryAgainPearlsLable() const;
    std::string CompleteLable() const;
    std::string FishIsGoneMessage() const;
    std::string NewFishLabel() const;
    std::string RecordFishLabel() const;

    // The card's numbers: weight, maximum, stars and, for a lost fish, a range drawn around
    // the weight (5 % to 10 % of the maximum on each side, cut at 0 and the maximum).
    static FishInfoView::ViewData GetViewData(const FishInfoData& data);

protected:
    void Show() override;
    void Hide() override;

private:
    void SetupView();
    void SetText();
    void UpdateHilight();
    std::string Text(LocalizationKeyID key, bool upper) const;
    Subscriptions _subscriptions;
};

}  // namespace game
