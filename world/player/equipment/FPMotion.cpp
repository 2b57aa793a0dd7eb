/*
 * Computes a held object's motion in two stages. The fixed step advances the stored sway, bob,
 * landing timer and pose offset from the hub's state. The late step adds these up through
 * MotionPosition and MotionRotation, combines them with the world camera's look and writes the
 * result to the pivot created in Awake. Draw, Holster and Land listeners change only the stored
 * state, so their effect shows at the next placement.
 */
#include "world/player/equipment/FPMotion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/WorldCameraModel.h"
#include "world/player/equipment/FPObject.h"

namespace game {

namespace {

constexpr float TwoPi = 6.2831853f;

// The share of the way to a target covered in `seconds` at `rate` per second, the same
// whether taken in one step or many.
float Approach(float rate, float seconds) { return 1.0f - std::exp(-std::max(rate, 0.0f) * seconds); }

// Limits each axis on its own, not the length of the vector. A negative limit counts as 0, which
// keeps the lower bound from passing the upper one.
Vector3 ClampEach(const Vector3& value, float limit) {
    const float bound = std::max(limit, 0.0f);
    return glm::clamp(value, Vector3(-bound), Vector3(bound));
}

}  // namespace

void FPMotion::Awake() {
    GameObject* pivot = GameObject::Create("Root", &GetTransform());
    pivot->SetLayer(GetGameObject().Layer());
    // Children first copied: moving one changes the list.
    std::vector<Transform*> models;
    // The new pivot is already among the children and must be left out, or it would be parented to
    // itself.
    for (const auto& child : GetGameObject().Children())
        if (child.get() != pivot) models.push_back(&child->GetTransform());
    for (Transform* model : models) model->SetParent(&pivot->GetTransform(), false);
    _pivot.Reset(&pivot->GetTransform());

    _object.Reset(GetComponent<FPObject>());
    if (FPObject* object = _object.Get()) {
        _drawToken = object->Draw.AddListener([this] {
            _holstered = false;
            _offset = m_IdleOffset;
        });
        _holsterToken = object->Holster.AddListener([this] { _holstered = true; });
    }
    if (PlayerEventHandler* hub = Player())
        _landToken = hub->Land.AddListener([this](float speed) {
            // The floor keeps a zero m_MaxLandSpeed from dividing by zero. With the default of 12,
            // a landing at -6 gives a strength of 0.5, and 12 or faster gives 1.
            const float top = std::max(m_MaxLandSpeed, 1e-3f);
            _landStrength = std::clamp(std::abs(speed) / top, 0.0f, 1.0f);
            // Starts the dip from its beginning, even when an earlier one is still running.
            _landTime = 0;
        });
    _offset = m_IdleOffset;
}

void FPMotion::OnDestroy() { Unlisten(); }

void FPMotion::Unlisten() {
    if (FPObject* object = _object.Get()) {
        object->Draw.RemoveListener(_drawToken);
        object->Holster.RemoveListener(_holsterToken);
    }
    if (PlayerEventHandler* hub = Player()) hub->Land.RemoveListener(_landToken);
}

Transform* FPMotion::Pivot() const { return _pivot.Get(); }

// The order decides which pose wins: holstered beats aiming, and aiming beats being airborne, so
// aiming in mid-air keeps the aim pose.
const FPMotion::Offset& FPMotion::WantedOffset() {
    PlayerEventHandler* hub = Player();
    if (_holstered || !hub) return m_IdleOffset;
    if (hub->Aim.Active()) return m_AimOffset;
    return hub->IsGrounded.Value() ? m_IdleOffset : m_JumpOffset;
}

void FPMotion::FixedUpdate() { Step(Time::FixedDeltaTime()); }

void FPMotion::Step(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    PlayerEventHandler* hub = Player();
    if (!hub) return;

    const Vector2 look = hub->LookInput.Value();
    // With the default values a look of 10 gives a target of -0.02, while 20 gives -0.04 and is
    // held at -0.03.
    const Vector3 swayTarget = ClampEach({-look.x * m_MovementSway, -look.y * m_MovementSway, 0}, m_MaxMovementSway);
    // The axes swap because vertical look turns the object about x and horizontal look about y.
    const Vector3 turnTarget = ClampEach({look.y * m_RotationSway, -look.x * m_RotationSway, 0}, m_MaxRotationSway);
    // At the default smoothness of 10, a step of 0.02 s covers 1 - exp(-0.2), about 18% of what is
    // left.
    const float sway = Approach(m_SwaySmoothness, seconds);
    _swayPosition += (swayTarget - _swayPosition) * sway;
    _swayRotation += (turnTarget - _swayRotation) * sway;

    const bool aiming = hub->Aim.Active();
    // Aiming while nearly still matches neither bob, so the weight falls and the view steadies.
    const bool aimBob = aiming && glm::length(hub->Velocity.Value()) > 1;
    const bool walkBob = hub->Walk.Active() && !aiming;
    float rate = 0;
    if (aimBob || walkBob) {
        _bobAmplitude = aimBob ? m_AimBobAmplitude : m_WalkBobAmplitude;
        rate = aimBob ? m_AimBobRate : m_WalkBobRate;
        // At the default settle speed of 4, a full bob builds up or fades in 0.25 s.
        _bobWeight = std::min(1.0f, _bobWeight + m_BobSettleSpeed * seconds);
    } else {
        // Settling keeps the last rhythm while the bob shrinks away.
        rate = m_WalkBobRate;
        _bobWeight = std::max(0.0f, _bobWeight - m_BobSettleSpeed * seconds);
    }
    // Wrapping at a full turn keeps the phase small and so precise. It stands still at weight 0,
    // so the next bob goes on from there without a jump in phase. The downward part is zero at
    // phase 0 and half a turn, and deepest at a quarter and three quarters.
    if (_bobWeight > 0) _bobPhase = std::fmod(_bobPhase + rate * TwoPi * seconds, TwoPi);
    // Side to side once a cycle, down twice (once per step).
    _bobPosition = _bobWeight * Vector3{_bobAmplitude.x * std::sin(_bobPhase),
                                        -_bobAmplitude.y * 0.5f * (1 - std::cos(2 * _bobPhase)),
                                        _bobAmplitude.z * std::sin(2 * _bobPhase)};

    if (_landTime >= 0) {
        _landTime += seconds;
        // Back to -1, the mark for no dip, which MotionPosition tests before it subtracts
        // anything.
        if (_landTime >= m_LandBobDuration) _landTime = -1;
    }

    const Offset& wanted = WantedOffset();
    const float blend = Approach(m_OffsetBlendSpeed, seconds);
    _offset.position += (wanted.position - _offset.position) * blend;
    _offset.rotation += (wanted.rotation - _offset.rotation) * blend;
}

Vector3 FPMotion::MotionPosition() const {
    Vector3 position = _offset.position + _swayPosition + _bobPosition;
    // Half a sine wave, zero at both ends. With the defaults and strength 0.5, the middle at 0.175
    // s lowers the object by 0.03. The duration test guards the division.
    if (_landTime >= 0 && m_LandBobDuration > 0)
        position.y -= m_LandBobDepth * _landStrength * std::sin(3.14159265f * _landTime / m_LandBobDuration);
    return position;
}

Vector3 FPMotion::MotionRotation() const { return _offset.rotation + _swayRotation; }

void FPMotion::LateUpdate() { PlacePivot(); }

void FPMotion::PlacePivot() {
    Transform* pivot = _pivot.Get();
    if (!pivot) return;
    // The look of the world camera beyond the player's own turn, about the camera: the held
    // object hangs in the view, so it pitches with it.
    Vector3 viewPosition{0, 0, 0};
    // The identity rotation, w first. Without a hub or camera it stays, and the pivot shows the
    // object's own motion only.
    Quaternion viewRotation(1, 0, 0, 0);
    PlayerEventHandler* hub = Player();
    // Searched again on each late step until a camera model is found, and again if the handle
    // later reads as null.
    if (!_worldCamera) _worldCamera.Reset(SceneManager::FindObjectOfType<WorldCameraModel>());
    Camera* camera = _worldCamera ? _worldCamera->WorldCamera() : nullptr;
    if (hub && camera) {
        const Transform& view = camera->GetTransform();
        const Transform& self = GetTransform();
        // What remains of the camera's rotation once the player's is taken out. If the two are
        // equal, this is the identity and the view adds nothing.
        const Quaternion turn = view.Rotation() * glm::inverse(hub->GetTransform().Rotation());
        const Vector3 eye = view.Position();
        const Vector3 held = self.Position();
        const Quaternion toSelf = glm::inverse(self.Rotation());
        // Swings the object's position about the eye and keeps the shift from where it was, turned
        // into the object's own axes because the pivot's pose is local.
        viewPosition = toSelf * (eye + turn * (held - eye) - held);
        // Rewrites the world-space turn in the object's axes; normalizing removes rounding error
        // from the products.
        viewRotation = glm::normalize(toSelf * turn * self.Rotation());
    }
    // The motion is turned by the view first, so sway and bob stay lined up with what the player
    // sees when looking up or down.
    pivot->SetLocalPosition(viewPosition + viewRotation * MotionPosition());
    pivot->SetLocalRotation(viewRotation * Math::EulerToQuaternion(MotionRotation()));
}

REGISTER_COMPONENT(game::FPMotion)

}  // namespace game
