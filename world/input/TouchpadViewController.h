#pragma once
// One finger looks: the first pointer pressed on the touchpad, until it is released. Its
// drags, scaled to a 1920 x 1080 screen, the sensitivity and the time scale, become the
// touchpad axes; every late phase (from the first show on, shown or not) the axes, rounded,
// yaw the player and pitch the world camera within the limits, then glide toward zero.
// The same rounded axes are the hub's LookInput, which the held object sways against.
//
// TouchId starts at -1: the mouse is pointer 0, so 0 would already name a finger.
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewControllerBase.h"
#include "world/input/TouchpadModel.h"
#include "world/input/TouchpadView.h"
#include "world/input/WorldTap.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerMovementModel.h"
#include "world/player/WorldCameraModel.h"

namespace game {

class TouchpadViewController : public ViewControllerBase<TouchpadView> {
public:
    Inject<PlayerMovementModel> playerMovementModel{this};
    Inject<PlayerEventHandler> playerEventHandler{this};
    Inject<TouchpadModel> touchpadModel{this};
    Inject<WorldCameraModel> worldCameraModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};

    bool IsDownCurrent = false;
    int TouchId = -1;
    Vector2 baseResolotion{1920, 1080};

    // The look step of the late phase.
    void LateStep();
    // A value rounded to a number of decimals, halves to even.
    static float RoundToAccuracy(float value, int decimals);

protected:
    void Show() override;
    void Hide() override;

private:
    void OnDown(PointerEventData& data);
    void OnUp(PointerEventData& data);
    void OnEnter(PointerEventData& data);
    void OnDragged(PointerEventData& data);
    void ReportLook(const Vector2& look);
    Subscriptions _viewSubscriptions;
    WorldTap _worldTap;  // taps handed to the collider under the finger
    Subscriptions _lateStep;
    Vector2 _reportedLook{0, 0};
};

}  // namespace game
