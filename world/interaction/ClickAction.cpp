#include "world/interaction/ClickAction.h"

#include "core/injection/ModelsSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "world/interaction/AutoMoveModel.h"
#include "world/interaction/WorldTapDispatcher.h"

namespace game {

void Interaction::ClickAction::OnPointerClick(PointerEventData&) {
    AutoUseToolModel* model = nullptr;
    if (ModelsSystem* models = ModelsSystem::Instance()) model = models->Get<AutoUseToolModel>();
    if (!model) model = SceneManager::FindObjectOfType<AutoUseToolModel>();
    if (model) model->StarAutoUsetTool(&GetGameObject());
}

void WorldTapDispatcher::OnEnable() {
    _subscriptions.Clear();
    TouchpadModel* touchpad = _touchpadModel.Get();
    if (!touchpad) return;
    _subscriptions.Add(touchpad->OnPointerDown, [this](PointerEventData& data) {
        _pressTime = static_cast<float>(Time::TimeSinceStart());
        _pressPosition = data.position;
    });
    _subscriptions.Add(touchpad->OnPointerUp, [this](PointerEventData& data) {
        const bool tap = static_cast<float>(Time::TimeSinceStart()) - _pressTime < _clickTime &&
                         glm::distance(_pressPosition, data.position) < _clickPointerDelta;
        if (tap) PressAt(data.position, data);
    });
}

bool WorldTapDispatcher::PressAt(const Vector2& screenPoint, PointerEventData& data) {
    Camera* camera = Camera::Main();
    RaycastHit hit;
    if (!camera || !Physics::ScreenRaycast(*camera, screenPoint, hit, 1000)) return false;
    GameObject* object = hit.gameObject();
    if (!object) return false;
    bool taken = false;
    for (IPointerClickHandler* handler : object->GetComponents<IPointerClickHandler>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        handler->OnPointerClick(data);
        taken = true;
    }
    return taken;
}

REGISTER_COMPONENT_AS(game::Interaction::ClickAction, "Interaction.ClickAction")
REGISTER_COMPONENT(game::WorldTapDispatcher)

}  // namespace game
