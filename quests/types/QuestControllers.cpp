/*
 * Feeds the bait quest from the bait inventory: Activate subscribes to added items, and
 * OnItemsAdded passes on the count of those that match the quest's bait.
 */
#include "quests/types/QuestControllers.h"

#include "inventory/data/BaitItemData.h"

namespace game {

void ReceiveBaitQuestController::Activate() {
    QuestControllerBase::Activate();
    if (inventoryBitesModel)
        _source.Add(inventoryBitesModel->ItemsContainer().OnItemsAdded,
                    [this](ItemDataPtr item, int count) { OnItemsAdded(item, count); });
}

void ReceiveBaitQuestController::OnItemsAdded(const ItemDataPtr& item, int count) {
    const auto* bait = dynamic_cast<const BaitItemData*>(item.get());
    if (!bait) {
        // The bait container holds baits only; anything else is a fault upstream, not progress.
        Log::Error(Format("ReceiveBaitQuestController: the bait inventory received {0}, which is no bait",
                          item ? item->ID() : std::string("nothing")));
        return;
    }
    // The whole stack counts: 5 matching baits added in one event give 5, and 5 of another bait
    // give nothing.
    if (bait->baitID == quest->baitID()) quest->Progress(count);
}

}  // namespace game
