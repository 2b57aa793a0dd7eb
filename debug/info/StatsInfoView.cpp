/*
 * Registers the stats line's view with the component registry.
 */
#include "debug/info/StatsInfoView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::StatsInfoView)
