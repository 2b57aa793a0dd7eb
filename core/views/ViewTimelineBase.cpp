/*
 * Registers the timeline view with Hide, inherited from ViewBase, as its operation.
 */
#include "core/views/ViewTimelineBase.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(ViewTimelineBase, OPERATION(ViewTimelineBase, Hide))

}  // namespace game
