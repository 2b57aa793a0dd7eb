#pragma once
// One icon message on the screen: its icon, whether it gave or took, and its count. A merge
// grows the count and raises OnDataUpdate so the shown message can follow.
#include <string>

#include "core/Game.h"
#include "core/views/IViewController.h"
#include "quests/messages/InventoryMessageType.h"

namespace game {

class IconMessageViewData : public IDataViewController {
public:
    void SetCount(int count) {
        Count = count;
        OnDataUpdate.Invoke();
    }
    void AddCount(int count) {
        Count += count;
        OnDataUpdate.Invoke();
    }

    OperationType operationType = OperationType::AddedToPlayer;
    int Count = 0;
    std::string messageIcon;  // sprite name
    Event<> OnDataUpdate;
};

}  // namespace game
