#pragma once
// The hub of item-operation messages: each call makes a fresh record of the operation and
// announces it. No state, nothing saved; the reasons of coin and pearl changes are not used.
#include "core/Game.h"
#include "inventory/currency/CurrencyReasons.h"
#include "quests/messages/ItemsOperationMessageData.h"

namespace game {

class ActionsLogModel : public Behaviour {
public:
    void CollectCoins(int count, AddCoinsType reason);
    void CollectPerls(int count, AddPearlsType reason);
    void RemovePerls(int count, RemovePearlsType reason);
    void CollectBait(BaitID baidID, int count);
    void CollectFish(FishID fishID);
    void CollectBooster(BoosterID boosterID, int count);
    void CollectRodCards(int count);
    void CollectTools(ToolID toolID, int count);

    Event<ItemsOperationMessagePtr> OnMessageRecived;

private:
    void Raise(ItemsOperationMessagePtr message, int count);
};

}  // namespace game
