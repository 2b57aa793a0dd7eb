/*
 * Turns a click on the object into an auto-use request for that same object. The model comes from
 * ModelsSystem, or from a scene search when that yields none; without either the click does
 * nothing.
 */
#include "world/interaction/ClickAction.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/interaction/AutoMoveModel.h"

namespace game {

void Interaction::ClickAction::OnPointerClick(PointerEventData&) {
    AutoUseToolModel* model = nullptr;
    if (ModelsSystem* models = ModelsSystem::Instance()) model = models->Get<AutoUseToolModel>();
    if (!model) model = SceneManager::FindObjectOfType<AutoUseToolModel>();
    if (model) model->StarAutoUsetTool(&GetGameObject());
}

REGISTER_COMPONENT_AS(game::Interaction::ClickAction, "Interaction.ClickAction")

}  // namespace game
