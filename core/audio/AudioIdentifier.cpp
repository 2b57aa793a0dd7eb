/*
 * Registers AudioIdentifier as a component, so scene data can create it.
 */
#include "core/audio/AudioIdentifier.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::AudioIdentifier)
