#pragma once
// Sits on the world camera. While switched on, the camera stands where the cinematic's content
// last put its view, every frame after everything else has moved; switched off, the camera
// goes back to where it was on its rig (the player's eye). That rest pose, as the rig stands
// now, is what a cinematic lands on.
//
// Scene data (on the camera's object): { "type": "CinematicCameraBlend", "enabled": false }
#include "core/Game.h"

namespace game {

class CinematicCameraBlend : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The view the content wants this frame, in the world.
    void SetView(const Vector3& position, const Quaternion& rotation);

    Vector3 RestPosition() const;
    Quaternion RestRotation() const;

private:
    bool _holding = false;
    bool _hasView = false;
    Vector3 _viewPosition{0, 0, 0};
    Quaternion _viewRotation{1, 0, 0, 0};
    Vector3 _restLocalPosition{0, 0, 0};
    Quaternion _restLocalRotation{1, 0, 0, 0};
};

}  // namespace game
