/*
 * Turns button clicks of the cheat panel into its events and builds the selector's cells. Button
 * listeners live from OnEnable to OnDisable in _buttons; cell listeners live in _cells until the
 * next SetSelectorData. The two sets are separate so that refilling the selector leaves the
 * command buttons attached.
 */
#include "debug/panel/DebugView.h"

#include "debug/tools/GameObjectsUtil.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace game {

// Forwards a button's click to an event. The listener holds the event by reference, so the event
// must outlive the subscription; the ones passed here are members of this same view. A button
// missing from the template is skipped.
void DebugView::Bind(const Handle<Button>& button, Event<>& event) {
    if (Button* target = button.Get()) _buttons.Add(target->OnClick(), [&event] { event.Invoke(); });
}

void DebugView::OnEnable() {
    // Keeps each button at one listener when the view is enabled again.
    _buttons.Clear();
    Bind(addCoinsButton, OnAddCoins);
    Bind(removeCoinsButton, OnRemoveCoins);
    Bind(addPearlsButton, OnAddPearls);
    Bind(removePearlsButton, OnRemovePearls);
    Bind(addRodCardsButton, OnAddRodCards);
    Bind(removeRodCardsButton, OnRemoveRodCards);
    Bind(upgradeRod, OnUpgradeRod);
    Bind(resetRod, OnResetRod);
    Bind(removeBaitsButton, OnRemoveBaits);
    Bind(removeFishesButton, OnRemoveFishes);
    Bind(addBaitButton, OnAddBait);
    Bind(reciverRewardButton, OnReciverReward);
    Bind(respawnAllButton, OnRespawnAll);
    Bind(despawnAllButton, OnDespawnAll);
    Bind(skipTutorialButton, OnSkipTutorial);
    Bind(teleportNextPointButton, OnTeleportNextPoint);
    Bind(teleportPreviousPointButton, OnTeleportPreviousPoint);
    Bind(gameRestartButton, OnGameRestart);
    Bind(selectorCloseButton, OnSelectorClose);
    Bind(setBaitCommandButton, OnSetBaitCommand);
    Bind(setPredefinedFishButton, OnSetPredefinedFish);
    Bind(showDebugFishButton, OnShowDebugFish);
    Bind(skipTutorialCommandButton, OnSkipTutorialCommand);
    Bind(unlockAllLocationsButton, OnUnlockAllLocations);
}

// Reads the root's own active flag, not that of its parents; without a root the selector counts as
// hidden.
bool DebugView::ShowSelector() const {
    const GameObject* root = selectorRoot.Get();
    return root && root->ActiveSelf();
}

void DebugView::SetShowSelector(bool show) {
    if (GameObject* root = selectorRoot.Get()) root->SetActive(show);
}

// Skips handles whose cell no longer exists, so the result can be shorter than the stored list and
// holds no null.
std::vector<CellView*> DebugView::SelectorCells() const {
    std::vector<CellView*> cells;
    for (const auto& cell : _selectorCells)
        if (CellView* view = cell.Get()) cells.push_back(view);
    return cells;
}

void DebugView::SetSelectorData(const std::vector<std::shared_ptr<ISelectorData>>& entries) {
    Transform* holder = selectorContentHolder.Get();
    CellView* cell = cellTemplate.Get();
    // Checked before anything is cleared: if either part is missing, the present cells and their
    // listeners stay.
    if (!holder || !cell) return;
    // Listeners and handles are dropped before the cells they refer to are destroyed.
    _cells.Clear();
    _selectorCells.clear();
    // Destroyed objects go at the end of the frame: switched off now, they neither draw nor
    // take taps in between.
    const std::vector<GameObject*> old = GameObjectsUtil::GetChildsAndParrent(&holder->GetGameObject());
    for (std::size_t i = 1; i < old.size(); ++i) {  // [0] is the holder itself
        old[i]->SetActive(false);
        Destroy(old[i]);
    }
    for (const auto& entry : entries) {
        if (!entry) continue;
        GameObject* copy = Instantiate(cell->GetGameObject(), holder);
        CellView* view = copy ? copy->GetComponent<CellView>() : nullptr;
        if (!view) continue;
        // The template is kept inactive, so its copy has to be switched on.
        copy->SetActive(true);
        // The listener shares ownership of the entry, which therefore outlives the caller's list
        // and is still there when the cell is tapped.
        const std::shared_ptr<ISelectorData> shared = entry;
        _cells.Add(view->OnClick, [shared](CellView&) {
            // An empty action is skipped, as calling an empty std::function throws.
            if (shared->ClickAction()) shared->ClickAction()();
        });
        view->SetIcon(entry->Icon());
        view->SetCount("10");
        _selectorCells.emplace_back(view);
    }
}

}  // namespace game

REGISTER_COMPONENT(game::DebugView)
