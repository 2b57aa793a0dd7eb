/*
 * Registers the HUD quests button as a component, with Click as its named operation.
 */
#include "quests/window/QuestsButtonView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::QuestsButtonView, OPERATION(game::QuestsButtonView, Click))
