/*
 * Registers the pulse settings as a component that scene data can fill.
 */
#include "services/tutorial/TutorialHilightModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::TutorialHilightModel)
