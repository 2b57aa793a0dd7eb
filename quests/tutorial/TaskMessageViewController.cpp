/*
 * Drives the task panel from its model while it is shown. A new message goes through
 * UpdateMessage, which either swaps the text at once or slides the old text out first and lets the
 * hide callback run UpdateView. The header and the progress bar are refreshed apart, without
 * sliding the panel.
 */
#include "quests/tutorial/TaskMessageViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void TaskMessageViewController::Show() {
    _subscriptions.Clear();
    TaskMessageView* view = View();
    if (!view || !ViewModel) return;
    UpdateMessage();
    view->PlayShowAnimation();
    _subscriptions.Add(ViewModel->OnMessageChanged, [this] { UpdateMessage(); });
    _subscriptions.Add(ViewModel->OnFillAmountChanged, [this] { UpdateFill(); });
    _subscriptions.Add(ViewModel->OnShowFillChanged, [this] { UpdateShowFill(); });
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, [this] { UpdateText(); });
    UpdateText();
    UpdateShowFill();
}

void TaskMessageViewController::UpdateMessage() {
    TaskMessageView* view = View();
    if (!view || !ViewModel) return;
    // Until the panel has fully arrived there is nothing to slide out; a message that comes during
    // a slide-in restarts it with the new text.
    if (!view->IsShowing()) {
        UpdateView();
        return;
    }
    if (const auto& once = ViewModel->OneShotAnimationTime()) view->SetAnimationTimeOnce(*once);
    view->PlayHideAnimation([this] { UpdateView(); });
}

void TaskMessageViewController::UpdateView() {
    TaskMessageView* view = View();
    if (!view || !ViewModel) return;
    if (const auto& once = ViewModel->OneShotAnimationTime()) view->SetAnimationTimeOnce(*once);
    view->SetTask(ViewModel->Message());
    // A new task starts with an empty bar, set without a tween.
    view->SetFillAmount(0, false);
    view->PlayShowAnimation();
    // PlayShowAnimation has already taken the time; clearing the model keeps it from reaching the
    // next message.
    ViewModel->ClearOneShotAnimationTime();
}

void TaskMessageViewController::UpdateText() {
    if (TaskMessageView* view = View(); view && localizationModel)
        view->SetTaskLable(localizationModel->GetString(LocalizationKeyID::task));
}

void TaskMessageViewController::UpdateFill() {
    if (TaskMessageView* view = View(); view && ViewModel) view->SetFillAmount(ViewModel->FillAmount(), true);
}

void TaskMessageViewController::UpdateShowFill() {
    if (TaskMessageView* view = View(); view && ViewModel) view->ShowFill(ViewModel->ShowFill());
}

}  // namespace game

REGISTER_COMPONENT(game::TaskMessageViewController)
