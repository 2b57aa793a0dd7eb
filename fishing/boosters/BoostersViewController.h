#pragma once
// Runs the HUD booster button. While a fish is pulled, a press fires one booster: it takes
// its share of the fish's full health (rounded up; all of it when the tutorial asks for an
// instant kill), spends the booster, starts its cooldown, shows its effect in front of the
// camera and slows the pull. Otherwise a press toggles the add button, which buys one more
// for pearls; a purchase with no room for it charges nothing.
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewControllerBase.h"
#include "fishing/FishingModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "inventory/data/BoosterItemData.h"
#include "inventory/boosters/BoostersView.h"
#include "inventory/boosters/BoostersViewModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/models/BoostersModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/store/MonetizationModel.h"
#include "services/store/StoreViewModel.h"
#include "world/player/WorldCameraModel.h"

namespace game {

class BoostersViewController : public ViewControllerBase<BoostersView> {
public:
    Inject<BoostersViewModel> ViewModel{this};
    Inject<BoostersModel> boostersModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<FishingModel> fishingModel{this};
    Inject<FishHealthModeModel> fishHealthModeModel{this};
    Inject<WorldCameraModel> worldCameraModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<StoreViewModel> storeViewModel{this};
    Inject<FishingDifficultyModel> fishingDifficultyModel{this};
    Inject<MonetizationModel> monetizationModel{this};

    // Pulling, a booster owned and no cooldown running.
    bool CanUseBooster() const;
    bool IsCooldown() const { return isCooldown; }
    const InventoryItemPtr& BoosterItem() const { return boosterItem; }

    void OnBoosterClick();
    void OnAddClick();

protected:
    void Show() override;
    void Hide() override;

private:
    void FindBoosterItem();
    void SetupView();
    void UpdateHighlight();
    void UpdateTutorialHilight();
    void OnStateChange();
    void OnUpdate();
    bool AddButtonAllowed() const;
    std::shared_ptr<const BoosterItemData> Pistol() const;
    FishingState State() const { return fishingModel ? fishingModel->state() : FishingState::none; }

    InventoryItemPtr boosterItem;
    bool isCooldown = false;
    float startCooldownTime = 0;
    float fullCooldownTime = 0;
    Subscriptions _subscriptions;
};

}  // namespace game
