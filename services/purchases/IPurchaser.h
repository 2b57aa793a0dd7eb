#pragma once
// What a caller may ask of the purchaser behind a PurchaseID (PurchasesModel::GetInfo<T>).
#include <functional>
#include <string>

#include "core/helpers/EnumJson.h"

namespace game {

#define FG_PURCHASE_RESULT(X) X(Failure, 0) X(Successfully, 1)
GAME_ENUM(PurchaseResult, int, FG_PURCHASE_RESULT)

using PurchaseCallback = std::function<void(PurchaseResult)>;

class IPurchaser {
public:
    virtual ~IPurchaser() = default;
    // The purchaser answers through the callback (none is allowed), at once or frames later.
    virtual void Purchase(PurchaseCallback callback) = 0;
    virtual bool IsCanPurchase() const = 0;
};

// Priced in pearls.
class IPurchaseHardCurrencyInfo {
public:
    virtual ~IPurchaseHardCurrencyInfo() = default;
    virtual int HardCurrencyCost() const = 0;
};

// Priced in coins.
class IPurchaseSoftCurrencyInfo {
public:
    virtual ~IPurchaseSoftCurrencyInfo() = default;
    virtual int SoftCurrencyCost() const = 0;
};

// Grants pearls.
class IPurchaseHardCurrencyReward {
public:
    virtual ~IPurchaseHardCurrencyReward() = default;
    virtual int HardCurrencyReward() const = 0;
};

}  // namespace game
