#pragma once
// A developer's command: the next fish hooked is the chosen one. The choice is cleared again by
// the next fish given, and by every later one while the component is enabled.
//     { "type": "SetPredefinedFishCommand", "fishID": "Fish7" }
#include "core/Game.h"
#include "inventory/data/ItemEnums.h"

namespace game {

class SetPredefinedFishCommand : public Behaviour {
public:
    void Do();
    void OnDisable() override;

    FishID GetFishID() const { return fishID; }
    void SetFishID(FishID id) { fishID = id; }
    FIELDS(SetPredefinedFishCommand, fishID)

private:
    void OnGiveFish();

    FishID fishID = FishID::Fish1;
    Subscriptions _subscriptions;
};

}  // namespace game
