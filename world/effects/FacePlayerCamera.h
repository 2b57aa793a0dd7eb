#pragma once
// Keeps its forward pointed at the camera that was the main one when it started (a sign or
// a face that always looks at the player).
//
// Scene data: { "type": "FacePlayerCamera" }
#include "core/Game.h"

namespace game {

class FacePlayerCamera : public Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    Handle<Transform> camera;
};

}  // namespace game
