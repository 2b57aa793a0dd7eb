#include "inventory/zones/ZoneUnlockerView.h"

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ZoneUnlockViewModel* ZoneUnlockerView::ViewModel() const { return FindModel(_viewModel); }

bool ZoneUnlockerView::LooksAtZoneBoard() const { return false; }

bool ZoneUnlockerView::RayHitsThisBoard() const { return false; }

bool ZoneUnlockerView::IsCanShow() const {
    const ZoneUnlockViewModel* model = ViewModel();
    return LooksAtZoneBoard() && model && model->Show() && RayHitsThisBoard();
}

void ZoneUnlockerView::OnEnable() {
    _subscriptions.Clear();
    if (ZoneUnlockViewModel* model = ViewModel()) _subscriptions.Add(model->OnSetShowChanged, [this] { UpdateViewVisible(); });
    UpdateViewVisible();
}

void ZoneUnlockerView::OnDisable() {
    _subscriptions.Clear();
    if (ZoneUnlockViewModel* model = ViewModel()) model->SetShow(false);
    UpdateViewVisible();
}

void ZoneUnlockerView::OnLookAtChanged() {
    if (ZoneUnlockViewModel* model = ViewModel()) model->SetShow(LooksAtZoneBoard());
}

void ZoneUnlockerView::OnPointerClick(PointerEventData& /*eventData*/) {
    if (ZoneUnlockViewModel* model = ViewModel()) model->SetShow(true);
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneUnlockerView)
