/*
 * Keeps the render state's list of lights in step with which lights are enabled, and picks the sun
 * by scanning that list.
 */
#include "engine/render/Light.h"

#include "engine/Engine.h"
#include "engine/render/RenderState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

Light* Light::Sun() {
    Light* best = nullptr;
    // The comparison is strict, so of two equally intense directional lights the one earlier in
    // the list wins.
    for (Light* light : Engine::Current().GetRender().lights)
        if (light->_type == LightType::Directional && (!best || light->_intensity > best->_intensity)) best = light;
    return best;
}

Vector3 Light::Direction() const { return GetTransform().Forward(); }

void Light::OnEnable() { RenderState::AddOnce(Engine::Current().GetRender().lights, this); }
void Light::OnDisable() { RenderState::Remove(Engine::Current().GetRender().lights, this); }
void Light::OnDestroy() { RenderState::Remove(Engine::Current().GetRender().lights, this); }

}  // namespace engine

REGISTER_COMPONENT(engine::Light)
