#pragma once
// The HUD message channel. A pinned message (the icon of the tool the player lacks for what
// they look at) stays until removed; any other message passes: it fades in, holds and fades
// out. The colour flag is read when a message is shown, so a caller sets it before pinning.
// Nothing is saved.
#include <memory>

#include "core/Game.h"
#include "inventory/data/ItemEnums.h"
#include "inventory/messages/MessageData.h"
#include "world/ToolID.h"

namespace game {

class MessagesViewModel : public Behaviour {
public:
    using MessagePtr = std::shared_ptr<const MessageData>;

    // Pins the tool definition's icon (an unknown tool pins an empty icon) and announces it.
    void PinMessage(ToolID tool);
    // Clears the pin and announces it; nothing when nothing is pinned.
    void RemovePinedMessage();
    void SetNotEnoughColor() { _notEnoughColor = true; }
    void SetDefaultColor() { _notEnoughColor = false; }
    // Passing messages with the definition's icon (an unknown one passes an empty icon).
    void AddBaitMessage(BaitID bait);
    void AddFishMessage(FishID fish);
    // Entries for trying the message by hand: worms_1 and Fish1.
    void Test_BaitMessage() { AddBaitMessage(BaitID::worms_1); }
    void Test_FishMessage() { AddFishMessage(FishID::Fish1); }

    const MessagePtr& PinnedMessage() const { return _pinnedMessage; }
    bool HasPinnedMessage() const { return _pinnedMessage != nullptr; }
    bool NotEnoughColor() const { return _notEnoughColor; }

    Event<MessagePtr> OnAddedMessage;
    Event<> OnRemovePinnedMessage;

private:
    MessagePtr _pinnedMessage;
    bool _notEnoughColor = false;
};

}  // namespace game
