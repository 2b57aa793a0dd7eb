#pragma once
// The trader: its anchor in the world and the fish-sold event, raised with the sold fish's id
// after the fish has left the inventory and its coins are credited.
#include <string>

#include "core/Game.h"

namespace game {

class TradeModel : public Behaviour {
public:
    Transform* TraderRoot() const { return traderRoot ? &traderRoot->GetTransform() : nullptr; }
    void FishSold(const std::string& fishID) {
        if (OnFishSold.HasListeners()) OnFishSold.Invoke(fishID);
    }
    Event<std::string> OnFishSold;

    FIELDS(TradeModel, traderRoot)

private:
    Handle<GameObject> traderRoot;
};

}  // namespace game
