/*
 * Registers the pool's marker component with the engine's component registry.
 */
#include "engine/pool/PooledObject.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(engine::PooledObject)
