/*
 * Registers the component that holds the tutorial's flag for the quests button.
 */
#include "quests/window/QuestsButtonViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::QuestsButtonViewModel)
