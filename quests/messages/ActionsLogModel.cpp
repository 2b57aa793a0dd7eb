/*
 * Turns each call into a newly allocated message of the matching class and passes it to Raise,
 * which sets the count and invokes the event. Because subscribers get a shared pointer to a fresh
 * object, they can keep it as a key after the call returns.
 */
#include "quests/messages/ActionsLogModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

// The count must be written before the event goes out, since listeners read it from the record.
void ActionsLogModel::Raise(ItemsOperationMessagePtr message, int count) {
    message->Count = count;
    OnMessageRecived.Invoke(std::move(message));
}

void ActionsLogModel::CollectCoins(int count, AddCoinsType) { Raise(std::make_shared<AddedCoinsMessage>(), count); }
void ActionsLogModel::CollectPerls(int count, AddPearlsType) { Raise(std::make_shared<AddedPearlsMessage>(), count); }
void ActionsLogModel::RemovePerls(int count, RemovePearlsType) { Raise(std::make_shared<RemovedPearlsMessage>(), count); }
void ActionsLogModel::CollectBait(BaitID baidID, int count) { Raise(std::make_shared<AddedBaitMessage>(baidID), count); }
// A fish call carries no count and stands for one fish.
void ActionsLogModel::CollectFish(FishID fishID) { Raise(std::make_shared<AddedFishMessage>(fishID), 1); }
void ActionsLogModel::CollectBooster(BoosterID boosterID, int count) {
    Raise(std::make_shared<AddedBoosterMessage>(boosterID), count);
}
void ActionsLogModel::CollectRodCards(int count) { Raise(std::make_shared<AddedRodCardsMessage>(), count); }
void ActionsLogModel::CollectTools(ToolID toolID, int count) { Raise(std::make_shared<AddedToolsMessage>(toolID), count); }

}  // namespace game

REGISTER_COMPONENT(game::ActionsLogModel)
