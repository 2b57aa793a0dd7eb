/*
 * The pick-up view runs a timer that fills its ring and then raises OnInteract, and its controller
 * answers by picking up the object under the ray.
 */
#include "inventory/cursor/CursorViews.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "inventory/collectables/CollectableItem.h"
#include "world/player/equipment/RaycastData.h"

namespace game {

void PickupCursorView::OnEnable() {
    CursorViewBase::OnEnable();
    // A routine stops with its behaviour, so hiding the cursor cancels the pick-up.
    StartRoutine(AutopickupRoutine());
}

void PickupCursorView::SetFill(float amount) {
    if (engine::Image* filler = _autopickupFiller.Get()) filler->SetFillAmount(amount);
}

Routine PickupCursorView::AutopickupRoutine() {
    SetFill(0);
    float elapsed = 0;
    // With frames of 0.2 s, elapsed goes 0.2, 0.4, 0.6 and the ring 0.4, 0.8, 1. The loop ends on
    // the frame after the full ring was set, so the player can see it full.
    while (elapsed <= AutopickupTime) {
        elapsed += Time::DeltaTime();
        SetFill(std::clamp(elapsed / AutopickupTime, 0.0f, 1.0f));
        co_await Wait::Frame();
    }
    Interact();
}

void PickupCursorViewController::Show() {
    _subscriptions.Clear();
    if (PickupCursorView* view = View()) _subscriptions.Add(view->OnInteract, [this] { Pickup(); });
}

void PickupCursorViewController::Pickup() {
    // The ray is read at the moment of interaction, so the item taken is the one looked at now.
    const RaycastData* ray = playerEventHandler ? playerEventHandler->RaycastData.Value() : nullptr;
    GameObject* object = ray ? ray->HitObject() : nullptr;
    CollectableItem* item = object ? object->GetComponentInChildren<CollectableItem>() : nullptr;
    // A tap and the timer can both interact during one showing; an item already collected is
    // skipped.
    if (item && !item->IsCollected()) item->TryPickup();
}

REGISTER_COMPONENT(game::DotView, OPERATION(game::DotView, Interact), OPERATION(game::DotView, InteractAlternative))
REGISTER_COMPONENT(game::PickupCursorView, OPERATION(game::PickupCursorView, Interact),
                   OPERATION(game::PickupCursorView, InteractAlternative))
REGISTER_COMPONENT(game::PickupCursorViewController)

}  // namespace game
