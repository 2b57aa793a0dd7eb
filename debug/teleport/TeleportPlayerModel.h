#pragma once
// The developer panel's teleport: steps through the scene's teleport points, wrapping at both
// ends, and puts the player at the chosen point facing its yaw (pitch and roll dropped). The
// player's collider is switched off around the move, so the capsule's last contacts and fall
// do not carry over. The first step forward after start goes to point 1. With no points a
// step moves nothing and says so.
//
// Scene data: { "type": "TeleportPlayerModel", "teleportPoints": [ { "ref": "/TeleportPoints/Camp" }, ... ] }
#include <vector>

#include "core/Game.h"

namespace game {

class TeleportPlayerModel : public Behaviour {
public:
    int PointIndex() const { return pointIndex; }
    // Above the last index gives 0, below 0 gives the last index.
    void SetPointIndex(int index);
    void MoveToNextPoint();
    void MoveToPreviousPoint();
    void MoveTo(const Transform& point);

    const std::vector<Handle<Transform>>& TeleportPoints() const { return teleportPoints; }

    FIELDS(TeleportPlayerModel, teleportPoints, pointIndex)

private:
    void MoveToIndex(int index);

    std::vector<Handle<Transform>> teleportPoints;
    int pointIndex = 0;
};

}  // namespace game
