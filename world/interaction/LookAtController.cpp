/*
 * Resolves the published view ray to a look-at target and passes it to LookAtModel. A missing ray,
 * hit object, data provider or target component, or a hit too far off, ends in a null target, so
 * the model also hears of looking away.
 */
#include "world/interaction/LookAtController.h"

#include <stdexcept>

#include "core/controllers/ControllerTable.h"
#include "engine/app/Application.h"
#include "world/player/equipment/RaycastData.h"

namespace game {

void LookAtController::Enable() {
    if (playerEventHandler) _subscriptions.Add(playerEventHandler->RaycastData.OnChange(), [this] { Decide(); });
}

void LookAtController::Decide() {
    if (!lookAtModel) return;
    const RaycastData* ray = playerEventHandler ? playerEventHandler->RaycastData.Value() : nullptr;
    GameObject* hitObject = ray ? ray->HitObject() : nullptr;
    if (hitObject && _FPObjectDataProvider) {
        if (ILookAtTarget* target = hitObject->GetComponent<ILookAtTarget>()) {
            try {
                const FPObjectData data = (*_FPObjectDataProvider)[target->lookAtObjectType()];
                // With a maxDistance of 3, a hit at 2.9 is taken, while one at exactly 3 falls
                // through to the null target below.
                if (ray->HitInfo.distance < data.maxDistance()) {
                    lookAtModel->LookAt(target);
                    return;
                }
            } catch (const std::out_of_range& error) {
                // Set-up error: the loaded scene should have been refused already.
                Log::Error(std::string("assets/FPObjectData.json: ") + error.what() + " (looked at " +
                           hitObject->Path() + ")");
                Application::Quit(1);
            }
        }
    }
    lookAtModel->LookAt(nullptr);
}

REGISTER_CONTROLLER(ControllerID::LookAtController, LookAtController)

}  // namespace game
