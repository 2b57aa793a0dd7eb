#pragma once
// A developer's command: the rod plays its fish-in-hand animation and the chosen fish's model
// appears under the scene's FishHolder (switched on), replacing the one shown before. Without
// the rod or a holder it logs what is missing and shows nothing.
//     { "type": "ShowDebugFishCommand", "fishID": "Fish7" }
#include "core/Game.h"
#include "inventory/data/ItemEnums.h"

namespace game {

class ShowDebugFishCommand : public Behaviour {
public:
    static constexpr const char* fishingRodName = "tool_fishing_rod_mesh";
    static constexpr const char* getFishAnimationStateName = "Get_Fish";

    // True when the fish is shown.
    bool Do();

    FishID GetFishID() const { return fishID; }
    void SetFishID(FishID id) { fishID = id; }
    GameObject* FishInstance() const { return fishInstance.Get(); }
    FIELDS(ShowDebugFishCommand, fishID)

private:
    FishID fishID = FishID::Fish1;
    Handle<GameObject> fishInstance;
    Handle<Transform> fishHolder;
};

}  // namespace game
