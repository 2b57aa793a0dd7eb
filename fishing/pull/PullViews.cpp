/*
 * Registers the craft pull's view and its controller as scene components.
 */
#include "engine/scene/ComponentRegistry.h"
#include "fishing/pull/FishingCraftPullViewController.h"

REGISTER_COMPONENT(game::FishingCraftPullView)
REGISTER_COMPONENT(game::FishingCraftPullViewController)
