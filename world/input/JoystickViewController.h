#pragma once
// One finger holds the joystick: the first pointer pressed on it, until that pointer is
// released or the widget hides. Its offset from the centre, clamped to the radius, is the
// joystick axes; released, the axes glide back to zero. Every frame the hub receives the
// normalized axes as MovementInput.
//
// Hidden while held (a state switching the joystick off), the axes drop to zero, so the
// player does not walk on with no widget under the finger.
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewControllerBase.h"
#include "world/input/JoystickModel.h"
#include "world/input/JoystickView.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerFrameOrder.h"

namespace game {

class JoystickViewController : public ViewControllerBase<JoystickView> {
public:
    Inject<PlayerEventHandler> playerEventHandler{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<JoystickModel> joystickModel{this};
    Inject<PlayerFrameOrder> playerFrameOrder{this};

    int TouchId = -1;
    bool IsDownCurrent() const { return joystickModel && joystickModel->IsDownCurrent; }
    void SetIsDownCurrent(bool down) {
        if (joystickModel) joystickModel->SetIsDownCurrent(down);
    }

    // The per-frame steps, in this order (public for the frame-order test).
    void KnobStep();
    void ReleaseStep();

protected:
    void Show() override;
    void Hide() override;

private:
    void OnDown(PointerEventData& data);
    void OnUp(PointerEventData& data);
    void OnEnter(PointerEventData& data);
    void OnDragged(PointerEventData& data);
    void UpdateAxes(const PointerEventData& data);
    Subscriptions _subscriptions;
};

}  // namespace game
