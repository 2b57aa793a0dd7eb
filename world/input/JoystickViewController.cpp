/*
 * Converts one finger's pointer events into joystick axes and moves the knob to match. Press and
 * drag go through UpdateAxes, which stores the clamped offset in the joystick model; KnobStep then
 * draws the knob toward those axes, and ReleaseStep fades them while no finger is down and
 * publishes the normalized result. Offsets are measured in the view's local space. The pressed
 * flag lives in the model, so other controllers can read it.
 */
#include "world/input/JoystickViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {
namespace {

// Turns a toward b by a fraction of the angle between them and moves its length by the
// same fraction of the difference, both taken as vectors from the origin.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    const float la = glm::length(a), lb = glm::length(b);
    // A vector this short has no usable direction to normalize, so a straight blend is used.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const Vector3 u = a / la, v = b / lb;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(u, v), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    Vector3 direction;
    // Nearly parallel vectors would mean dividing by a sine close to zero below, so the blended
    // unit vectors are normalized instead.
    if (angle < 1e-4f) {
        direction = glm::normalize(u + (v - u) * t);
    } else if (std::sin(angle) < 1e-4f) {
        direction = t < 0.5f ? u : v;  // opposite: no single plane to turn in
    } else {
        direction = (std::sin((1 - t) * angle) * u + std::sin(t * angle) * v) / std::sin(angle);
    }
    return direction * (la + (lb - la) * t);
}

}  // namespace

void JoystickViewController::Show() {
    JoystickView* view = View();
    if (!view) return;
    view->GetTransform().SetSiblingIndex(1);  // over the touchpad, which takes index 0
    _subscriptions.Add(view->OnDownEvent, [this](PointerEventData& data) { OnDown(data); });
    _subscriptions.Add(view->OnUpEvent, [this](PointerEventData& data) { OnUp(data); });
    _subscriptions.Add(view->OnEnterEvent, [this](PointerEventData& data) { OnEnter(data); });
    _subscriptions.Add(view->OnDragEvent, [this](PointerEventData& data) { OnDragged(data); });
    if (playerFrameOrder) {
        _subscriptions.Add(playerFrameOrder->Step(PlayerFrameStep::Joystick), [this] {
            KnobStep();
            ReleaseStep();
        });
    } else if (gameUpdateModel) {
        _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { KnobStep(); });
        _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { ReleaseStep(); });
    }
}

void JoystickViewController::Hide() {
    _subscriptions.Clear();
    // Read before the flag is cleared, because IsDownCurrent() reads that same flag.
    const bool held = IsDownCurrent();
    SetIsDownCurrent(false);
    TouchId = -1;
    // Hidden under a holding finger: stop walking rather than walk on with no widget.
    if (held && joystickModel) joystickModel->SetDefaultAxes();
}

void JoystickViewController::OnDown(PointerEventData& data) {
    // A second finger is ignored while one holds, so TouchId keeps naming the first.
    if (IsDownCurrent()) return;
    SetIsDownCurrent(true);
    TouchId = data.pointerId;
    UpdateAxes(data);
    if (joystickModel) joystickModel->Interact();
}

void JoystickViewController::OnDragged(PointerEventData& data) {
    if (data.pointerId == TouchId) UpdateAxes(data);
}

void JoystickViewController::OnUp(PointerEventData& data) {
    if (data.pointerId == TouchId) SetIsDownCurrent(false);
}

void JoystickViewController::OnEnter(PointerEventData& data) {
    if (!IsDownCurrent() || data.pointerId != TouchId || !View()) return;
    GameObject* self = &View()->GetGameObject();
    data.pointerDrag.Reset(self);
    data.pointerPress.Reset(self);
}

void JoystickViewController::UpdateAxes(const PointerEventData& data) {
    JoystickView* view = View();
    if (!view || !view->Pivot() || !joystickModel) return;
    // A canvas drawn with a camera names it; a screen-space canvas's world is the screen's pixels.
    Vector3 world{data.position, 0};
    if (Component* pressCamera = data.pressEventCamera.Get()) {
        auto* camera = dynamic_cast<Camera*>(pressCamera);
        if (!camera) return;
        world = camera->ScreenToWorldPoint(world);
    }
    // Measured in the joystick's own units, so the radius holds at any canvas scale.
    const Transform& frame = view->GetTransform();
    // Both points are converted before subtracting, so at a view scale of 2 an offset of 180
    // pixels counts as 90 units.
    const Vector3 offset = frame.InverseTransformPoint(world) - frame.InverseTransformPoint(view->Pivot()->Position());
    Vector2 axes{offset.x, offset.y};
    // A stored NaN would persist through the glide's multiplications, so the previous axes are
    // kept instead.
    if (!std::isfinite(axes.x) || !std::isfinite(axes.y)) return;
    const float radius = joystickModel->Radius();
    const float length = glm::length(axes);
    // With radius 90, an offset of (120, 0) is scaled by 0.75 to (90, 0); shorter offsets pass
    // unchanged.
    if (length > radius && length > 0) axes *= radius / length;
    joystickModel->SetAxes(axes.x, axes.y);
}

void JoystickViewController::KnobStep() {
    JoystickView* view = View();
    if (!view || !view->Joystick() || !view->Pivot() || !joystickModel) return;
    const Transform& frame = view->GetTransform();
    const Vector3 knob = frame.InverseTransformPoint(view->Joystick()->Position());
    const Vector3 target = frame.InverseTransformPoint(view->Pivot()->Position()) +
                           Vector3{joystickModel->Axes.x, joystickModel->Axes.y, 0};
    // The fraction is per frame, not per second: at 0.5, half of the remaining angle and length is
    // covered each time.
    const Vector3 placed = Slerp(knob, target, joystickModel->SmoothJoystick());
    view->Joystick()->SetPosition(frame.TransformPoint(placed));
}

void JoystickViewController::ReleaseStep() {
    if (!joystickModel) return;
    if (!joystickModel->IsDownCurrent) {
        // At smoothing 8 and a 0.02 s frame, t is 0.16 and 84% of the axes remain; the clamp keeps
        // a long frame from overshooting past zero.
        const float t = std::clamp(joystickModel->SmoothAxes() * Time::SmoothDeltaTime(), 0.0f, 1.0f);
        const Vector2 axes = joystickModel->Axes * (1 - t);
        joystickModel->SetAxes(axes.x, axes.y);
    }
    if (playerEventHandler) playerEventHandler->MovementInput.Set(joystickModel->AxesNormalized());
}

REGISTER_COMPONENT(JoystickViewController)
REGISTER_COMPONENT(JoystickView)

}  // namespace game
