#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT_AS(engine::GraphicRaycaster, "GraphicRaycaster")
