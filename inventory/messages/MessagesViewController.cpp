#include "inventory/messages/MessagesViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void MessagesViewController::Show() {
    _subscriptions.Clear();
    _drawnPin.reset();
    if (MessagesView* view = View()) view->HideMessage();
    if (!Model) return;
    _subscriptions.Add(Model->OnAddedMessage, [this](MessagesViewModel::MessagePtr message) { OnAddedMessage(message); });
    _subscriptions.Add(Model->OnRemovePinnedMessage, [this] { OnRemovePinnedMessage(); });
}

void MessagesViewController::Hide() {
    _subscriptions.Clear();
    _drawnPin.reset();
}

void MessagesViewController::OnAddedMessage(const MessagesViewModel::MessagePtr& message) {
    const MessagesViewModel::MessagePtr& pinned = Model->PinnedMessage();
    if (message != pinned && pinned) {
        // A passing message never replaces a pin. A pin made while the view was off the
        // screen has not been drawn yet: this event draws it.
        if (_drawnPin != pinned) Draw(pinned, true);
        return;
    }
    Draw(message, message == pinned);
}

void MessagesViewController::Draw(const MessagesViewModel::MessagePtr& message, bool pinned) {
    MessagesView* view = View();
    if (!view || !message) return;
    view->SetIcon(message->icon);
    view->HideMessage();
    if (pinned) {
        view->Reveal();
        _drawnPin = message;
    } else {
        view->RevealAndFadeOut();
        _drawnPin.reset();
    }
    if (Model->NotEnoughColor())
        view->SetNotEnoughColor();
    else
        view->SetDefaultColor();
    view->PlayAnimation();
}

void MessagesViewController::OnRemovePinnedMessage() {
    MessagesView* view = View();
    if (!view) return;
    // The removed pin's icon stays for the reveal and hold times, then fades. A pin that was
    // never drawn on this showing left no icon of its own to fade: the view shows nothing.
    if (!_drawnPin) return;
    _drawnPin.reset();
    view->RevealAndFadeOut();
}

}  // namespace game

REGISTER_COMPONENT(game::MessagesViewController)
