/*
 * Registers the model of the banner channel as a component.
 */
#include "services/messages/SpesialMessagesModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::SpesialMessagesModel)
