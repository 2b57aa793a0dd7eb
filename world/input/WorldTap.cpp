/*
 * Turns a matched press and release into a click on the collider under the finger. Down records
 * time and position per pointer id; Up consumes that record, rejects long or travelled presses,
 * then raycasts and clicks the handlers on the object it hit.
 */
#include "world/input/WorldTap.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"

namespace game {

void WorldTap::Down(const PointerEventData& data) { _presses[data.pointerId] = {Time::UnscaledTime(), data.position}; }

bool WorldTap::Up(PointerEventData& data, const Camera* camera) {
    const auto press = _presses.find(data.pointerId);
    if (press == _presses.end()) return false;
    // Copied because erasing the entry invalidates the iterator.
    const Press started = press->second;
    _presses.erase(press);
    if (!camera || Time::UnscaledTime() - started.time > clickTime) return false;
    if (glm::length(data.position - started.position) > clickPointerDelta) return false;
    RaycastHit hit;
    if (!Physics::ScreenRaycast(*camera, data.position, hit, 1000, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore) ||
        !hit.collider)
        return false;
    Handle<GameObject> target(&hit.collider->GetGameObject());
    // Handlers are gathered before the first click, since a click may change the component list
    // being walked.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : target->Components())
        if (dynamic_cast<IPointerClickHandler*>(component.get())) handlers.emplace_back(component.get());
    for (const auto& handler : handlers)
        if (auto* click = dynamic_cast<IPointerClickHandler*>(handler.Get())) click->OnPointerClick(data);
    return !handlers.empty();
}

}  // namespace game
