#pragma once
// The real-money products (lower-case members, as the store catalogue names them) and their
// kinds as configured for the purchase service.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_PRODUCT_ID(X)                                                                   \
    X(None, 0) X(hardCurrencyPackTier01, 1) X(hardCurrencyPackTier02, 2) X(hardCurrencyPackTier03, 3) \
    X(hardCurrencyPackTier04, 4)
GAME_ENUM(ProductID, int, FG_PRODUCT_ID)

#define FG_PRODUCT_TYPE(X) X(Consumable, 0) X(NonConsumable, 1) X(Subscription, 2)
GAME_ENUM(ProductType, int, FG_PRODUCT_TYPE)

}  // namespace game

GAME_ENUM_JSON(ProductID)
GAME_ENUM_JSON(ProductType)
