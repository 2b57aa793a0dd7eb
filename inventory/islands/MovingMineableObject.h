#pragma once
// A mineable creature that walks: its respawn also sets it walking again (mining stops the
// walk through its fly-away behaviour).
#include "inventory/islands/MineableObject.h"
#include "inventory/islands/NawMeshMovement.h"

namespace game {

class MovingMineableObject : public MineableObject {
public:
    void Reset() override;
    NawMeshMovement* Movement() const { return nawMeshMovement.Get(); }

    FIELDS_EXTEND(MovingMineableObject, MineableObject, nawMeshMovement)

private:
    Handle<NawMeshMovement> nawMeshMovement;
};

}  // namespace game
