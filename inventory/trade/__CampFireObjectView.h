#pragma once
// The trader at the camp fire. While the player looks at it, the fish window is put in
// trading mode, the trader bubble (view 31) shows and the window opens; looking away closes
// both and ends trading. A trader switched off while trading does the same. The bubble is pinned at viewPivot, an offset from the fire's position in world units
// (so it stays above the fire whatever the fire's mesh and scale).
#include "core/views/BaseInteractionView.h"
#include "inventory/trade/SellFishView.h"

namespace game {

class InventoryViewModel;
class LookAtModel;

class __CampFireObjectView : public BaseInteractionView<SellFishView> {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The fish window's trading flag, the base step (the bubble open exactly while the trader
    // is looked at), then the window's show flag.
    void UpdateTraderView();
    // Where the bubble is pinned, in the world.
    Vector3 ViewPivotWorld() const { return GetTransform().Position() + ViewPivot(); }

    FIELDS(__CampFireObjectView, viewPivot)

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::SellFishConfig; }
    bool IsCanShow() const override { return IsLookedAt(); }
    bool IsLookedAt() const override;

private:
    LookAtModel* LookAt() const;
    InventoryViewModel* Inventory() const;

    mutable Handle<LookAtModel> _lookAtModel;
    mutable Handle<InventoryViewModel> _inventoryViewModel;
    Subscriptions _subscriptions;
};

}  // namespace game
