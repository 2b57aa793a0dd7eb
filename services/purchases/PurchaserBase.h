#pragma once
// A purchaser: a component beside PurchasesModel (on its object or below it) that serves one
// PurchaseID. It takes the price or shows the advert and answers; what is bought is the caller's.
#include "core/Game.h"
#include "services/purchases/IPurchaser.h"
#include "services/purchases/PurchaseID.h"

namespace game {

class PurchaserBase : public Behaviour, public IPurchaser {
public:
    virtual PurchaseID Id() const = 0;
};

// A purchaser that tells when its offer becomes available (a rewarded video got ready).
class ReadyPurchaserBase : public PurchaserBase {
public:
    Event<> OnReady;
};

}  // namespace game
