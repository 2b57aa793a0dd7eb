/*
 * Enable shows the HUD view and connects the inventory and currency events to the log, whose
 * methods turn them into item-operation messages; Disable undoes both. A model that is not
 * available is skipped without affecting the others.
 */
#include "quests/messages/MessagesController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void MessagesController::Enable() {
    Show();
    // Clearing first keeps a second Enable from reporting each gain twice.
    _subscriptions.Clear();
    // The handlers capture this raw pointer, so the log must outlive the subscriptions. Without a
    // log the view is still shown, but nothing is forwarded.
    ActionsLogModel* log = actionsLogModel.Get();
    if (!log) return;
    if (inventoryBitesModel)
        _subscriptions.Add(inventoryBitesModel->OnAddedBait, [log](BaitID bait, int count) { log->CollectBait(bait, count); });
    if (inventoryModel) _subscriptions.Add(inventoryModel->OnAddFish, [log](FishID fish) { log->CollectFish(fish); });
    if (boostersModel)
        _subscriptions.Add(boostersModel->OnAddBooster,
                           [log](BoosterID booster, int count) { log->CollectBooster(booster, count); });
    if (coinsModel)
        _subscriptions.Add(coinsModel->OnCoinsAdded, [log](int count, AddCoinsType why) { log->CollectCoins(count, why); });
    // Gains and spending go to separate log methods and are never netted: gaining 5 and spending 3
    // gives messages of 5 and 3, not one of 2.
    if (pearlsModel) {
        _subscriptions.Add(pearlsModel->OnPearlsAdded,
                           [log](int count, AddPearlsType why) { log->CollectPerls(count, why); });
        _subscriptions.Add(pearlsModel->OnPearlsRemoved,
                           [log](int count, RemovePearlsType why) { log->RemovePerls(count, why); });
    }
    if (fishingRodsModel) _subscriptions.Add(fishingRodsModel->OnRodCardsAdded, [log](int count) { log->CollectRodCards(count); });
    if (inventoryToolsModel)
        _subscriptions.Add(inventoryToolsModel->OnToolsAdded, [log](ToolID tool, int count) { log->CollectTools(tool, count); });
}

void MessagesController::Disable() {
    Hide();
    _subscriptions.Clear();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::MessagesController, game::MessagesController)
