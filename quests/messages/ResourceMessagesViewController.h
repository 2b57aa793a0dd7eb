#pragma once
// Hosts a fresh InventoryOperationsMessagesController for each showing of the resource-messages
// area, so gains open icon messages only while the area is on the screen. Taken off the
// screen, the area takes its messages with it: under a hidden area they could never finish
// their animation.
#include <memory>

#include "core/injection/InjectionSystem.h"
#include "core/views/ViewControllerBase.h"
#include "quests/messages/InventoryOperationsMessagesController.h"
#include "quests/messages/ResourceMessagesView.h"

namespace game {

class ResourceMessagesViewController : public ViewControllerBase<ResourceMessagesView> {
public:
    Inject<InjectionSystem> injectionSystem{this};

    InventoryOperationsMessagesController* SubController() const { return _subController.get(); }

protected:
    void Show() override;
    void Hide() override;

private:
    // Injects the sub-controller, activates it and hands it back.
    template <class T>
    std::unique_ptr<T> ActivateController(std::unique_ptr<T> controller) {
        if (injectionSystem) injectionSystem->Inject(*controller);
        controller->Activate();
        return controller;
    }

    std::unique_ptr<InventoryOperationsMessagesController> _subController;
};

}  // namespace game
