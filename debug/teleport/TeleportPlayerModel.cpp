/*
 * Moves the player between the scene's teleport points. Next and previous both go through
 * MoveToIndex, which wraps the index, resolves the point and hands it to MoveTo. Calling MoveTo
 * directly leaves the stored index as it was.
 */
#include "debug/teleport/TeleportPlayerModel.h"

#include <cmath>

#include "core/injection/ModelsSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

// With three points, 3 becomes 0 and -1 becomes 2. This is no modulo: 5 also gives 0. With no
// points last is -1, and every index ends as 0.
void TeleportPlayerModel::SetPointIndex(int index) {
    const int last = static_cast<int>(teleportPoints.size()) - 1;
    if (index > last)
        pointIndex = 0;
    else if (index < 0)
        pointIndex = last < 0 ? 0 : last;
    else
        pointIndex = index;
}

void TeleportPlayerModel::MoveToNextPoint() { MoveToIndex(pointIndex + 1); }

void TeleportPlayerModel::MoveToPreviousPoint() { MoveToIndex(pointIndex - 1); }

void TeleportPlayerModel::MoveToIndex(int index) {
    if (teleportPoints.empty()) {
        Log::Warning("TeleportPlayerModel: the scene has no teleport points; the player stays");
        return;
    }
    // Stored before the point is resolved, so a step onto a missing point still counts and the
    // next step goes past it.
    SetPointIndex(index);
    const Transform* point = teleportPoints[static_cast<std::size_t>(pointIndex)].Get();
    if (!point) {
        Log::Warning("TeleportPlayerModel: teleport point " + std::to_string(pointIndex) + " is gone; the player stays");
        return;
    }
    MoveTo(*point);
}

void TeleportPlayerModel::MoveTo(const Transform& point) {
    ModelsSystem* models = ModelsSystem::Instance();
    PlayerEventHandler* player = models ? models->Get<PlayerEventHandler>() : nullptr;
    if (!player) {
        Log::Warning("TeleportPlayerModel: no player to move");
        return;
    }
    // The yaw alone: the heading of the point's forward axis on the ground plane.
    const Vector3 forward = point.Rotation() * Math::Forward;
    // The angle is measured from +z towards +x: a forward of (0, 0, 1) gives no turn and (1, 0, 0)
    // a quarter turn.
    const float yaw = std::atan2(forward.x, forward.z);
    const Quaternion heading = glm::angleAxis(yaw, Math::Up);

    auto* controller = player->GetGameObject().GetComponent<CharacterController>();
    if (controller) {
        // The zero move runs while the controller is still on; the transform is then written with
        // it off.
        controller->Move(Vector3{0, 0, 0});
        controller->SetEnabled(false);
    }
    player->GetTransform().SetPositionAndRotation(point.Position(), heading);
    if (controller) controller->SetEnabled(true);
}

}  // namespace game

REGISTER_COMPONENT(game::TeleportPlayerModel, OPERATION(game::TeleportPlayerModel, MoveToNextPoint),
                   OPERATION(game::TeleportPlayerModel, MoveToPreviousPoint))
