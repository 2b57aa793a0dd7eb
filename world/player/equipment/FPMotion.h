#pragma once
// How a held object moves in the view. When it wakes it hangs its model under a pivot
// named "Root"; every late step it places that pivot so the object follows the world
// camera's look (pitch as well as the player's yaw), plus its own motion:
// - a movement sway and a rotation sway against the hub's LookInput;
// - a walk bob while Walk is active and Aim is not, an aim bob while Aim is active and the
//   player moves faster than 1 unit a second; either settles back otherwise;
// - a dip when the hub sends Land, deeper the faster the landing (up to m_MaxLandSpeed);
// - a blend toward one pose offset: idle while holstered or grounded, aim while Aim is
//   active, jump while airborne. Draw snaps it to idle; Holster marks it holstered.
// The motion advances on the fixed step, so it looks the same at any frame rate; the
// pivot is placed every frame from the latest state and the camera.
#include "world/player/PlayerBehaviour.h"

namespace game {

class FPObject;
class WorldCameraModel;

class FPMotion : public PlayerBehaviour {
public:
    struct Offset {
        Vector3 position{0, 0, 0};
        Vector3 rotation{0, 0, 0};  // Euler degrees
        FIELDS(Offset, position, rotation)
    };

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The pivot the model hangs under.
    Transform* Pivot() const;
    // The motion's share of the pivot's pose, in the object's space (without the view).
    Vector3 MotionPosition() const;
    Vector3 MotionRotation() const;
    Vector3 SwayPosition() const { return _swayPosition; }
    Vector3 BobPosition() const { return _bobPosition; }
    Vector3 PoseOffsetPosition() const { return _offset.position; }
    bool Holstered() const { return _holstered; }

    FIELDS(FPMotion, m_MovementSway, m_MaxMovementSway, m_RotationSway, m_MaxRotationSway, m_SwaySmoothness,
           m_WalkBobAmplitude, m_WalkBobRate, m_AimBobAmplitude, m_AimBobRate, m_BobSettleSpeed, m_MaxLandSpeed,
           m_LandBobDepth, m_LandBobDuration, m_IdleOffset, m_AimOffset, m_JumpOffset, m_OffsetBlendSpeed)

private:
    void Step(float seconds);
    void PlacePivot();
    void Unlisten();
    const Offset& WantedOffset();

    // Sway: metres and degrees per unit of look input, with their limits, and how fast it follows.
    float m_MovementSway = 0.002f;
    float m_MaxMovementSway = 0.03f;
    float m_RotationSway = 0.15f;
    float m_MaxRotationSway = 4;
    float m_SwaySmoothness = 10;
    // Bobs: amplitudes in metres (side, up, forward) and cycles a second.
    Vector3 m_WalkBobAmplitude{0.012f, 0.014f, 0.004f};
    float m_WalkBobRate = 1.1f;
    Vector3 m_AimBobAmplitude{0.004f, 0.005f, 0};
    float m_AimBobRate = 0.8f;
    float m_BobSettleSpeed = 4;  // share of a full bob gained or lost per second
    float m_MaxLandSpeed = 12;
    float m_LandBobDepth = 0.06f;
    float m_LandBobDuration = 0.35f;
    Offset m_IdleOffset;
    Offset m_AimOffset{{-0.12f, 0.04f, 0}, {0, 0, 0}};
    Offset m_JumpOffset{{0, -0.04f, 0}, {-6, 0, 0}};
    float m_OffsetBlendSpeed = 8;

    Handle<Transform> _pivot;
    Handle<FPObject> _object;
    Handle<WorldCameraModel> _worldCamera;
    Vector3 _swayPosition{0, 0, 0};
    Vector3 _swayRotation{0, 0, 0};
    Vector3 _bobPosition{0, 0, 0};
    float _bobPhase = 0;
    float _bobWeight = 0;
    Vector3 _bobAmplitude{0, 0, 0};
    float _landTime = -1;  // seconds since the landing, -1 when none runs
    float _landStrength = 0;
    Offset _offset;
    bool _holstered = true;
    EventToken _drawToken;
    EventToken _holsterToken;
    EventToken _landToken;
};

}  // namespace game
