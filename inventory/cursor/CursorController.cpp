/*
 * Turns each published view ray into a cursor. UpdateCursor picks a CursorID from the object hit,
 * the Cursors table maps it to a method, and ShowCursor swaps the view when its kind or the object
 * changed. The object of the previous ray is kept for that comparison.
 */
#include "inventory/cursor/CursorController.h"

#include "core/controllers/ControllerTable.h"
#include "inventory/collectables/CollectableItem.h"
#include "world/interaction/ILookAtTarget.h"
#include "world/player/equipment/RaycastData.h"

namespace game {

void CursorController::Enable() {
    Cursors[static_cast<std::size_t>(CursorID::None)] = [this] { DotCursor(); };
    Cursors[static_cast<std::size_t>(CursorID::ItemPickupCursor)] = [this] { ItemPickupCursor(); };
    // These kinds have no view of their own here and share the dot.
    for (CursorID id : {CursorID::FishingPlaceCursor, CursorID::TraderCursor, CursorID::QuestNPCCursor,
                        CursorID::ZoneUnlockerCursor, CursorID::ShovelCursor})
        Cursors[static_cast<std::size_t>(id)] = [this] { DotCursor(); };
    if (playerEventHandler)
        _subscriptions.Add(playerEventHandler->RaycastData.OnChange(), [this] { UpdateCursor(); });
    if (viewsSystem)
        _subscriptions.Add(viewsSystem->OnHideAll, [this] {
            // Only forgets the view. The next ShowCursor then finds none shown and shows one,
            // instead of returning early.
            _cursorView = nullptr;
            _cursorViewAlive.Reset();
        });
    // Shows a cursor without waiting for the first ray; the table must be filled by now.
    UpdateCursor();
}

void CursorController::Disable() {
    _subscriptions.Clear();
    if (CursorViewBase* view = CursorView(); view && viewsSystem) viewsSystem->Hide(view);
    _cursorView = nullptr;
    _cursorViewAlive.Reset();
}

void CursorController::UpdateCursor() {
    // Must run before _current is replaced, since ShowCursor compares the two.
    _previous = _current;
    const RaycastData* ray = playerEventHandler ? playerEventHandler->RaycastData.Value() : nullptr;
    _current.Reset(ray ? ray->HitObject() : nullptr);
    CursorID id = CursorID::None;
    // A current object can only come from a ray, so ray is not null once current is tested. Beyond
    // the maximum distance the id stays None.
    if (GameObject* current = _current.Get();
        current && cursorModel && ray->HitInfo.distance <= cursorModel->CursorMaxDistance())
        if (const auto* target = current->GetComponent<GenericLookAtTarget>()) id = target->CursorID();
    // An id outside the table or an empty slot falls back to the dot.
    const auto index = static_cast<std::size_t>(id);
    if (index < Cursors.size() && Cursors[index])
        Cursors[index]();
    else
        DotCursor();
}

void CursorController::DotCursor() { ShowCursor<DotView>(ViewConfigID::Dot); }

void CursorController::ItemPickupCursor() {
    GameObject* current = _current.Get();
    if (current && current->GetComponent<CollectableItem>())
        ShowCursor<PickupCursorView>(ViewConfigID::PickupCursorConfig);
    else
        DotCursor();
}

template <class T>
void CursorController::ShowCursor(ViewConfigID id) {
    if (!viewsSystem) return;
    if (CursorViewBase* shown = CursorView()) {
        // Going from one collectable straight to another fails this test, so the pick-up cursor is
        // shown anew and its ring starts from empty.
        if (dynamic_cast<T*>(shown) && _current == _previous) return;
        viewsSystem->Hide(shown);
    }
    T* view = viewsSystem->template Show<T>(id, nullptr, nullptr);
    _cursorView = view;
    // The handle tracks whether the view still exists, so CursorView() does not return a dangling
    // pointer.
    _cursorViewAlive.Reset(view);
    if (view) view->GetTransform().SetLocalScale(Vector3{1, 1, 1});
}

REGISTER_CONTROLLER(ControllerID::CursorController, CursorController)

}  // namespace game
