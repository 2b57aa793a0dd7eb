#pragma once
// The custom events sent to the analytics service; the member's name is the event's name
// (spellings as the service has always received them).
#include <cstdint>

#include "core/helpers/Enum.h"

namespace game {

#define FG_ANALITIC_EVENT_IDS(X)                                                                          \
    X(None, 0) X(FishingSuccessful, 1) X(ZoneUnlocked, 2) X(RodUpgraded, 3) X(StorePurchase, 4)          \
    X(SpendCoinsPurchase, 5) X(SpendPearlsPurchase, 6) X(WatchVideoPurchase, 7) X(FishingFailed, 8)     \
    X(TryAgainByCoins, 9) X(CatchByPearls, 10) X(UseBooster, 11) X(BaitAdded, 12) X(FishingState, 13)   \
    X(AddCoins, 14) X(RemvoeCoins, 15) X(AddPearls, 16) X(RemovePearls, 17)
GAME_ENUM(AnaliticEventID, std::int32_t, FG_ANALITIC_EVENT_IDS)

// The parameter keys of the custom events and of the level-up's resources.
#define FG_ANALITIC_EVENT_PARAM_IDS(X)                                                                    \
    X(None, 0) X(Coins, 1) X(Pearls, 2) X(FishID, 3) X(PullingTime, 4) X(AllReceivedFishes, 5)           \
    X(GameTime, 6) X(ZoneID, 7) X(RodLevel, 8) X(PurchaseID, 9) X(FishHealth, 10) X(BoosterID, 11)      \
    X(BaitID, 12) X(Count, 13) X(State, 14) X(Type, 15)
GAME_ENUM(AnaliticEventParamID, std::int32_t, FG_ANALITIC_EVENT_PARAM_IDS)

}  // namespace game
