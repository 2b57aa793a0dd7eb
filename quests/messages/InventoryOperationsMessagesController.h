#pragma once
// Opens an icon message in its container for each item operation, or merges the operation
// into the message of the same context still on screen: its count grows and it pulses. One
// live message per context at most: one for coins, for pearls gained, for pearls spent, for
// rod cards, and one per bait, booster, fish and tool. A message that has gone is forgotten
// when the next operation of its context finds it gone.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/views/ViewControllerFacade.h"
#include "core/views/ViewsSystem.h"
#include "quests/messages/ActionsLogModel.h"
#include "quests/messages/ISubController.h"
#include "quests/messages/IconMessageView.h"
#include "quests/messages/IconMessageViewDataFactory.h"

namespace game {

class InventoryOperationsMessagesController : public ISubController {
public:
    explicit InventoryOperationsMessagesController(Transform* container) : _container(container) {}

    Inject<ViewsSystem> viewsSystem{this};
    Inject<ActionsLogModel> actionsLogModel{this};

    void Activate() override;
    void Deactivate() override;
    void OnMessageReceived(const ItemsOperationMessagePtr& message);
    // Takes the messages still on screen off it at once.
    void HideShownMessages();

    Transform* Container() const { return _container.Get(); }
    // How many messages of a kind are remembered (shown or gone but not yet replaced).
    std::size_t RememberedMessages(InventoryMessageType type) const;

private:
    using Facade = ViewControllerFacade<IconMessageView>;
    struct MessageContainer {
        // In the order the messages opened: the record each one was opened for, by identity.
        std::vector<std::pair<ItemsOperationMessagePtr, std::unique_ptr<Facade>>> controllersByMessage;
    };

    Handle<Transform> _container;
    IconMessageViewDataFactory viewDataFactory;
    std::map<InventoryMessageType, MessageContainer> messageContainerByMessageType;
    Subscriptions _subscriptions;
};

}  // namespace game
