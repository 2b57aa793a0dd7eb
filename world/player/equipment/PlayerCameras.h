#pragma once
// The player's three cameras: the world, the held tools and the background.
#include "core/Game.h"
#include "engine/render/Camera.h"

namespace game {

class PlayerCameras : public Behaviour {
public:
    Camera* CameraWorld() const { return _cameraWorld.Get(); }
    Camera* CameraTools() const { return _cameraTools.Get(); }
    Camera* CameraBackground() const { return _cameraBackground.Get(); }
    void ShowAllCameras() { SetIsVisibleCameras(true); }
    void HideAllCameras() { SetIsVisibleCameras(false); }
    void SetIsVisibleCameras(bool visible);
    FIELDS(PlayerCameras, _cameraWorld, _cameraTools, _cameraBackground)

private:
    Handle<Camera> _cameraWorld;
    Handle<Camera> _cameraTools;
    Handle<Camera> _cameraBackground;
};

}  // namespace game
