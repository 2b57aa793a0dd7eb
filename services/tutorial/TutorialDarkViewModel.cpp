/*
 * Registers the overlay's state so that a scene can hold it.
 */
#include "services/tutorial/TutorialDarkViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::TutorialDarkViewModel)
