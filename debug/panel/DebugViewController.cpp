/*
 * Runs the cheat panel's commands. Show connects each view event either to a model call or to a
 * selector; the selector helpers build one entry per bait, fish or tier and hand them to the view.
 * A tap on a cell hides the selector first and then runs the action chosen when it was opened. The
 * last row's buttons go through command objects looked up in the scene instead of injected models.
 * Missing models make their buttons do nothing.
 */
#include "debug/panel/DebugViewController.h"

#include "core/helpers/Enum.h"
#include "core/helpers/Format.h"
#include "core/injection/ModelsSystem.h"
#include "debug/commands/SetBaitCommand.h"
#include "debug/commands/SetPredefinedFishCommand.h"
#include "debug/commands/ShowDebugFishCommand.h"
#include "debug/commands/SkipTutorialCommand.h"
#include "debug/commands/UnlockAllLocationsCommand.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {

// The scene's developer command of this kind; none logs, so a tap never passes unnoticed.
template <class T>
T* Command(const char* name) {
    // Looked up at each tap, not stored, so no pointer to a scene object is kept between taps.
    // Callers test the result for null before using it.
    T* command = SceneManager::FindObjectOfType<T>();
    if (!command) Log::Warning(Format("DebugViewController: the scene has no {0}; the button does nothing", name));
    return command;
}

}  // namespace

// Fetches the storage model when it is needed instead of injecting it. The result is null if there
// is no models system.
StorageModel* DebugViewController::Storage() const {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<StorageModel>() : nullptr;
}

void DebugViewController::Show() {
    // A repeated Show would otherwise double the listeners, and one tap would add coins or cards
    // twice.
    _subscriptions.Clear();
    DebugView* view = View();
    if (!view) return;
    // The panel starts with its selector closed, even if it was left open last time.
    view->SetShowSelector(false);
    _subscriptions.Add(view->OnAddCoins, [this] {
        if (coinsModel) coinsModel->AddCoins(CurrencyGift, AddCoinsType::Undefined);
    });
    _subscriptions.Add(view->OnRemoveCoins, [this] {
        if (coinsModel) coinsModel->RemoveAll();
    });
    _subscriptions.Add(view->OnAddPearls, [this] {
        if (pearlsModel) pearlsModel->AddPearls(CurrencyGift, AddPearlsType::Undefined);
    });
    _subscriptions.Add(view->OnRemovePearls, [this] {
        if (pearlsModel) pearlsModel->RemoveAll();
    });
    _subscriptions.Add(view->OnAddRodCards, [this] { AddRodCards(); });
    _subscriptions.Add(view->OnRemoveRodCards, [this] {
        if (fishingRodsModel) fishingRodsModel->ReseRodCards();
    });
    _subscriptions.Add(view->OnUpgradeRod, [this] {
        if (fishingRodsModel) fishingRodsModel->UpgradeRod(false);
    });
    _subscriptions.Add(view->OnResetRod, [this] {
        if (fishingRodsModel) fishingRodsModel->ResetRod();
    });
    _subscriptions.Add(view->OnRemoveBaits, [this] { RemoveBaits(); });
    _subscriptions.Add(view->OnRemoveFishes, [this] { RemoveFishes(); });
    _subscriptions.Add(view->OnAddBait, [this] {
        // The lambda given here runs when a bait is tapped, not when the selector opens, so the
        // model is checked inside it.
        OpenBaitSelector([this](BaitID id) {
            if (!inventoryBitesModel) return;
            // Lives to the end of the lambda, so the bait is added while the group is open.
            StorageModel::SaveGroup action(Storage());
            // Receives the remainder, which the call requires but nothing here uses.
            int left = 0;
            // What does not fit is dropped.
            inventoryBitesModel->TryAddBite(id, SelectorCount, left);
        });
    });
    _subscriptions.Add(view->OnReciverReward, [this] { OpenRewardSelector(); });
    _subscriptions.Add(view->OnRespawnAll, [this] {
        if (islandResourcesModel) islandResourcesModel->RespawnAll();
    });
    _subscriptions.Add(view->OnDespawnAll, [this] {
        if (islandResourcesModel) islandResourcesModel->DespawnAll();
    });
    // Goes straight to the tutorial model, unlike the last row's similar button, which runs the
    // scene's SkipTutorialCommand.
    _subscriptions.Add(view->OnSkipTutorial, [this] { SkipTutorial(); });
    _subscriptions.Add(view->OnTeleportNextPoint, [this] {
        if (teleportPlayerModel) teleportPlayerModel->MoveToNextPoint();
    });
    _subscriptions.Add(view->OnTeleportPreviousPoint, [this] {
        if (teleportPlayerModel) teleportPlayerModel->MoveToPreviousPoint();
    });
    _subscriptions.Add(view->OnGameRestart, [this] {
        if (applicationModel) applicationModel->FullRestart();
    });
    _subscriptions.Add(view->OnSelectorClose, [this] { HideSelector(); });
    _subscriptions.Add(view->OnSetBaitCommand, [this] {
        // Uses the same bait selector as the add button, but the tap configures a scene command.
        // The bait must be set before Do runs.
        OpenBaitSelector([](BaitID id) {
            if (auto* command = Command<SetBaitCommand>("SetBaitCommand")) {
                command->SetBait(id);
                command->Do();
            }
        });
    });
    _subscriptions.Add(view->OnSetPredefinedFish, [this] {
        // The fish ID is handed over before Do, so the command runs with the fish just tapped.
        OpenFishSelector([](FishID id) {
            if (auto* command = Command<SetPredefinedFishCommand>("SetPredefinedFishCommand")) {
                command->SetFishID(id);
                command->Do();
            }
        });
    });
    _subscriptions.Add(view->OnShowDebugFish, [this] {
        // Opens the same fish list as the button above; only the command that receives the ID
        // differs.
        OpenFishSelector([](FishID id) {
            if (auto* command = Command<ShowDebugFishCommand>("ShowDebugFishCommand")) {
                command->SetFishID(id);
                command->Do();
            }
        });
    });
    // Needs no selector and no member of this controller, hence the empty capture.
    _subscriptions.Add(view->OnSkipTutorialCommand, [] {
        if (auto* command = Command<SkipTutorialCommand>("SkipTutorialCommand")) command->Do();
    });
    _subscriptions.Add(view->OnUnlockAllLocations, [] {
        if (auto* command = Command<UnlockAllLocationsCommand>("UnlockAllLocationsCommand")) command->Do();
    });
}

// Only switches the selector's root off. The cells and their listeners stay until the next fill,
// so a cell's own listener can call this while it is running.
void DebugViewController::HideSelector() {
    if (DebugView* view = View()) view->SetShowSelector(false);
}

void DebugViewController::AddRodCards() {
    if (!fishingRodsModel) return;
    // The amount follows the current need: if CardsToUpgrade() gives 5, this adds 5 +
    // ExtraRodCards.
    fishingRodsModel->AddRodCrads(fishingRodsModel->CardsToUpgrade() + ExtraRodCards);
}

void DebugViewController::RemoveBaits() {
    if (!inventoryBitesModel) return;
    // Declared before the clearing so that the whole of it falls within the group's lifetime.
    StorageModel::SaveGroup action(Storage());
    inventoryBitesModel->ItemsContainer().ClearCells();
}

// Does for the fish inventory what RemoveBaits does for the baits, with the same grouping around
// the clearing.
void DebugViewController::RemoveFishes() {
    if (!inventoryModel) return;
    StorageModel::SaveGroup action(Storage());
    inventoryModel->ItemsContainer().ClearCells();
}

void DebugViewController::SkipTutorial() {
    if (tutorialModel) tutorialModel->CompleteTuturial();
}

// Fills the selector with one cell per bait in the database, in database order. The action is
// copied into every entry, so it may be called long after this method has returned. Without a view
// or database the selector is not opened.
void DebugViewController::OpenBaitSelector(std::function<void(BaitID)> action) {
    DebugView* view = View();
    if (!view || !itemDbModel) return;
    view->SetShowSelector(true);
    std::vector<std::shared_ptr<DebugView::ISelectorData>> entries;
    for (const auto& bait : itemDbModel->GetBaitDataBase().Datas()) {
        if (!bait) continue;
        // Copied out so that the tap's lambda holds a plain ID and does not depend on the bait
        // record.
        const BaitID id = bait->baitID;
        entries.push_back(std::make_shared<SelectorData>(
            [this, id, action] {
                // Hidden before the action runs, so the selector is closed whatever the action
                // does, even if it finds no model or command.
                HideSelector();
                action(id);
            },
            bait->Icon()));
    }
    view->SetSelectorData(entries);
}

// The fish counterpart of OpenBaitSelector: null records are skipped, the remaining ones keep
// their order, and each cell passes its own fish ID to the action.
void DebugViewController::OpenFishSelector(std::function<void(FishID)> action) {
    DebugView* view = View();
    if (!view || !itemDbModel) return;
    view->SetShowSelector(true);
    std::vector<std::shared_ptr<DebugView::ISelectorData>> entries;
    for (const auto& fish : itemDbModel->GetFishDataBase().Datas()) {
        if (!fish) continue;
        const FishID id = fish->fishID();
        entries.push_back(std::make_shared<SelectorData>(
            [this, id, action] {
                // Same order as for baits: close first, then act.
                HideSelector();
                action(id);
            },
            fish->Icon()));
    }
    view->SetSelectorData(entries);
}

// Offers one cell per TierType value. Unlike the other two selectors it takes no action from the
// caller, since a tap always asks the rewards model for the tapped tier.
void DebugViewController::OpenRewardSelector() {
    DebugView* view = View();
    if (!view || !itemDbModel) return;
    std::vector<std::shared_ptr<DebugView::ISelectorData>> entries;
    for (const TierType tier : EnumsHelper::GetValues<TierType>()) {
        // A tier without an icon still gets a cell, with an empty icon name, so its reward can be
        // chosen all the same.
        const auto icon = itemDbModel->GetLootBoxIcon(tier);
        entries.push_back(std::make_shared<SelectorData>(
            [this, tier] {
                HideSelector();
                // The model is checked at the tap, so the list opens and closes normally even
                // without it.
                if (rewardsModel) rewardsModel->ReciveReward(tier);
            },
            icon ? icon->Icon() : std::string()));
    }
    view->SetShowSelector(true);
    // Replaces whatever baits or fish an earlier opening left in the shared selector.
    view->SetSelectorData(entries);
}

}  // namespace game

REGISTER_COMPONENT(game::DebugViewController)
