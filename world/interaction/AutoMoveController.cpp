/*
 * Moves and aims the player without direct steering. AutoMoveController turns a tap on the ground
 * into a target in autoMoveModel, then each frame turns the body, pitches the camera if asked, and
 * walks by writing the joystick axes. AutoUseToolController answers a tool request by raycasting
 * to its target and starting a move only if the ray reaches it. Pressing the joystick or dragging
 * on the touchpad stops both.
 */
#include "world/interaction/AutoMoveController.h"

#include <cmath>

#include "core/controllers/ControllerTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace game {

namespace {
float Now() { return static_cast<float>(Time::TimeSinceStart()); }
// Maps 0..360 onto -180..180, so 350 becomes -10 and differences take the short way round.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

Quaternion AutoMoveController::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    // A quaternion and its negation are the same rotation, hence the absolute value; the cap keeps
    // rounding from giving acos a value above 1.
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    // The dot product is the cosine of half the turn: 0.7071 gives 45 degrees, doubled to 90. With
    // maxDegrees at 9 the slerp fraction is then 0.1.
    const float angle = 2.0f * std::acos(cosine) * Math::Rad2Deg;
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

void AutoMoveController::Enable() {
    if (autoMoveModel) {
        _subscriptions.Add(autoMoveModel->OnAutoMoveEnabledChanged, [this] { UpdateMarker(); });
        _subscriptions.Add(autoMoveModel->OnIsActiveChanged, [this] {
            if (!autoMoveModel->IsActive) autoMoveModel->Stop();
        });
    }
    if (touchpadModel) {
        _subscriptions.Add(touchpadModel->OnPointerDown, [this](PointerEventData& data) { OnPointerDown(data); });
        _subscriptions.Add(touchpadModel->OnPointerUp, [this](PointerEventData& data) { OnPointerUp(data); });
        // The touchpad raises this on drags, not on presses, so a tap can still set a new target.
        _subscriptions.Add(touchpadModel->OnInteraction, [this] {
            if (autoMoveModel) autoMoveModel->Stop();
        });
    }
    if (joystickModel)
        _subscriptions.Add(joystickModel->OnInteract, [this] {
            if (autoMoveModel) autoMoveModel->Stop();
        });
    // After the joystick's own step and before the movers (the player's frame order).
    if (playerFrameOrder)
        _subscriptions.Add(playerFrameOrder->Step(PlayerFrameStep::AutoMove), [this] { Step(); });
    else if (gameUpdateModel)
        _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { Step(); });
    // The marker is created once and survives Disable, so enabling again reuses it.
    if (!pointView && autoMoveModel && !autoMoveModel->MovePointPrefab().empty())
        pointView.Reset(Instantiate(autoMoveModel->MovePointPrefab()));
    if (GameObject* marker = pointView.Get()) marker->SetActive(false);
}

void AutoMoveController::Disable() {
    _subscriptions.Clear();
    if (autoMoveModel) autoMoveModel->Stop();
    // The subscriptions are already gone, so UpdateMarker can no longer react to the stop and the
    // marker is hidden directly.
    if (GameObject* marker = pointView.Get()) marker->SetActive(false);
}

void AutoMoveController::OnPointerDown(PointerEventData& data) {
    clickStartTime = Now();
    clickStartPosition = data.position;
}

void AutoMoveController::OnPointerUp(PointerEventData& data) {
    const bool tap = autoMoveModel && autoMoveModel->ClickTime() > Now() - clickStartTime &&
                     glm::distance(clickStartPosition, data.position) < autoMoveModel->ClickPointerDelta();
    // With the start reset, a release that had no press of its own is timed from zero and fails
    // once Now() exceeds ClickTime.
    clickStartTime = 0;
    clickStartPosition = Vector2{0, 0};
    if (tap) Tap(data.position);
}

void AutoMoveController::Tap(const Vector2& screenPoint) {
    // The model needs no null check here: OnPointerUp calls this only after finding one.
    if (!autoMoveModel->IsActive) return;
    Camera* camera = Camera::Main();
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::ScreenRaycast(*camera, screenPoint, hit, 1000, autoMoveModel->GroundMask())) return;
    GameObject* object = hit.gameObject();
    // The nearest hit within the mask must itself be on the Ground layer; something else in the
    // mask standing in front makes the tap do nothing.
    if (object && PhysicsLayers::LayerToName(object->Layer()) == "Ground") autoMoveModel->Move(hit.point, true, false);
}

void AutoMoveController::UpdateMarker() {
    GameObject* marker = pointView.Get();
    if (!marker || !autoMoveModel) return;
    if (autoMoveModel->AutoMoveEnabled && autoMoveModel->ShowPointer) {
        marker->SetActive(true);
        marker->GetTransform().SetPosition(autoMoveModel->TargetPoint + Vector3{0, 0.3f, 0});
    } else {
        marker->SetActive(false);
    }
}

void AutoMoveController::Step() {
    if (!autoMoveModel || !autoMoveModel->AutoMoveEnabled) return;
    if (joystickModel && joystickModel->IsDownCurrent) {
        autoMoveModel->Stop();
        return;
    }
    // Assumed finished until a part below clears it, so the move ends in the first frame where
    // neither turning nor walking has work left.
    moveFinished = true;
    const float deltaTime = Time::DeltaTime();
    HorizontalTurn(deltaTime);
    if (autoMoveModel->VerticalRotation) VerticalTurn(deltaTime);
    if (autoMoveModel->Moving) Walk();
    if (moveFinished) autoMoveModel->Stop();
}

void AutoMoveController::HorizontalTurn(float deltaTime) {
    if (!playerEventHandler) return;
    Transform& player = playerEventHandler->GetTransform();
    Vector3 direction = autoMoveModel->TargetPoint - player.Position();
    // Height is dropped so the body turns only about the vertical axis and does not tilt toward
    // the target.
    direction.y = 0;
    // Straight above or below the target there is no heading, and normalizing a zero vector would
    // give NaN, so the identity rotation is used.
    const Quaternion wanted =
        glm::length(direction) > 0 ? Math::LookRotation(glm::normalize(direction), Math::Up) : Quaternion(1, 0, 0, 0);
    const Quaternion turned = RotateTowards(player.Rotation(), wanted, autoMoveModel->RotationSpeed() * deltaTime);
    player.SetRotation(turned);
    // The threshold accepts about 0.16 degrees of error; the negated test makes a NaN count as
    // unfinished.
    if (!(std::abs(glm::dot(glm::normalize(turned), glm::normalize(wanted))) > 0.999999f)) moveFinished = false;
}

void AutoMoveController::VerticalTurn(float deltaTime) {
    Camera* camera = worldCameraModel ? worldCameraModel->WorldCamera() : nullptr;
    if (!camera || !touchpadModel) return;
    Transform& view = camera->GetTransform();
    const Vector3 d = autoMoveModel->TargetPoint - view.Position();
    // Elevation of the target in degrees, positive when it is above the camera: 1 up and 1 away
    // gives 45.
    const float angle = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f;
    const float p = std::fmod(Math::WrapAngle(view.LocalEulerAngles().x) + 180.0f, 360.0f);
    // At a limit the pitch counts as done, so a target too high or low cannot keep the move
    // running. With an upper limit of 100, looking up 81 degrees reads 99 and stops here.
    if (!((angle > 0 && p > touchpadModel->AngleVerticalLookUp()) ||
          (angle < 0 && p < touchpadModel->AngleVerticalLookDown())))
        return;
    // Negative x looks up, so the elevation is negated; the zeros also bring the camera's local
    // yaw and roll back to level.
    const Vector3 wanted{-angle, 0, 0};
    const Vector3 euler = view.LocalEulerAngles();
    const Vector3 current{Signed(euler.x), Signed(euler.y), Signed(euler.z)};
    const Vector3 offset = wanted - current;
    const float step = autoMoveModel->RotationSpeed() * deltaTime;
    const float length = glm::length(offset);
    // From -10 toward -30 with a step of 5, x becomes -15; once the rest fits in one step the goal
    // is set exactly.
    view.SetLocalEulerAngles(length <= step || length == 0 ? wanted : current + offset / length * step);
    const Vector3 after = view.LocalEulerAngles();
    const Vector3 reached{Signed(after.x), Signed(after.y), Signed(after.z)};
    const Vector3 left = reached - wanted;
    // Compared squared, so the tolerance is 1e-5 degrees.
    if (glm::dot(left, left) >= 1e-10f) moveFinished = false;
}

void AutoMoveController::Walk() {
    if (!joystickModel || !playerEventHandler) return;
    // The distance includes height. On arrival moveFinished is left alone, so a turn still under
    // way can go on.
    if (glm::distance(playerEventHandler->GetTransform().Position(), autoMoveModel->TargetPoint) <
        autoMoveModel->ArriveDistance()) {
        joystickModel->SetAxes(0, 0);
        return;
    }
    moveFinished = false;
    // Full forward, which normalizes to (0, 1). It is written again each frame because ReleaseStep
    // shrinks the axes while no finger is down.
    joystickModel->SetAxes(0, joystickModel->Radius());
}

void AutoUseToolController::Enable() {
    if (autoUseToolModel) _subscriptions.Add(autoUseToolModel->OnIsAutoUseToolChanged, [this] { OnAutoUseChanged(); });
    // Its per-frame step does nothing: once the walk has begun, the player strikes with the use-tool button.
    if (touchpadModel)
        _subscriptions.Add(touchpadModel->OnInteraction, [this] {
            if (autoUseToolModel) autoUseToolModel->Stop();
        });
    if (joystickModel)
        _subscriptions.Add(joystickModel->OnInteract, [this] {
            if (autoUseToolModel) autoUseToolModel->Stop();
        });
}

void AutoUseToolController::Disable() {
    _subscriptions.Clear();
    if (autoUseToolModel) autoUseToolModel->Stop();
}

void AutoUseToolController::OnAutoUseChanged() {
    // Only switching on is handled, so a change raised by stopping ends here.
    if (!autoUseToolModel->IsAutoUseTool) return;
    GameObject* target = autoUseToolModel->TargetObject();
    const CollectItemModel* reach = collectItemModel.Get();
    if (target && reach && playerEventHandler) {
        const Vector3 origin = playerEventHandler->GetTransform().Position();
        const Vector3 toward = target->GetTransform().Position() - origin;
        RaycastHit hit;
        // A zero offset gives the ray no direction. The first object hit must be the target, so
        // anything in the mask before it, or a target out of reach, falls through to Stop.
        if (glm::length(toward) > 0 &&
            Physics::Raycast(origin, toward, hit, reach->CanCollectDistance(), autoUseToolModel->ClickLayerMask()) &&
            hit.gameObject() == target) {
            if (autoMoveModel) autoMoveModel->Move(target->GetTransform().Position(), false, true);
            attackStarted = false;
            return;
        }
    }
    autoUseToolModel->Stop();
}

REGISTER_CONTROLLER(ControllerID::AutoMoveController, AutoMoveController)
REGISTER_CONTROLLER(ControllerID::AutoUseToolController, AutoUseToolController)

}  // namespace game
