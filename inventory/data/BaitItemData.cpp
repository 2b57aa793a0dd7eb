/*
 * Builds the bait's name from its identifier's member name through LocalizedName.
 */
#include "inventory/data/BaitItemData.h"

#include "inventory/data/LocalizedName.h"

namespace game {

std::string BaitItemData::Name() const { return LocalizedName(EnumName(baitID)); }

}  // namespace game
