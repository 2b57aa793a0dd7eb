#pragma once
// An automatic turn, and optionally a walk, toward a point: the cast's aim, the tutorial's
// bait, a tapped object and tap-to-move (allowed only while IsActive; the developer panel
// sets it, off at start).
//
// Scene data: { "type": "AutoMoveModel", "groundMask": ["Ground"], "movePointPrefab": "world/MovePoint" }
#include <string>

#include "core/Game.h"
#include "engine/physics/LayerMaskJson.h"

namespace game {

class AutoMoveModel : public Behaviour {
public:
    void Move(const Vector3& target, bool showPointer, bool verticalRotation);
    void RotateTo(const Vector3& target);
    void Stop();
    void SetIsActive(bool active);

    float ClickTime() const { return clickTime; }
    float ClickPointerDelta() const { return clickPointerDelta; }
    float ArriveDistance() const { return arriveDistance; }
    float RotationSpeed() const { return rotationSpeed; }
    engine::LayerMask GroundMask() const { return groundMask; }
    const std::string& MovePointPrefab() const { return movePointPrefab; }

    Event<> OnAutoMoveEnabledChanged;
    Event<> OnIsActiveChanged;

    bool AutoMoveEnabled = false;
    Vector3 TargetPoint{0, 0, 0};
    bool ShowPointer = false;
    bool VerticalRotation = false;
    bool Moving = false;
    bool IsActive = false;

    FIELDS(AutoMoveModel, clickTime, clickPointerDelta, arriveDistance, rotationSpeed, groundMask, movePointPrefab)

private:
    float clickTime = 0.5f;
    float clickPointerDelta = 10;
    float arriveDistance = 1;
    float rotationSpeed = 100;
    engine::LayerMask groundMask = engine::LayerMask::None();
    std::string movePointPrefab;
};

// A tap on a world object with a ClickAction walks the player to it when it is in reach
// and in plain view.
class AutoUseToolModel : public Behaviour {
public:
    void StarAutoUsetTool(GameObject* target);
    void Stop();

    engine::LayerMask ClickLayerMask() const { return clickLayerMask; }
    GameObject* TargetObject() const { return _targetObject.Get(); }

    Event<> OnIsAutoUseToolChanged;
    bool IsAutoUseTool = false;

    FIELDS(AutoUseToolModel, clickLayerMask)

private:
    engine::LayerMask clickLayerMask = engine::LayerMask::None();
    Handle<GameObject> _targetObject;
};

}  // namespace game
