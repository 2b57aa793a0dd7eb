/*
 * Maps an operation record to display data by testing its concrete class with dynamic_cast and
 * looking up the matching icon. The record classes are final and distinct, so at most one branch
 * matches and their order does not matter.
 */
#include "quests/messages/IconMessageViewDataFactory.h"

#include "inventory/data/ItemDbModel.h"

namespace game {

namespace {
// A missing definition gives an empty sprite name instead of a null dereference.
template <class Definition>
std::string IconOf(const std::shared_ptr<const Definition>& definition) {
    return definition ? definition->Icon() : std::string();
}
}  // namespace

std::shared_ptr<IconMessageViewData> IconMessageViewDataFactory::GetData(const ItemsOperationMessageData& message) const {
    auto data = std::make_shared<IconMessageViewData>();
    data->operationType = OperationType::AddedToPlayer;
    // SetCount also raises OnDataUpdate, but the data has just been made, so nobody is subscribed
    // yet.
    data->SetCount(message.Count);
    const ItemDbModel* items = ItemDbModel::Find();
    // Without the item database the caller still gets usable, non-null data with the count filled
    // in and the icon name empty.
    if (!items) return data;
    if (dynamic_cast<const AddedCoinsMessage*>(&message)) {
        data->messageIcon = IconOf(items->GetIcon(IconID::coin));
    } else if (dynamic_cast<const AddedPearlsMessage*>(&message)) {
        data->messageIcon = IconOf(items->GetIcon(IconID::pearl));
    } else if (dynamic_cast<const RemovedPearlsMessage*>(&message)) {
        // Spent pearls use the same icon as gained ones; the operation type is what tells the two
        // messages apart.
        data->messageIcon = IconOf(items->GetIcon(IconID::pearl));
        data->operationType = OperationType::RemovedFromPlayer;
    } else if (const auto* bait = dynamic_cast<const AddedBaitMessage*>(&message)) {
        data->messageIcon = IconOf(items->GetBaitData(bait->baitID));
    } else if (const auto* booster = dynamic_cast<const AddedBoosterMessage*>(&message)) {
        data->messageIcon = IconOf(items->GetBoosterData(booster->boosterID));
    } else if (const auto* fish = dynamic_cast<const AddedFishMessage*>(&message)) {
        data->messageIcon = IconOf(items->GetFishData(fish->fishID));
    } else if (dynamic_cast<const AddedRodCardsMessage*>(&message)) {
        data->messageIcon = IconOf(items->GetIcon(IconID::rodCard));
    } else if (const auto* tool = dynamic_cast<const AddedToolsMessage*>(&message)) {
        data->messageIcon = IconOf(items->GetToolData(tool->toolID));
    }
    return data;
}

}  // namespace game
