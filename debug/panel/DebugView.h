#pragma once
// The developer's cheat panel: a grid of command buttons, each raising its own event, and a
// selector of cells (baits or reward tiers) that runs an action per cell. It only shows and
// reports; DebugViewController runs the commands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/views/ViewBase.h"
#include "engine/ui/Button.h"
#include "inventory/cellviews/CellView.h"

namespace game {

class DebugView : public ViewBase {
public:
    // One selector cell: its icon and what a tap on it does.
    class ISelectorData {
    public:
        virtual ~ISelectorData() = default;
        virtual const std::string& Icon() const = 0;
        virtual const std::function<void()>& ClickAction() const = 0;
    };

    void OnEnable() override;
    void OnDisable() override { _buttons.Clear(); }

    bool ShowSelector() const;
    void SetShowSelector(bool show);
    // Replaces the selector's cells by one per entry, in order, each labelled "10".
    void SetSelectorData(const std::vector<std::shared_ptr<ISelectorData>>& entries);
    // The selector's cells as they stand.
    std::vector<CellView*> SelectorCells() const;

    Event<> OnAddCoins;
    Event<> OnRemoveCoins;
    Event<> OnAddPearls;
    Event<> OnRemovePearls;
    Event<> OnAddRodCards;
    Event<> OnRemoveRodCards;
    Event<> OnUpgradeRod;
    Event<> OnResetRod;
    Event<> OnRemoveBaits;
    Event<> OnRemoveFishes;
    Event<> OnAddBait;
    Event<> OnReciverReward;
    Event<> OnRespawnAll;
    Event<> OnDespawnAll;
    Event<> OnSkipTutorial;
    Event<> OnTeleportNextPoint;
    Event<> OnTeleportPreviousPoint;
    Event<> OnGameRestart;
    Event<> OnSelectorClose;
    // The developer's scene commands, run from the panel's last row.
    Event<> OnSetBaitCommand;
    Event<> OnSetPredefinedFish;
    Event<> OnShowDebugFish;
    Event<> OnSkipTutorialCommand;
    Event<> OnUnlockAllLocations;

    FIELDS(DebugView, addCoinsButton, removeCoinsButton, addPearlsButton, removePearlsButton, addRodCardsButton,
           removeRodCardsButton, upgradeRod, resetRod, removeBaitsButton, removeFishesButton, addBaitButton,
           reciverRewardButton, respawnAllButton, despawnAllButton, skipTutorialButton, teleportNextPointButton,
           teleportPreviousPointButton, gameRestartButton, selectorRoot, selectorContentHolder, cellTemplate,
           selectorCloseButton, setBaitCommandButton, setPredefinedFishButton, showDebugFishButton,
           skipTutorialCommandButton, unlockAllLocationsButton)

    Handle<Button> addCoinsButton;
    Handle<Button> removeCoinsButton;
    Handle<Button> addPearlsButton;
    Handle<Button> removePearlsButton;
    Handle<Button> addRodCardsButton;
    Handle<Button> removeRodCardsButton;
    Handle<Button> upgradeRod;
    Handle<Button> resetRod;
    Handle<Button> removeBaitsButton;
    Handle<Button> removeFishesButton;
    Handle<Button> addBaitButton;
    Handle<Button> reciverRewardButton;
    Handle<Button> respawnAllButton;
    Handle<Button> despawnAllButton;
    Handle<Button> skipTutorialButton;
    Handle<Button> teleportNextPointButton;
    Handle<Button> teleportPreviousPointButton;
    Handle<Button> gameRestartButton;
    Handle<GameObject> selectorRoot;
    Handle<Transform> selectorContentHolder;
    Handle<CellView> cellTemplate;  // kept inactive outside the content holder; copied per cell
    Handle<Button> selectorCloseButton;
    Handle<Button> setBaitCommandButton;
    Handle<Button> setPredefinedFishButton;
    Handle<Button> showDebugFishButton;
    Handle<Button> skipTutorialCommandButton;
    Handle<Button> unlockAllLocationsButton;

private:
    void Bind(const Handle<Button>& button, Event<>& event);

    Subscriptions _buttons;
    Subscriptions _cells;
    std::vector<Handle<CellView>> _selectorCells;
};

}  // namespace game
