/*
 * Registers the overlay as a scene component, with Click as its operation.
 */
#include "quests/tutorial/TutorialDarkView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::TutorialDarkView, OPERATION(game::TutorialDarkView, Click))
