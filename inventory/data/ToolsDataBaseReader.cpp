// The reader of the tool definitions, compiled here once (ItemDataBases.h declares it for
// every other file): each data base's reader is its own unit, so none grows slow to compile.
#include "engine/serialization/Json.h"
#include "inventory/data/ItemDataBases.h"

namespace game {
template class ConfigDataBase<ToolItemData, ToolID>;
}  // namespace game
