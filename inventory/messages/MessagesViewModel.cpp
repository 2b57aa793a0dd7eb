#include "inventory/messages/MessagesViewModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

void MessagesViewModel::PinMessage(ToolID tool) {
    const ItemDbModel* items = ItemDbModel::Find();
    const auto definition = items ? items->GetToolData(tool) : nullptr;
    _pinnedMessage = std::make_shared<const MessageData>(definition ? definition->Icon() : std::string());
    OnAddedMessage.Invoke(_pinnedMessage);
}

void MessagesViewModel::RemovePinedMessage() {
    if (!_pinnedMessage) return;
    _pinnedMessage.reset();
    OnRemovePinnedMessage.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::MessagesViewModel)
