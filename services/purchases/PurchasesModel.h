#pragma once
// The entry point of purchases by identifier: real-money pearl packs and advert rewards.
// A request is announced with its callback; the store and the adverts answer it.
#include <functional>

#include "core/helpers/EnumJson.h"

namespace game {

#define FG_PURCHASE_ID(X)                                                                                      \
    X(None, 0) X(HardCurrencyPackTier01, 1) X(HardCurrencyPackTier02, 2) X(HardCurrencyPackTier03, 3)         \
    X(HardCurrencyPackTier04, 4) X(BaitInventorySlot, 5) X(FishInventorySlot, 6) X(TaskReroll, 7)            \
    X(WatchRewardedStorePearlsPurchase, 8) X(WatchRewardedBaitsCellPurchase, 9)                               \
    X(WatchRewardedFishCellPurchase, 10) X(WatchVideoFishFailPurchase, 11)
GAME_ENUM(PurchaseID, int, FG_PURCHASE_ID)

#define FG_PURCHASE_RESULT(X) X(Failure, 0) X(Successfully, 1)
GAME_ENUM(PurchaseResult, int, FG_PURCHASE_RESULT)

using PurchaseCallback = std::function<void(PurchaseResult)>;

class PurchasesModel : public Behaviour {
public:
    void Purchase(PurchaseID id, PurchaseCallback callback = nullptr) { OnPurchase.Invoke(id, callback); }
    Event<PurchaseID, const PurchaseCallback&> OnPurchase;
};

}  // namespace game

GAME_ENUM_JSON(PurchaseID)
