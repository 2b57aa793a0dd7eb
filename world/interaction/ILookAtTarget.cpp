/*
 * Lets a looked-at mineable object report itself to the LookAtModel, found through ModelsSystem or
 * else by scene search. LookAtModel::LookAt clears the stored mineable before calling LookAt here,
 * so the one set belongs to the new target.
 */
#include "world/interaction/ILookAtTarget.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/equipment/FPObjectDataProvider.h"

namespace game {

void MinableLookAtTarget::LookAt() {
    LookAtModel* model = nullptr;
    if (ModelsSystem* models = ModelsSystem::Instance()) model = models->Get<LookAtModel>();
    if (!model) model = SceneManager::FindObjectOfType<LookAtModel>();
    if (model) model->LookAtMinable(this);
}

REGISTER_COMPONENT(game::GenericLookAtTarget)
REGISTER_COMPONENT(game::MinableLookAtTarget)

}  // namespace game
