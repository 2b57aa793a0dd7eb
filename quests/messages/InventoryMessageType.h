#pragma once
// The kinds of item-operation message, and whether an operation gave to or took from the player.
#include "core/helpers/Enum.h"

namespace game {

#define FG_INVENTORY_MESSAGE_TYPE(X)                                                              \
    X(AddedCoinsMessage, 0) X(AddedPearlsMessage, 1) X(RemovedPearlsMessage, 2) X(AddedBaitMessage, 3) \
    X(AddedBoosterMessage, 4) X(AddedFishMessage, 5) X(AddedRodCardsMessage, 6) X(AddedToolsMessage, 7)
GAME_ENUM(InventoryMessageType, int, FG_INVENTORY_MESSAGE_TYPE)

#define FG_OPERATION_TYPE(X) X(AddedToPlayer, 0) X(RemovedFromPlayer, 1)
GAME_ENUM(OperationType, int, FG_OPERATION_TYPE)

}  // namespace game
