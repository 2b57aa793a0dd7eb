/*
 * Connects the announcements of received items to banners on screen. Each announcement shows a
 * view and records it with its hide subscription; the view's hide event removes that record and
 * takes the view down. The model's displayed flag follows whether the record list is empty, so
 * several banners can overlap.
 */
#include "services/messages/SpesialMessagesController.h"

#include <algorithm>

#include "core/controllers/ControllerTable.h"

namespace game {

SpesialMessagesController::~SpesialMessagesController() {
    // Only banners whose component still exists are touched, since the plain view pointer may
    // outlive its view.
    for (const Banner& banner : _banners)
        if (banner.component) banner.view->OnHide().Unsubscribe(banner.hideToken);
}

void SpesialMessagesController::Enable() {
    // Clearing first keeps a repeated Enable from handling each item twice.
    _subscriptions.Clear();
    if (spesialMessagesModel)
        _subscriptions.Add(spesialMessagesModel->OnRecivedItem,
                           [this](SpesialMessagesModel::DataPtr data, bool isRare) { OnRecivedItem(data, isRare); });
}

void SpesialMessagesController::OnRecivedItem(const SpesialMessagesModel::DataPtr& data, bool isRare) {
    if (!viewsSystem) return;
    spesialMessagesModel->SetMessageDisplayed(true);
    IView* view =
        viewsSystem->Show(isRare ? ViewConfigID::RareFishRecivedConfig : ViewConfigID::FishRecivedConfig, data);
    if (!view) {
        // Nothing came up (the error is logged): a waiting caller must not wait for ever.
        if (_banners.empty()) spesialMessagesModel->SetMessageDisplayed(false);
        return;
    }
    Banner banner{view, Handle<Component>(dynamic_cast<Component*>(view)), {}};
    banner.hideToken = view->OnHide().Subscribe([this](IView& hidden) { OnBannerHidden(hidden); });
    _banners.push_back(banner);
}

void SpesialMessagesController::OnBannerHidden(IView& view) {
    auto found = std::find_if(_banners.begin(), _banners.end(), [&](const Banner& banner) { return banner.view == &view; });
    if (found == _banners.end()) return;
    // The token is used before erase invalidates found. The record is gone before Hide runs, so a
    // hide event raised by that call would find nothing to close twice.
    view.OnHide().Unsubscribe(found->hideToken);
    _banners.erase(found);
    if (viewsSystem) viewsSystem->Hide(&view);
    if (_banners.empty() && spesialMessagesModel) spesialMessagesModel->SetMessageDisplayed(false);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::SpesialMessagesController, game::SpesialMessagesController)
