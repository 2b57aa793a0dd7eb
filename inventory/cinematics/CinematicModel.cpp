/*
 * Switches the camera blend on and off for the intro; ending also records the intro as played,
 * even when no blend is found.
 */
#include "inventory/cinematics/CinematicModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void CinematicModel::StartCinematic() {
    if (CinematicCameraBlend* blend = _cameraBlend.Get()) blend->SetEnabled(true);
}

void CinematicModel::EndCinematic() {
    if (CinematicCameraBlend* blend = _cameraBlend.Get()) blend->SetEnabled(false);
    _data.SetInitSceneIsShown(true);
}

}  // namespace game

REGISTER_COMPONENT(game::CinematicModel)
