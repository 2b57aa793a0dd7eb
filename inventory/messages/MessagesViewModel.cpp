/*
 * Turns tool, bait and fish ids into icon messages and announces them by event. Only a pin is kept
 * here; passing messages live on only with whoever holds the pointer.
 */
#include "inventory/messages/MessagesViewModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

namespace {
template <class Definition>
std::string IconOf(const std::shared_ptr<const Definition>& definition) {
    return definition ? definition->Icon() : std::string();
}
}  // namespace

void MessagesViewModel::PinMessage(ToolID tool) {
    const ItemDbModel* items = ItemDbModel::Find();
    // Each call makes a new object, even for the same tool, so pointer comparison tells two pins
    // apart. It is stored before the event, letting listeners recognise the message as the pin.
    _pinnedMessage = std::make_shared<const MessageData>(items ? IconOf(items->GetToolData(tool)) : std::string());
    OnAddedMessage.Invoke(_pinnedMessage);
}

void MessagesViewModel::RemovePinedMessage() {
    if (!_pinnedMessage) return;
    // Cleared before the event, so listeners already find nothing pinned.
    _pinnedMessage.reset();
    OnRemovePinnedMessage.Invoke();
}

void MessagesViewModel::AddBaitMessage(BaitID bait) {
    const ItemDbModel* items = ItemDbModel::Find();
    OnAddedMessage.Invoke(std::make_shared<const MessageData>(items ? IconOf(items->GetBaitData(bait)) : std::string()));
}

void MessagesViewModel::AddFishMessage(FishID fish) {
    const ItemDbModel* items = ItemDbModel::Find();
    OnAddedMessage.Invoke(std::make_shared<const MessageData>(items ? IconOf(items->GetFishData(fish)) : std::string()));
}

}  // namespace game

REGISTER_COMPONENT(game::MessagesViewModel, OPERATION(game::MessagesViewModel, Test_BaitMessage),
                   OPERATION(game::MessagesViewModel, Test_FishMessage))
