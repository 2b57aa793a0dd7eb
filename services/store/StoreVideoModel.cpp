/*
 * Registers the component; the saved time is handled inline in the header.
 */
#include "services/store/StoreVideoModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::StoreVideoModel)
