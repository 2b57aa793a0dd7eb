/*
 * Registers the warning model as a component, once, outside its header.
 */
#include "services/warnings/WarningModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::WarningModel)
