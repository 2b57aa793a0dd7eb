#pragma once
// Keeps the resource-messages area on the screen while switched on.
#include "core/views/ViewEnableController.h"
#include "quests/messages/ResourceMessagesView.h"

namespace game {

class ActivateResourceMessagesViewController : public ViewEnableController<ResourceMessagesView> {
public:
    void Enable() override { Show(); }
    void Disable() override { Hide(); }

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::ResourceMessages; }
    bool IsCanShow() const override { return true; }
};

}  // namespace game
