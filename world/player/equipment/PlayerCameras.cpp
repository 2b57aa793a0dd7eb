/*
 * Switches the player's cameras together by activating or deactivating their whole game objects,
 * passing over handles that are unset; showing and hiding share one setter.
 */
#include "world/player/equipment/PlayerCameras.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void PlayerCameras::SetIsVisibleCameras(bool visible) {
    for (Camera* camera : {CameraWorld(), CameraTools(), CameraBackground()})
        if (camera) camera->GetGameObject().SetActive(visible);
}

REGISTER_COMPONENT(game::PlayerCameras, OPERATION(game::PlayerCameras, ShowAllCameras),
                   OPERATION(game::PlayerCameras, HideAllCameras))

}  // namespace game
