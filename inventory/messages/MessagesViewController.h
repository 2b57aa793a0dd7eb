#pragma once
// Draws the HUD messages of MessagesViewModel on its view. A pin stays at full alpha until it
// is removed, then fades out after a short hold; a passing message reveals, holds and fades,
// and never takes the place of a pin. The view starts hidden each time it is shown: a pin
// made while it was off the screen is drawn at the next message event.
#include "core/views/ViewControllerBase.h"
#include "inventory/messages/MessagesView.h"
#include "inventory/messages/MessagesViewModel.h"

namespace game {

class MessagesViewController : public ViewControllerBase<MessagesView> {
public:
    Inject<MessagesViewModel> Model{this};

    // Whether the pin on the screen is the model's pinned message.
    bool IsPinDrawn() const { return _drawnPin && Model && _drawnPin == Model->PinnedMessage(); }

protected:
    void Show() override;
    void Hide() override;

private:
    void OnAddedMessage(const MessagesViewModel::MessagePtr& message);
    void OnRemovePinnedMessage();
    void Draw(const MessagesViewModel::MessagePtr& message, bool pinned);

    MessagesViewModel::MessagePtr _drawnPin;
    Subscriptions _subscriptions;
};

}  // namespace game
