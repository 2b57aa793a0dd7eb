#pragma once
// The camera the player sees the world through (a direct child of the player object).
#include "core/Game.h"
#include "engine/render/Camera.h"

namespace game {

class WorldCameraModel : public Behaviour {
public:
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera.Reset(camera); }
    FIELDS(WorldCameraModel, _worldCamera)

private:
    Handle<Camera> _worldCamera;
};

}  // namespace game
