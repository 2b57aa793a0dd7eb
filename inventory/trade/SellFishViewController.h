#pragma once
// The trader bubble's controller: "All your fish" and the coins every carried fish would
// fetch (one fish per occupied cell, as sell-all pays it), kept up with the fish inventory and
// the language; the tutorial highlight; and, in the late step of every frame, the bubble
// pinned above the camp fire on screen within its clamp bounds.
#include "core/injection/FindModel.h"
#include "core/views/ViewControllerBase.h"
#include "engine/render/Camera.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/trade/SellFishView.h"
#include "inventory/trade/SellFishViewModel.h"
#include "inventory/trade/__CampFireObjectView.h"
#include "services/localization/LocalizationModel.h"

namespace game {

class SellFishViewController : public ViewControllerBase<SellFishView> {
public:
    Inject<InventoryModel> inventoryModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<SellFishViewModel> sellFishViewModel{this};

    void LateUpdate() override;

    void UpdateMessageText();
    void UpdateCoinsText();
    void UpdateTutorialHilight();
    // What every carried fish fetches, one per occupied cell.
    int FishWorth() const;

protected:
    void Show() override;
    void Hide() override;

private:
    // The trader's camp fire in the world (a scene of the world may hold none).
    __CampFireObjectView* CampFire() const { return FindModel(_campFireObjectView); }
    mutable Handle<__CampFireObjectView> _campFireObjectView;
    Handle<Camera> cameraMain;
    Handle<RectTransform> canvasRect;
    Subscriptions _subscriptions;
    bool _shown = false;
};

}  // namespace game
