#pragma once
// The price in pearls of exchanging a quest for another of its type, and the tutorial's block
// on doing so.
//
// Scene data: { "type": "RerollModel", "rerollPearlsPrice": 10 }  (at least 1)
#include <cstdint>

#include "core/Game.h"

namespace game {

class PearlsModel;

class RerollModel : public Behaviour {
public:
    bool BlockReroll() const { return _blockReroll; }
    void SetBlockReroll(bool value) { _blockReroll = value; }
    int RerollPearlsPrice() const { return rerollPearlsPrice; }

    // Not blocked and the player owns at least the price.
    bool CanPurchaseReroll() const;
    // Removes the price (reason TaskReroll) when the reroll can be bought; else nothing.
    void PurchaseReroll();

    // A reroll for nothing would let the list be churned for free.
    void ValidateFields(ReadContext& context) const;

    std::int32_t rerollPearlsPrice = 10;
    FIELDS(RerollModel, rerollPearlsPrice)

private:
    PearlsModel* Pearls() const;
    bool _blockReroll = false;
};

}  // namespace game
