/*
 * Decides when this board opens the unlock window. Look changes and taps only write the flag in
 * ZoneUnlockViewModel; its event then makes each subscribed board work out IsCanShow again, and
 * the ray test picks the one board that was hit.
 */
#include "inventory/zones/ZoneUnlockerView.h"

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/equipment/RaycastData.h"

namespace game {

ZoneUnlockViewModel* ZoneUnlockerView::ViewModel() const { return FindModel(_viewModel); }

LookAtModel* ZoneUnlockerView::LookAt() const { return FindModel(_lookAtModel); }

bool ZoneUnlockerView::LooksAtZoneBoard() const {
    const LookAtModel* lookAt = LookAt();
    return lookAt && lookAt->LookAtObjectType() == LookAtObjectType::zoneUnloker;
}

bool ZoneUnlockerView::RayHitsThisBoard() const {
    const PlayerEventHandler* hub = FindModel(_playerEventHandler);
    const RaycastData* ray = hub ? hub->RaycastData.Value() : nullptr;
    // This compares object identity, so a hit on a child object of the board does not count.
    return ray && ray->HitObject() == &GetGameObject();
}

bool ZoneUnlockerView::IsCanShow() const {
    const ZoneUnlockViewModel* model = ViewModel();
    return LooksAtZoneBoard() && model && model->Show() && RayHitsThisBoard();
}

void ZoneUnlockerView::OnEnable() {
    _subscriptions.Clear();
    if (LookAtModel* lookAt = LookAt()) _subscriptions.Add(lookAt->OnLookAtChanged, [this] { OnLookAtChanged(); });
    if (ZoneUnlockViewModel* model = ViewModel()) _subscriptions.Add(model->OnSetShowChanged, [this] { UpdateViewVisible(); });
    // The flag may have been raised before this board subscribed, so it is checked once here.
    UpdateViewVisible();
}

void ZoneUnlockerView::OnDisable() {
    _subscriptions.Clear();
    // The subscriptions are gone by now, so this board does not hear its own change and has to
    // update its view itself on the next line.
    if (ZoneUnlockViewModel* model = ViewModel()) model->SetShow(false);
    UpdateViewVisible();
}

void ZoneUnlockerView::OnLookAtChanged() {
    // SetShow raises its event even for an unchanged value, so when this runs as the gaze passes
    // from one board to another, both boards are still checked again.
    if (ZoneUnlockViewModel* model = ViewModel()) model->SetShow(LooksAtZoneBoard());
}

void ZoneUnlockerView::OnPointerClick(PointerEventData& /*eventData*/) {
    if (ZoneUnlockViewModel* model = ViewModel()) model->SetShow(true);
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneUnlockerView)
