#include "core/views/ViewBase.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT_AS(ViewBase, "ViewBase", OPERATION(ViewBase, Show), OPERATION(ViewBase, Hide))

}  // namespace game
