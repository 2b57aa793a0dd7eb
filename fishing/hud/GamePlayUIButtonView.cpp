/*
 * Registers the HUD button with Click as a callable operation.
 */
#include "fishing/hud/GamePlayUIButtonView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::GamePlayUIButtonView, OPERATION(game::GamePlayUIButtonView, Click))
