#pragma once
// Fills the rods panel from the rod and runs its buttons: a tap on the panel shows or hides
// the upgrade buttons; the coins button upgrades through the rod's own rules (a refusal is
// silent); the pearls button, once held, upgrades for pearls alone, the pearls and the new
// level saved together, or opens the store when the pearls do not reach. At the last level
// only the icon and the number stay. The tutorial's block dims the coins button and hides it
// until the panel is tapped open, but a press still upgrades.
#include <string>

#include "core/views/ViewControllerBase.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/rods/RodsView.h"
#include "inventory/rods/RodsViewModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"

namespace game {

class RodsViewController : public ViewControllerBase<RodsView> {
public:
    Inject<RodsViewModel> ViewModel{this};
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<StoreViewModel> storeViewModel{this};
    Inject<MonetizationModel> monetizationModel{this};

    bool CanUpgrade() const;
    bool CanPerformUpgrade() const;
    std::string UpgradeCoinsLable() const;
    std::string UpgradePearlsLable() const;

    void OnUpgradeRod();
    void OnPearlsUpgradeRod();
    void OnClick();
    void UpdateView();

    // "{0}{1}/<color="green">{2}": red while the cards are short of the level's need.
    static std::string CardsText(int cards, int cardsToUpgrade);

protected:
    void Show() override;
    void Hide() override;

private:
    void UpdateTutorialHilight();
    bool Blocked() const { return ViewModel && ViewModel->BlockedUpgradeButton(); }

    Subscriptions _subscriptions;
};

}  // namespace game
