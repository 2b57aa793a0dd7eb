/*
 * Registers the banner view and its regular and rare kinds as components.
 */
#include "services/messages/SpecialMessageView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::SpecialMessageView)
REGISTER_COMPONENT(game::RegularFishMessageView)
REGISTER_COMPONENT(game::RareFishMessageView)
