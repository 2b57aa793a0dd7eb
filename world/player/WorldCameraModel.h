#pragma once
// The camera the player sees the world through (a direct child of the player object).
#include "core/Game.h"
#include "engine/render/Camera.h"

namespace game {

class WorldCameraModel : public Behaviour {
public:
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera.Reset(camera); }
    // Stores the camera and tells its readers.
    void SetCamera(Camera* camera) {
        _worldCamera.Reset(camera);
        OnChangeCamera.Invoke();
    }
    // Tells the readers again; the camera stays.
    void ResetCamera() { OnChangeCamera.Invoke(); }
    Event<> OnChangeCamera;
    FIELDS(WorldCameraModel, _worldCamera)

private:
    Handle<Camera> _worldCamera;
};

}  // namespace game
