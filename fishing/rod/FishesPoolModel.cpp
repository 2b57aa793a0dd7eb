/*
 * Registers the meeting point of rod and pools as a component.
 */
#include "fishing/rod/FishesPoolModel.h"

REGISTER_COMPONENT(game::FishesPoolModel)
