/*
 * Registers CursorIdentifier with the component registry; its code is in the header.
 */
#include "world/interaction/CursorIdentifier.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::CursorIdentifier)
