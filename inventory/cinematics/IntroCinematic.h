#pragma once
// The intro: starting it gives the world view to the cinematic, switches its content on, takes
// touches away from the HUD, hides it and forbids the rod; the content's end (bound to
// OnCinematicEnd in the scene) marks the intro played and gives all of it back, the tool
// selection then equipping what suits the player's place.
//
// Scene data: { "type": "IntroCinematic", "cinematic": { "ref": "/World/Intro/Flight" } }
#include "core/Game.h"

namespace game {

class CinematicModel;
class InventoryToolsModel;
class ViewsInputModel;
class ViewsSystemCameraModel;

namespace Cinematics {

class IntroCinematic : public Behaviour {
public:
    void StartCinematic();
    void OnCinematicEnd();

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }

    Event<> OnStart;
    Event<> OnEnd;

    FIELDS(IntroCinematic, cinematic)

private:
    Handle<GameObject> cinematic;
    bool _isActive = false;
};

}  // namespace Cinematics

using Cinematics::IntroCinematic;

}  // namespace game
