#pragma once
// Builds the data of an icon message from an operation record: its count, and the icon of
// the coin, the pearl (marked as taken when pearls were spent), the rod card, or the item's
// own definition.
#include <memory>

#include "quests/messages/IconMessageViewData.h"
#include "quests/messages/ItemsOperationMessageData.h"

namespace game {

class IconMessageViewDataFactory {
public:
    std::shared_ptr<IconMessageViewData> GetData(const ItemsOperationMessageData& message) const;
};

}  // namespace game
