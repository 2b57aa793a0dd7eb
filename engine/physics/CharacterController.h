#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

class btConvexShape;

namespace engine {

// Which sides of the capsule touched something during the last move.
enum CollisionFlags : std::uint8_t {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4,
};

// One contact of a move, handed to OnControllerColliderHit of the behaviours on
// the controller's object.
struct ControllerColliderHit {
    class CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 moveDirection{0, 0, 0};
    float moveLength = 0;
};

// An upright capsule that walks: Move slides it along what it meets (collide and
// slide on convex sweeps), climbs steps up to the step offset, treats slopes
// steeper than the slope limit as walls, keeps a skin of space from surfaces and
// reports where it touched. It is not pushed by anything; it pushes nothing by itself.
class CharacterController : public Collider {
public:
    CharacterController();
    ~CharacterController() override;

    // Moves by a displacement in world units (not a speed). Returns the flags of this move.
    CollisionFlags Move(const Vector3& motion);

    bool IsGrounded() const { return (_flags & CollisionBelow) != 0; }
    CollisionFlags Flags() const { return _flags; }
    // The real displacement of the last move divided by the frame's duration.
    Vector3 Velocity() const { return _velocity; }

    float Height() const { return _height; }
    float Radius() const { return _radius; }
    float SlopeLimit() const { return _slopeLimit; }
    float StepOffset() const { return _stepOffset; }
    float SkinWidth() const { return _skinWidth; }
    void SetHeight(float height);
    void SetRadius(float radius);
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    void SetStepOffset(float offset) { _stepOffset = offset; }

    void OnEnable() override;

    FIELDS_EXTEND(CharacterController, Collider, _height, _radius, _slopeLimit, _stepOffset, _skinWidth,
                  _minMoveDistance)

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    struct Sweep {
        bool hit = false;
        float distance = 0;  // along the sweep to the touch
        Vector3 point{0, 0, 0};
        Vector3 normal{0, 0, 0};
        Collider* collider = nullptr;
    };
    Sweep Cast(const Vector3& from, const Vector3& delta) const;
    // Slides the capsule centre along delta; walls turn the rest of the motion along them.
    Vector3 Slide(Vector3 position, Vector3 delta, bool asGround);
    // Pushes the capsule out of what it overlaps; true when it moved.
    bool Recover(Vector3& position);
    // The up, side and down passes from a start; step tells whether to climb first.
    Vector3 Passes(Vector3 position, const Vector3& motion, bool step, bool& walkableBelow);
    bool Walkable(const Vector3& normal) const;
    void Report(const Sweep& sweep, const Vector3& direction, float length);
    void Place(const Vector3& center);

    float _height = 2;
    float _radius = 0.5f;
    float _slopeLimit = 45;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.02f;
    float _minMoveDistance = 0.001f;

    CollisionFlags _flags = CollisionNone;
    Vector3 _velocity{0, 0, 0};
    Vector3 _lastCenter{0, 0, 0};
    bool _placed = false;  // _lastCenter holds where the last move left the capsule
    bool _stuck = false;   // the last move met something it started against
    bool _landedSteep = false;
    std::unique_ptr<btConvexShape> _sweepShape;
    std::vector<ControllerColliderHit> _hits;
    std::vector<Collider*> _carried;  // colliders on child objects, moved with the capsule
};

}  // namespace engine
