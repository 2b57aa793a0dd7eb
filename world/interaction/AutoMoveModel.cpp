/*
 * Stores the current auto-move or auto-use request and then announces it. The events carry no
 * arguments, so the fields are written before each Invoke for handlers to read. Repeating a
 * request raises its event again.
 */
#include "world/interaction/AutoMoveModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void AutoMoveModel::Move(const Vector3& target, bool showPointer, bool verticalRotation) {
    Moving = true;
    AutoMoveEnabled = true;
    TargetPoint = target;
    ShowPointer = showPointer;
    VerticalRotation = verticalRotation;
    OnAutoMoveEnabledChanged.Invoke();
}

void AutoMoveModel::RotateTo(const Vector3& target) {
    Moving = false;
    AutoMoveEnabled = true;
    TargetPoint = target;
    ShowPointer = false;
    VerticalRotation = true;
    OnAutoMoveEnabledChanged.Invoke();
}

// TargetPoint, Moving and the other flags keep their last values, so they mean something just
// while AutoMoveEnabled is true.
void AutoMoveModel::Stop() {
    AutoMoveEnabled = false;
    OnAutoMoveEnabledChanged.Invoke();
}

void AutoMoveModel::SetIsActive(bool active) {
    IsActive = active;
    OnIsActiveChanged.Invoke();
}

void AutoUseToolModel::StarAutoUsetTool(GameObject* target) {
    _targetObject.Reset(target);
    IsAutoUseTool = true;
    OnIsAutoUseToolChanged.Invoke();
}

void AutoUseToolModel::Stop() {
    IsAutoUseTool = false;
    OnIsAutoUseToolChanged.Invoke();
}

REGISTER_COMPONENT(game::AutoMoveModel)
REGISTER_COMPONENT(game::AutoUseToolModel)

}  // namespace game
