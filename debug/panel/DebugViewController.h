#pragma once
// The cheat panel's commands: currencies, rod cards and level, emptying the bait and fish
// inventories, adding baits or a reward of a tier through the selector, the islands' bait
// spawns, finishing the tutorial, the teleport points and the full restart. Each acts at
// once, through the models, with no confirmation. Its last row runs the scene's developer
// commands (set the bait, force the next fish, show a fish in the hand, skip the tutorial to
// its end, unlock every zone), the first three with the fish or bait chosen in the selector.
#include <functional>
#include <memory>
#include <string>

#include "core/scenes/ApplicationModel.h"
#include "core/views/ViewControllerBase.h"
#include "debug/panel/DebugView.h"
#include "debug/teleport/TeleportPlayerModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "services/tutorial/TutorialModel.h"
#include "world/islands/IslandResourcesModel.h"

namespace game {

class DebugViewController : public ViewControllerBase<DebugView> {
public:
    static constexpr int CurrencyGift = 500;
    static constexpr int SelectorCount = 10;
    static constexpr int ExtraRodCards = 4;

    // One selector cell built from an action and a sprite.
    class SelectorData : public DebugView::ISelectorData {
    public:
        SelectorData(std::function<void()> action, std::string icon) : _action(std::move(action)), _icon(std::move(icon)) {}
        const std::string& Icon() const override { return _icon; }
        const std::function<void()>& ClickAction() const override { return _action; }

    private:
        std::function<void()> _action;
        std::string _icon;
    };

    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<TutorialModel> tutorialModel{this};
    Inject<InventoryModel> inventoryModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<ApplicationModel> applicationModel{this};
    Inject<IslandResourcesModel> islandResourcesModel{this};
    Inject<ItemDbModel> itemDbModel{this};
    Inject<TeleportPlayerModel> teleportPlayerModel{this};
    Inject<RewardsModel> rewardsModel{this};
    Inject<PearlsModel> pearlsModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    // Shows the selector with one cell per bait, or per fish; a tap hides it and runs the action.
    void OpenBaitSelector(std::function<void(BaitID)> action);
    void OpenFishSelector(std::function<void(FishID)> action);
    void OpenRewardSelector();
    void AddRodCards();
    void RemoveBaits();
    void RemoveFishes();
    void SkipTutorial();
    void HideSelector();
    StorageModel* Storage() const;

    Subscriptions _subscriptions;
};

}  // namespace game
