/*
 * On show, copies the data into the view, then follows two events until hidden: a data update
 * refreshes the count, and the end of the hide animation asks the views system to remove the view.
 */
#include "quests/messages/IconMessageViewController.h"

#include "core/helpers/Format.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void IconMessageViewController::Show() {
    // Dropping earlier subscriptions keeps a repeated Show from handling each event twice.
    _subscriptions.Clear();
    IconMessageView* view = View();
    IconMessageViewData* data = Data();
    if (!view || !data) return;
    _subscriptions.Add(data->OnDataUpdate, [this] { OnDataUpdate(); });
    view->SetIcon(data->messageIcon);
    if (data->operationType == OperationType::RemovedFromPlayer)
        view->ShowRemovedItemIcon();
    else
        view->ShowAddedItemIcon();
    // Only the text is set here; the count object's visibility stays as it was until the first
    // merge turns it on.
    view->SetCountText(Format("x{0}", data->Count));
    view->PlayShow();
    _subscriptions.Add(view->OnEndHideAnimation, [this](IconMessageView& ended) {
        if (viewsSystem) viewsSystem->Hide(&ended);
    });
}

void IconMessageViewController::OnDataUpdate() {
    IconMessageView* view = View();
    IconMessageViewData* data = Data();
    if (!view || !data) return;
    view->PlayPulse();
    view->SetCountText(Format("x{0}", data->Count));
    view->SetIsVisibleCount(true);
}

}  // namespace game

REGISTER_COMPONENT(game::IconMessageViewController)
