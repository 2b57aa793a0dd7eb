#pragma once
// The received-item banner channel: a caller builds the banner's data (for a caught fish its
// icon, its name, an empty bottom text, rare for a secret fish), calls RecivedItem and may
// wait until MessageDisplayed is false again, which is when the banner has closed. With no
// banner controller switched on nothing shows and the flag stays false. Nothing is saved.
#include <memory>

#include "core/Game.h"
#include "services/messages/RecivedItemMessageData.h"

namespace game {

class SpesialMessagesModel : public Behaviour {
public:
    using DataPtr = std::shared_ptr<RecivedItemMessageData>;

    // Clears MessageDisplayed, then announces the item; the banner's controller sets the flag again.
    void RecivedItem(DataPtr data, bool isRare) {
        _messageDisplayed = false;
        OnRecivedItem.Invoke(std::move(data), isRare);
    }
    void SetMessageDisplayed(bool displayed) { _messageDisplayed = displayed; }
    bool MessageDisplayed() const { return _messageDisplayed; }

    Event<DataPtr, bool> OnRecivedItem;

private:
    bool _messageDisplayed = false;
};

}  // namespace game
