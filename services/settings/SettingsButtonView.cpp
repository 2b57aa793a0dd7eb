/*
 * Registers the view with Click as an operation for its button.
 */
#include "services/settings/SettingsButtonView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::SettingsButtonView, OPERATION(game::SettingsButtonView, Click))
