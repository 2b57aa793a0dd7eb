/*
 * Starts and ends the intro by moving the same things in opposite directions: camera blend,
 * content object, HUD input, HUD visibility and the rod. Each call looks its models up afresh and
 * skips whatever is absent, so one missing model does not stop the rest. Nothing here times the
 * intro; the end comes only from a call to OnCinematicEnd.
 */
#include "inventory/cinematics/IntroCinematic.h"

#include "core/injection/ModelsSystem.h"
#include "core/views/ViewsInputModel.h"
#include "core/views/ViewsSystemCameraModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/cinematics/CinematicModel.h"
#include "inventory/models/InventoryToolsModel.h"

namespace game::Cinematics {

namespace {
template <class T>
T* Model() {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<T>() : nullptr;
}
}  // namespace

void IntroCinematic::StartCinematic() {
    // Set before OnStart runs, so a listener that asks IsActive already gets true.
    _isActive = true;
    OnStart.Invoke();
    if (CinematicModel* model = Model<CinematicModel>()) model->StartCinematic();
    if (GameObject* content = cinematic.Get()) content->SetActive(true);
    if (ViewsInputModel* input = Model<ViewsInputModel>()) input->BlockInput(true);
    if (ViewsSystemCameraModel* hud = Model<ViewsSystemCameraModel>()) hud->Hide();
    if (InventoryToolsModel* tools = Model<InventoryToolsModel>()) tools->SetCanEquipFishingRod(false);
}

void IntroCinematic::OnCinematicEnd() {
    if (CinematicModel* model = Model<CinematicModel>()) model->EndCinematic();
    if (GameObject* content = cinematic.Get()) content->SetActive(false);
    if (ViewsInputModel* input = Model<ViewsInputModel>()) input->BlockInput(false);
    if (ViewsSystemCameraModel* hud = Model<ViewsSystemCameraModel>()) hud->FadeInShow();
    if (InventoryToolsModel* tools = Model<InventoryToolsModel>()) {
        // Allowed before the refresh, which would otherwise run with the rod still forbidden.
        tools->SetCanEquipFishingRod(true);
        tools->ForceToolsRefresh();
    }
    _isActive = false;
    OnEnd.Invoke();
}

}  // namespace game::Cinematics

REGISTER_COMPONENT(game::Cinematics::IntroCinematic, OPERATION(game::Cinematics::IntroCinematic, StartCinematic),
                   OPERATION(game::Cinematics::IntroCinematic, OnCinematicEnd))
