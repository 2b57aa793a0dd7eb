#include "engine/render/MeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(engine::MeshRenderer)
