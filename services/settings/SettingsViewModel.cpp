/*
 * Registers the model with two operations that open and close the window.
 */
#include "services/settings/SettingsViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::SettingsViewModel, OPERATION(game::SettingsViewModel, Test_Show),
                   OPERATION(game::SettingsViewModel, Test_Hide))
