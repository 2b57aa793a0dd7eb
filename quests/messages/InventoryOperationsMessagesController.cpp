/*
 * Takes records from the log's event, picks the container for their type, and searches it for an
 * entry of the same context. A loaded entry absorbs the new count; otherwise a new facade is
 * built, shown and stored. The containers own the facades, and Deactivate only stops listening, so
 * stored entries outlive it.
 */
#include "quests/messages/InventoryOperationsMessagesController.h"

#include <algorithm>

namespace game {

void InventoryOperationsMessagesController::Activate() {
    _subscriptions.Clear();
    if (actionsLogModel)
        _subscriptions.Add(actionsLogModel->OnMessageRecived,
                           [this](ItemsOperationMessagePtr message) { OnMessageReceived(message); });
}

void InventoryOperationsMessagesController::Deactivate() { _subscriptions.Clear(); }

void InventoryOperationsMessagesController::OnMessageReceived(const ItemsOperationMessagePtr& message) {
    if (!message) return;
    // Narrowing by type first is required: HasSameContext throws std::bad_cast on a record of
    // another class.
    auto found = messageContainerByMessageType.find(message->MessageType());
    if (found != messageContainerByMessageType.end()) {
        auto& entries = found->second.controllersByMessage;
        // The key's own rule decides whether the new record shares its context.
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const auto& entry) { return entry.first->HasSameContext(message.get()); });
        if (same != entries.end()) {
            if (same->second->ViewLoaded()) {
                // The running total lives in the view data, not in the stored record: 3 baits
                // followed by 2 of the same bait show x5, while the key's Count stays 3.
                if (auto data = std::dynamic_pointer_cast<IconMessageViewData>(same->second->Data()))
                    data->AddCount(message->Count);
                return;
            }
            // Erasing destroys the old facade and keeps one entry per context once the new one is
            // added below.
            entries.erase(same);  // its message has gone
        }
    }
    auto facade = std::make_unique<Facade>(viewsSystem.Get(), ViewConfigID::IconMessageConfig,
                                           viewDataFactory.GetData(*message), _container.Get());
    facade->Show();
    messageContainerByMessageType[message->MessageType()].controllersByMessage.emplace_back(message, std::move(facade));
}

// Entries stay in the containers after hiding; the next operation of the same context replaces one
// whose view is no longer loaded.
void InventoryOperationsMessagesController::HideShownMessages() {
    for (auto& [type, container] : messageContainerByMessageType)
        for (auto& [message, facade] : container.controllersByMessage)
            if (facade->ViewLoaded()) facade->Hide();
}

std::size_t InventoryOperationsMessagesController::RememberedMessages(InventoryMessageType type) const {
    auto found = messageContainerByMessageType.find(type);
    return found == messageContainerByMessageType.end() ? 0 : found->second.controllersByMessage.size();
}

}  // namespace game
