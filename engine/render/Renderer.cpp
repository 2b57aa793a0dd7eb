/*
 * Keeps the engine's render list in step with each renderer's state: enabling and gaining a
 * material add it, disabling, destruction and losing the material remove it.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/RenderState.h"

namespace engine {

void Renderer::OnEnable() {
    RenderState& state = Engine::Current().GetRender();
    // Each enabling takes a fresh, higher number, even without a material, so switching a renderer
    // off and on moves it behind the others.
    _enableOrder = ++state.enableCounter;
    if (_hasMaterial) RenderState::AddOnce(state.renderers, this);
}

void Renderer::SetMaterial(const Material& material) {
    _material = material;
    if (_hasMaterial) return;
    _hasMaterial = true;
    // A disabled renderer is added later, by OnEnable.
    if (IsActiveAndEnabled()) RenderState::AddOnce(Engine::Current().GetRender().renderers, this);
}

void Renderer::ClearMaterial() {
    _material = Material{};
    if (!_hasMaterial) return;
    _hasMaterial = false;
    if (Engine::HasCurrent()) RenderState::Remove(Engine::Current().GetRender().renderers, this);
}
void Renderer::OnDisable() { RenderState::Remove(Engine::Current().GetRender().renderers, this); }
void Renderer::OnDestroy() { RenderState::Remove(Engine::Current().GetRender().renderers, this); }

}  // namespace engine
