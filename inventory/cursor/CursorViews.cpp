#include "inventory/cursor/CursorViews.h"

#include "engine/scene/ComponentRegistry.h"
#include "inventory/collectables/CollectableItem.h"
#include "world/player/equipment/RaycastData.h"

namespace game {

void PickupCursorViewController::Show() {
    _subscriptions.Clear();
    if (PickupCursorView* view = View()) _subscriptions.Add(view->OnInteract, [this] { Pickup(); });
}

void PickupCursorViewController::Pickup() {
    const RaycastData* ray = playerEventHandler ? playerEventHandler->RaycastData.Value() : nullptr;
    GameObject* object = ray ? ray->HitObject() : nullptr;
    CollectableItem* item = object ? object->GetComponent<CollectableItem>() : nullptr;
    if (item && !item->IsCollected()) item->TryPickup();
}

REGISTER_COMPONENT(game::DotView, OPERATION(game::DotView, Interact))
REGISTER_COMPONENT(game::PickupCursorView, OPERATION(game::PickupCursorView, Interact))
REGISTER_COMPONENT(game::PickupCursorViewController)

}  // namespace game
