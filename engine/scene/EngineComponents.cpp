// Registers the engine's own component types with scene files.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

REGISTER_COMPONENT(engine::Transform)
