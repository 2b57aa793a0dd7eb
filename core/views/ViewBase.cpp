/*
 * Registers the plain view with Show and Hide as operations.
 */
#include "core/views/ViewBase.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(ViewBase, OPERATION(ViewBase, Show), OPERATION(ViewBase, Hide))

}  // namespace game
