/*
 * Turns a fish's identifier into its saved text id and its localized name.
 */
#include "inventory/data/FishItemData.h"

#include "inventory/data/LocalizedName.h"

namespace game {

void FishItemData::Prepare() { _idText = std::to_string(static_cast<int>(_fishID)); }

std::string FishItemData::Name() const { return LocalizedName(EnumName(_fishID)); }

}  // namespace game
