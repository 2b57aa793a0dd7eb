#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/RenderState.h"

namespace engine {

void Renderer::OnEnable() {
    RenderState& state = Engine::Current().GetRender();
    _enableOrder = ++state.enableCounter;
    RenderState::AddOnce(state.renderers, this);
}
void Renderer::OnDisable() { RenderState::Remove(Engine::Current().GetRender().renderers, this); }
void Renderer::OnDestroy() { RenderState::Remove(Engine::Current().GetRender().renderers, this); }

}  // namespace engine
