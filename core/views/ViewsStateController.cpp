/*
 * Keeps the open window and popup counts in ViewsStateModel in step with the views system. Enable
 * works out which configurations belong to each layer and adds one show and one hide listener per
 * configuration; each event then moves its count by one through the model's setters. Disable takes
 * the same listeners off again, using the ID lists that Enable stored, so the two calls belong in
 * pairs.
 */
#include "core/views/ViewsStateController.h"

#include <algorithm>

#include "core/controllers/ControllerTable.h"

namespace game {

std::vector<ViewConfigID> ViewsStateController::GetConfigsByLayerExeptIgnoredViews(LayerID layer) const {
    std::vector<ViewConfigID> ids;
    const ViewsMapper* mapper = viewsMapper.Get();
    const std::vector<ViewID> none;
    // Both branches are const vectors of the same type, so ignored refers to the model's own list
    // without a copy, and none must live as long as it does.
    const auto& ignored = viewsStateModel ? viewsStateModel->CanShowOverViews() : none;
    for (ViewConfigID id : EnumsHelper::GetValues<ViewConfigID>()) {
        if (id == ViewConfigID::None) continue;
        const ViewConfigData* row = mapper ? mapper->Row(id) : ViewsMapper::Find(id);
        if (!row || row->GetLayerID() != layer) continue;
        if (std::find(ignored.begin(), ignored.end(), row->GetViewID()) != ignored.end()) continue;
        ids.push_back(id);
    }
    return ids;
}

void ViewsStateController::Enable() {
    // Filled even without a views system. The lists are a snapshot: a later change to the ignored
    // views takes effect at the next Enable, and Disable still finds the listeners that were
    // added.
    _windowViewsIds = GetWindowsConfigs();
    _popupViewsIds = GetPopupsConfigs();
    if (!viewsSystem) return;
    _subscribed.Reset(viewsSystem.Get());
    for (ViewConfigID id : _windowViewsIds) {
        viewsSystem->OnBeginShow().AddListener(id, UniqueCallback<>::Bind(this, &ViewsStateController::OnWindowShow));
        viewsSystem->OnBeginHide().AddListener(id, UniqueCallback<>::Bind(this, &ViewsStateController::OnWindowHide));
    }
    for (ViewConfigID id : _popupViewsIds) {
        viewsSystem->OnBeginShow().AddListener(id, UniqueCallback<>::Bind(this, &ViewsStateController::OnPopupShow));
        viewsSystem->OnBeginHide().AddListener(id, UniqueCallback<>::Bind(this, &ViewsStateController::OnPopupHide));
    }
}

void ViewsStateController::Disable() {
    ViewsSystem* views = _subscribed.Get();
    // Cleared before the null check, so a second Disable removes nothing.
    _subscribed.Reset();
    if (!views) return;
    for (ViewConfigID id : _windowViewsIds) {
        views->OnBeginShow().RemoveListener(id, UniqueCallback<>::Bind(this, &ViewsStateController::OnWindowShow));
        views->OnBeginHide().RemoveListener(id, UniqueCallback<>::Bind(this, &ViewsStateController::OnWindowHide));
    }
    for (ViewConfigID id : _popupViewsIds) {
        views->OnBeginShow().RemoveListener(id, UniqueCallback<>::Bind(this, &ViewsStateController::OnPopupShow));
        views->OnBeginHide().RemoveListener(id, UniqueCallback<>::Bind(this, &ViewsStateController::OnPopupHide));
    }
}

void ViewsStateController::OnWindowShow() {
    if (viewsStateModel) viewsStateModel->SetOpenWindowsCount(viewsStateModel->OpenWindowsCount() + 1);
}

void ViewsStateController::OnWindowHide() {
    // A view already open when Enable ran was not counted, so its hide can arrive at 0, and the
    // count stays 0.
    if (viewsStateModel && viewsStateModel->OpenWindowsCount() > 0)
        viewsStateModel->SetOpenWindowsCount(viewsStateModel->OpenWindowsCount() - 1);
}

void ViewsStateController::OnPopupShow() {
    if (viewsStateModel) viewsStateModel->SetOpenPopupsCount(viewsStateModel->OpenPopupsCount() + 1);
}

void ViewsStateController::OnPopupHide() {
    if (viewsStateModel && viewsStateModel->OpenPopupsCount() > 0)
        viewsStateModel->SetOpenPopupsCount(viewsStateModel->OpenPopupsCount() - 1);
}

REGISTER_CONTROLLER(ControllerID::ViewsStateController, ViewsStateController)

}  // namespace game
