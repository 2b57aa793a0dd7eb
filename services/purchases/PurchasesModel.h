#pragma once
// The entry point of purchases by identifier. Every request is announced on OnPurchase (the
// store and the adverts listen for the ids they serve); when a purchaser for the id sits beside
// the model (a component on its object or below it), it runs: the caller's callback hears the
// answer first, then OnPurchaseSuccessfully or OnPurchaseUnsuccessfully, then IsPurchasing
// turns false.
#include "services/purchases/PurchaserBase.h"

namespace game {

class PurchasesModel : public Behaviour {
public:
    void Purchase(PurchaseID id, PurchaseCallback callback = nullptr);
    // The purchaser's answer; false for an id without a purchaser.
    bool IsCanPurchase(PurchaseID id) const;
    // The purchaser of the id, or null when there is none.
    PurchaserBase* GetPurchaser(PurchaseID id) const;
    // The purchaser of the id as a T, or null when there is none or it is not a T.
    template <class T>
    T* GetInfo(PurchaseID id) const {
        return dynamic_cast<T*>(GetPurchaser(id));
    }
    // Raises the result's event, then clears IsPurchasing.
    void PurchaseResultCallback(PurchaseID id, PurchaseResult result);
    bool IsPurchasing() const { return _isPurchasing; }

    Event<PurchaseID, const PurchaseCallback&> OnPurchase;
    Event<PurchaseID> OnPurchaseSuccessfully;
    Event<PurchaseID> OnPurchaseUnsuccessfully;

private:
    bool _isPurchasing = false;
};

}  // namespace game
