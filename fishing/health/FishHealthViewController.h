#pragma once
// Feeds the fish health view from the fish health model while it is shown: the bar and the
// number after every hit, the hit's "-N", and, in the late step of every frame, the view's
// place over the float's drag effect, where the hooked fish pulls the line.
#include "core/views/ViewControllerBase.h"
#include "engine/render/Camera.h"
#include "fishing/FishingModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/health/FishHealthView.h"

namespace game {

class FishHealthViewController : public ViewControllerBase<FishHealthView> {
public:
    Inject<FishHealthModeModel> fishHealthModeModel{this};
    Inject<FishingModel> fishingModel{this};

    void LateUpdate() override;

    // The anchor the view follows (none: the view stays where it was placed). Show takes the
    // float's drag effect; a test may point it elsewhere after Show.
    void SetFishHealthPivot(Transform* pivot) { FishHealthPivot = Handle<Transform>(pivot); }
    Transform* GetFishHealthPivot() const { return FishHealthPivot.Get(); }

    // The bar's fill for a health out of a full health; a fish with no full health shows empty.
    static float HealthShare(int health, int fullHealth);

protected:
    void Show() override;
    void Hide() override;

private:
    void OnDamage(int damage, DamageType type);
    // The float's drag effect, or none while the rod carries no float.
    static Transform* FindFloatPivot();

    Handle<Camera> cameraMain;
    Handle<RectTransform> canvasRect;
    Handle<Transform> FishHealthPivot;
    Subscriptions _subscriptions;
    bool _shown = false;
};

}  // namespace game
