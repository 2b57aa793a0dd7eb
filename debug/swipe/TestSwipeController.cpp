/*
 * Registers the controller as a component; its empty handlers are inline in the header.
 */
#include "debug/swipe/TestSwipeController.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::TestSwipeController)
