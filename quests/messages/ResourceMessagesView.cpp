/*
 * Registers the message area view with the component registry.
 */
#include "quests/messages/ResourceMessagesView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::ResourceMessagesView)
