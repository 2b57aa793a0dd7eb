#include "world/input/TouchpadViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

float TouchpadViewController::RoundToAccuracy(float value, int decimals) {
    if (!std::isfinite(value)) return 0;
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 7));
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

void TouchpadViewController::Show() {
    if (_lateStep.Empty() && gameUpdateModel)
        _lateStep.Add(gameUpdateModel->OnLateUpdate, [this] { LateStep(); });
    TouchpadView* view = View();
    if (!view) return;
    view->GetTransform().SetSiblingIndex(0);  // beneath the joystick
    _viewSubscriptions.Add(view->OnDragEvent, [this](PointerEventData& data) { OnDragged(data); });
    _viewSubscriptions.Add(view->OnDownEvent, [this](PointerEventData& data) { OnDown(data); });
    _viewSubscriptions.Add(view->OnUpEvent, [this](PointerEventData& data) { OnUp(data); });
    _viewSubscriptions.Add(view->OnEnterEvent, [this](PointerEventData& data) { OnEnter(data); });
}

void TouchpadViewController::Hide() { _viewSubscriptions.Clear(); }

void TouchpadViewController::OnDown(PointerEventData& data) {
    if (touchpadModel) touchpadModel->PointerDown(data);
    _worldTap.Down(data);
    if (IsDownCurrent) return;
    IsDownCurrent = true;
    TouchId = data.pointerId;
}

void TouchpadViewController::OnUp(PointerEventData& data) {
    if (touchpadModel) touchpadModel->PointerUp(data);
    _worldTap.Up(data, worldCameraModel ? worldCameraModel->WorldCamera() : nullptr);
    if (data.pointerId != TouchId) return;
    TouchId = -1;
    IsDownCurrent = false;
}

void TouchpadViewController::OnEnter(PointerEventData& data) {
    if (!IsDownCurrent || data.pointerId != TouchId || !View()) return;
    GameObject* self = &View()->GetGameObject();
    data.pointerDrag.Reset(self);
    data.pointerPress.Reset(self);
}

void TouchpadViewController::OnDragged(PointerEventData& data) {
    if (data.pointerId != TouchId || !touchpadModel) return;
    touchpadModel->Interaction();
    const float width = static_cast<float>(std::max(1, Screen::Width()));
    const float height = static_cast<float>(std::max(1, Screen::Height()));
    const Vector2 scaled{baseResolotion.x / width * data.delta.x, baseResolotion.y / height * data.delta.y};
    const float factor = touchpadModel->Sensivity() * Time::TimeScale();
    touchpadModel->SetAxes(scaled.x * factor, scaled.y * factor);
}

void TouchpadViewController::LateStep() {
    if (!touchpadModel) return;
    if (playerMovementModel && playerMovementModel->DoubleBlock()) {
        ReportLook(Vector2{0, 0});  // a frozen look sways nothing
        return;
    }
    const float yaw = RoundToAccuracy(touchpadModel->Axes.x, touchpadModel->SmoothAccuracy());
    const float pitch = RoundToAccuracy(touchpadModel->Axes.y, touchpadModel->SmoothAccuracy());
    // The held object sways against the look of this frame, and settles as the axes glide away.
    ReportLook(Vector2{yaw, pitch});

    if (playerEventHandler && yaw != 0) {
        Transform& player = playerEventHandler->GetTransform();
        player.SetLocalRotation(player.LocalRotation() * glm::angleAxis(yaw * Math::Deg2Rad, Math::Up));
    }
    Camera* camera = worldCameraModel ? worldCameraModel->WorldCamera() : nullptr;
    if (camera && pitch != 0) {
        Transform& view = camera->GetTransform();
        // Level reads 180; looking down by a reads 180 + a, up by a reads 180 - a.
        const float p = std::fmod(Math::WrapAngle(view.LocalEulerAngles().x) + 180.0f, 360.0f);
        // The limit is tested before the step: one step may pass it, the next one that way is refused.
        if ((pitch > 0 && p > touchpadModel->AngleVerticalLookUp()) ||
            (pitch < 0 && p < touchpadModel->AngleVerticalLookDown()))
            view.SetLocalRotation(glm::angleAxis(-pitch * Math::Deg2Rad, Math::Right) * view.LocalRotation());
    }
    const float t = std::clamp(touchpadModel->Smooth() * Time::SmoothDeltaTime(), 0.0f, 1.0f);
    const Vector2 axes = touchpadModel->Axes * (1 - t);
    touchpadModel->SetAxes(axes.x, axes.y);
}

void TouchpadViewController::ReportLook(const Vector2& look) {
    // Only changes: while the finger rests, the hub's look input is left to whoever set it.
    if (!playerEventHandler || look == _reportedLook) return;
    _reportedLook = look;
    playerEventHandler->LookInput.Set(look);
}

REGISTER_COMPONENT(TouchpadViewController)
REGISTER_COMPONENT(TouchpadView)

}  // namespace game
