/*
 * Registers the model of the warning line as a component.
 */
#include "services/messages/WarningModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::WarningModel)
